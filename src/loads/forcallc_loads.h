// The routine-callable entries of the load stores and the combination formulas.  Every argument is passed
// by reference; values are five reals for a node load and three for a line
// load.  Positions count from 0, element numbers from 1; a position or number
// outside the list gives code 0, number 0 and zero values and changes nothing.
#pragma once

#include <cstdint>

// Node loads.  The five values a to e are stored as the vector (c, a, b, d, e).
void UPDATALOADSDATA(const int32_t& source, const int32_t& lcase, const float& a, const float& b, const float& c,
                     const float& d, const float& e, const int32_t& node);
void ADDLOADSDATA(const int32_t& source, const int32_t& lcase, const float& a, const float& b, const float& c,
                  const float& d, const float& e, const int32_t& node);
// The first position of the node's first run and the run's length.
void GETLOADNUMBYNODENUM(const int32_t& node, int32_t& first, int32_t& count);
void GETLOADDATABYNODENUMANDTYPE(const int32_t& node, const int32_t& code, float* values);
void GETLOADDATABYNUM(const int32_t& n, int32_t& code, float* values);
void DELLOADDATABYNODENUMANDTYPE(const int32_t& source, const int32_t& lcase, const int32_t& node);
void DELLOADDATABYNODENUM(const int32_t& node);
int32_t IFHAVEAPPNODELOAD();
void SORTLOADDATA();
// Mode 1 keeps the additional loads (codes 101 and 102).
void DELNODELOADDATA(const int32_t& mode);
int32_t NUMBEROFTYPENODELOAD();
int32_t IGETTYPENODELOADGROPNUM();
int32_t IGETTYPENODELOADGROP(const int32_t& i);
void GETONETYPENODELOAD(const int32_t& i, float* values, int32_t& node, int32_t& code);
// Renumbers the additional node loads by map(1..n); every other node load goes.
void EXCHANGEADDNODELOAD(const int32_t* map, const int32_t& n);

// Line loads.
void ADDLINELOADSDATA(const int32_t& source, const int32_t& lcase, const float& v1, const float& v2,
                      const float& v3, const int32_t& line);
// Mode 1 keeps every line load of source 1.
void DELLINELOADDATA(const int32_t& mode);
void DELLINELOADBYWAGNUMANDTYPE(const int32_t& source, const int32_t& lcase, const int32_t& line);
int32_t IFHAVEAPPLINELOAD();
void SORTLINELOADDATA();
void GETLINELOADNUMBYMESHNUM(const int32_t& line, int32_t& first, int32_t& count);
void GETLINELOADDATABYNUM(const int32_t& n, int32_t& code, float* values);
void GETLINELOADDATA(const int32_t& line, const int32_t& code, float* values);
int32_t NUMBEROFTYPELINELOAD();
void GETONETYPELINELOAD(const int32_t& i, float* values, int32_t& line, int32_t& code);
void EXCHANGEADDLINELOAD(const int32_t* map, const int32_t& n);
// 1 when a line load lies on a grid line that ends at the node, else 0.
int32_t IHAVENETLOADAROUNDNODE(const int32_t& node);

// Combination formulas.  Selected formulas are numbered from 1; a text is
// written into the caller's field with a NUL after it, cut to fit.
void CHOICECOMFORMULA();
void GETSELECTEDCOMFORMULATOTALNUM(int32_t& count);
void GETSELECTEDCOMFORMULA(const int32_t& i, char* TEXT, int TEXT_len);
void GETBRIEFCOMFORMULA(const int32_t& i, char* TEXT, int TEXT_len);
// The 0-based list position of selected formula i, 0 outside the selection.
int32_t IGETFORMULANUMINFACT(const int32_t& i);
// list(1..count) = the numbers of the starred selected formulas.
void GETEFLOADLIST(int32_t& count, int32_t* list);
void GETDESIGNLOADDATA(const int32_t& node, const int32_t& i, float* values);
void GETDESIGNLINELOADDATA(const int32_t& line, const int32_t& i, float* values);
// The number of selected formulas.
int32_t NLOAD();
// The design load of selected formula i, zeros for i <= 0.
void GETDHZ(const int32_t& node, const int32_t& i, float* values);
void GETXHZ(const int32_t& line, const int32_t& i, float* values);
void READCOMFORMULAFILE();
// The default formulas, written to the project formula file.
void WriteDefaultFormulaFile();
