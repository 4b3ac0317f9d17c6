// The ground ring beams that the wall carries, in the strip-footing section
// detail: outline, stirrup with its hook, longitudinal bars, level mark and
// a label with the name, size and bars.
#pragma once

#include <cstdint>

// The ring beams of rows RB(2) of the section library (0: none), centred at
// XQ(2), for a footing of bottom level BOT (mm) at scale S.  The labels'
// leaders end at x = XT; YCUT is the y of the wall's middle break (0 when it
// is not cut), YLIM the drawn y of the ground level.  A beam's level is the
// level of its top; in a cut drawing the beam moves down with the drawn
// ground, or stays above the break.
void HUAQL(const float& BOT, const float& S, const int32_t* RB, const float& XT, const float& YCUT, const float& YLIM,
           const float* XQ);
