// PILE_MZ: a single pile under a horizontal force and a moment at its head,
// analysed by the m method: the moment and the required steel along the
// pile, a table on a text unit and the moment chart "AAA.T".
//
// D the pile size (m; >= 0 round of diameter D, < 0 square of side |D|), H
// its length below the top (m), ZTOP the level of the top (m, as the geology
// levels), COVER the concrete cover to the bars (m), UNIT an open text unit.
// HF0, MOM0 and NF0 of CJSPARA are the head loads; the results stay in
// CJSPARA (ZDEPTH, ZMOM, ZAS, KMAX, KMIN, EFREE) and the moduli in
// CDETAILPARA.
#pragma once

#include <cstdint>

// The drawing name of the moment chart.
inline constexpr char kPileChartName[] = "AAA.T";

// Returns false, with a message and the point tables as they were, when the
// pile needs more points than the tables hold or the materials or the soil
// give no analysis.
bool PILE_MZ(const float& d, const float& h, const float& ztop, const float& cover, const int32_t& unit);

// The points the last run computed (0 when none).
int pile_mz_points();

// The number of points of a pile of length H at alpha h = AH (capped at 4).
int pile_point_count(float h, float ah);
