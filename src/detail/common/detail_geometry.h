// Small geometric helpers of the detail drawings: turning a point into
// rotated axes, the arc through two chord end points, degree and radian
// conversion.
#pragma once

#include <cmath>

// The value of pi the detail drawings work with: the single-precision number
// just below pi.
inline constexpr float kDetailPi = 3.1415925f;

// A cap's own axes turned by an angle about the cap centre (x0, y0): the
// drawing coordinates of the point (u, v) given in those axes.
class CapAxes {
public:
    CapAxes(float x0, float y0, float angle) : x0_(x0), y0_(y0), c_(std::cos(angle)), s_(std::sin(angle)) {}

    float x(float u, float v) const { return x0_ + u * c_ - v * s_; }
    float y(float u, float v) const { return y0_ + u * s_ + v * c_; }

private:
    float x0_, y0_, c_, s_;
};

// (XR, YR): the point (X, Y) in axes turned by A (radians).
void ROTPT(const float& A, const float& X, const float& Y, float& XR, float& YR);

// The circular arc through (X1, Y1) and (X2, Y2) with sagitta H: centre
// (XC, YC), radius R, start and end angle A1 <= A2 in degrees, the arc
// running counter-clockwise from A1 to A2.  For H > 0 the centre lies to the
// right of the direction from point 1 to point 2 and the arc runs from the
// direction of point 2 to that of point 1.  Coincident points, H = 0, or a
// rise too small for the centre to be a REAL give no arc: R = 0, the centre at
// the chord's middle, A1 = A2 = 0.
void ARC2P(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& H,
           float& XC, float& YC, float& A1, float& A2, float& R);

float RAD2DEG(const float& A);
float DEG2RAD(const float& A);
