// The routine-callable entries of the column caps and the isolated-footing
// parameters.  Every argument is passed by reference.  Cap types and caps are
// numbered from 0; the getters taking an origin O read entry i - O.  An index
// outside its list reads zeros and writes nothing.
#pragma once

#include <cstdint>

#include "model/caps/dj_para_map.h"

// ---- Cap types ------------------------------------------------------------------
int32_t ADDCAPTYPE(const int32_t& size1, const int32_t& size2, const int32_t& offset1, const int32_t& offset2);
int32_t GETCAPTYPENUM();
void GETCAPTYPEDATA(const int32_t& i, int32_t& size1, int32_t& size2, int32_t& offset1, int32_t& offset2,
                    const int32_t& o);
void GETCAPTYPEOFFSET1(const int32_t& index, int32_t& value);
void GETCAPTYPEOFFSET2(const int32_t& index, int32_t& value);

// ---- Caps -----------------------------------------------------------------------
// Appends a cap under KEY and writes its index back into KEY.
void ADDCOLCAP(int32_t& key, const int32_t& column, const int32_t& type, const float& value);
int32_t GETCOLCAPNUM();
void GETCOLCAPDATA(const int32_t& i, int32_t& key, int32_t& column, int32_t& type, float& value, const int32_t& o);
int32_t SETCOLCAPBYKEY(const int32_t& key, const int32_t& column, const float& value, const int32_t& type);
void DELCOLCAPBYKEY(const int32_t& key);
// The cap-type index of the first cap with the key, -1 when none.
void GETCOLCAPTYPEBYKEY(const int32_t& key, int32_t& index);
// Every cap still to be set takes the value at its own index in the array
// kept by SETCAPVALUEPTR; caps past the values kept (added since) stay as
// they are.
void UPDATECOLCAPVALUE();
// Keeps COUNT values from VALUES on (none for a null VALUES).
void SETCAPVALUEPTR(const float* values, int32_t count);

// The plan shape of cap CAP at the level of request R (1 underside, 2 where
// the taper starts, 3 top): N = 4 corners of a rectangle, or N = 1 with the
// centre in X(1), Y(1) and the diameter in X(2); N = 0 for no cap.  X and Y
// must hold four values.
void GETCOLCAPSHAPE(const int32_t& cap, const int32_t& R, int32_t& N, float* X, float* Y);
// The cap's value plus the height of request R: offset 2 for R = 2, offset 1
// for R = 3.
void GETCOLCAPHEIGHT(const int32_t& cap, const int32_t& R, float& height);
void GETCOLCAPSHAPEBYKEY(const int32_t& key, const int32_t& R, int32_t& N, float* X, float* Y);
void GETCOLCAPHEIGHTBYKEY(const int32_t& key, const int32_t& R, float& height);

// MODE 1: LIST(1..N) = the last cap standing on each column 1..N, -1 for none.
// Other modes: LIST(N) = the first cap standing on column N, -1 for none.
void CountColCapIpByCol(const int32_t& mode, const int32_t& n, int32_t* list);

// ---- Isolated-footing parameters -------------------------------------------------
void GetDjcs(const int32_t& node, DjPara& values);
void SetDjcs(const int32_t& node, const DjPara& values);

inline void COUNTCOLCAPIPBYCOL(const int32_t& mode, const int32_t& n, int32_t* list) { CountColCapIpByCol(mode, n, list); }
inline void GETDJCS(const int32_t& node, DjPara& values) { GetDjcs(node, values); }
inline void SETDJCS(const int32_t& node, const DjPara& values) { SetDjcs(node, values); }
