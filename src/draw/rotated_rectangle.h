// The closed outline of a rotated rectangle.
#pragma once

// Corners of the rectangle A × B centred at (X0, Y0) and turned by ANGLE
// (radians), counter-clockwise from the corner that lies at (-A/2, -B/2)
// before the turn; the fifth point repeats the first, so X(5), Y(5) close
// the outline.
void GETRCTGL_P(const float& X0, const float& Y0, const float& A, const float& B, const float& ANGLE,
                float* X, float* Y);
