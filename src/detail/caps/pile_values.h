// A few values of a pile-type row in metres, for the pile-cap details.
#pragma once

#include <cstdint>

// Values of pile-type row IPT of PTP: KIND the pile kind (the code's last two
// digits), D the diameter or side (m), E the width of an enlarged base (m;
// 0.0 for kinds 1 and 5), F the pile-top level (m), G the length (m; with a
// soil layer in the code: reaching from the top level to the layer's level
// plus the length when the geology is in use, else the length plus 10 m), H
// the concrete cover (m; for kind 5 a packed value of the bar and zone
// counts).  Columns computed from the row and soil layers outside their
// tables read as 0.0, and a layer outside the level list counts as no
// geology.
void PTPVALS(const int32_t& IPT, int32_t& KIND, float& D, float& E, float& F, float& G, float& H);
