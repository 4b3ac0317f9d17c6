// Small routines of the load import: starting the program QUB for the
// civil-defence loads, splitting a packed number, the interval of a value in
// a table, and the placeholders that stand where the package has interactive
// steps (they write none of their arguments).  Every argument is passed by
// reference; a text is followed by its length.
#pragma once

#include <cstdint>

// Starts QUBRV3.EXE of the host program folder with the argument "-KF" and
// waits for it.  IERR = its exit status, 0 when it ran without error; -1 when
// it could not be started (also when the host gives no program folder).  A
// result other than 0 is shown in a message box.
void RUNRFLOAD(int32_t& IERR);

// k = X rounded to the nearest integer (halves away from zero):
// I1 = (k / 100000) x 10, I2 = (k mod 100) x 10, I3 = ((k / 100) mod 1000) x 10,
// R = I1 + I2 + I3.
void GETDOUBLEDATA1(const float& X, int32_t& I1, int32_t& I2, int32_t& I3, float& R);

// IP = the first k of 1..N with IA(k) < IX <= IA(k + 1), N + 1 when there is
// none; 1 for N <= 0.  IA holds N + 1 ascending values.
void GETIP(const int32_t& N, const int16_t* IA, const int32_t& IX, int32_t& IP);

// Placeholders.
void CONFIRM2(const char* T1, int T1_len, const char* T2, int T2_len, const char* T3, int T3_len, const char* T4,
              int T4_len, const char* T5, int T5_len, int32_t& IANS, int32_t& IDEF, int32_t* IFL1, int32_t* IFL2);
void OPENFILEDLG(const char* TITLE, int TITLE_len, const char* FILTER, int FILTER_len, char* FNAME, int FNAME_len,
                 int32_t& IRES);
int32_t IFINTHESTRING(const char* S1, int S1_len, const char* S2, int S2_len);
int32_t REREADRV();
