// The routine-callable entries of the load stores.  Every argument is passed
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
