/*
 * Holds two plane geometry steps: shifting a segment sideways and intersecting the lines through
 * two segments. LINXPZ works in double and sorts out near-vertical, near-horizontal and
 * near-parallel lines before it divides. It then reports where the meeting point lies on each
 * segment.
 */
#include "draw/segment_geometry.h"

#include <cmath>

void OFFSET_SEG(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& D,
                float& XO1, float& YO1, float& XO2, float& YO2)
{
    float dx = 0.0f;
    float dy = 0.0f;
    // Equal end points have no direction; without this test atan2(0, 0) would give 0 and shift the
    // point by D in y.
    if (X1 != X2 || Y1 != Y2) {
        const float a = std::atan2(Y2 - Y1, X2 - X1);
        dx = -std::sin(a) * D;
        dy = std::cos(a) * D;
    }
    XO1 = X1 + dx;
    YO1 = Y1 + dy;
    XO2 = X2 + dx;
    YO2 = Y2 + dy;
}

namespace {

// Where a point found on a line lies relative to the line's two points.
int32_t position_flag(double xp, double yp, double x1, double y1, double x2, double y2, double tol)
{
    const double d1 = std::hypot(xp - x1, yp - y1);
    const double d2 = std::hypot(xp - x2, yp - y2);
    const double d0 = std::hypot(x2 - x1, y2 - y1);
    // 0 means beyond the segment, 1 or 2 at that end, 3 between the ends. A point equally near
    // both ends and within tol gets 2.
    int32_t flag = 0;
    if (d1 <= d2 && d1 <= tol) flag = 1;
    if (d2 <= d1 && d2 <= tol) flag = 2;
    if (flag == 0 && d1 < d0 && d2 < d0) flag = 3;
    return flag;
}

}  // namespace

void LINXPZ(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& X3,
            const float& Y3, const float& X4, const float& Y4, const float& TOL, float& XP, float& YP,
            int32_t& IP1, int32_t& IP2)
{
    // Set first so that each early return reports no meeting point, with XP and YP left as they
    // were.
    IP1 = -1;
    IP2 = -1;
    if ((X1 == X2 && Y1 == Y2) || (X3 == X4 && Y3 == Y4)) return;

    const double x1 = X1, y1 = Y1, x2 = X2, y2 = Y2;
    const double x3 = X3, y3 = Y3, x4 = X4, y4 = Y4;
    const double t = std::fabs(static_cast<double>(TOL));
    const bool steep1 = std::fabs(x1 - x2) <= t;
    const bool steep2 = std::fabs(x3 - x4) <= t;
    const bool flat1 = std::fabs(y1 - y2) <= t;
    const bool flat2 = std::fabs(y3 - y4) <= t;
    if ((steep1 && steep2) || (flat1 && flat2)) return;

    double xp = 0.0;
    double yp = 0.0;
    if (steep1) {
        xp = x1;
        yp = y3 + (x1 - x3) * ((y3 - y4) / (x3 - x4));
    } else if (steep2) {
        xp = x3;
        yp = y1 + (x3 - x1) * ((y1 - y2) / (x1 - x2));
    } else {
        const double k1 = (y1 - y2) / (x1 - x2);
        const double k2 = (y3 - y4) / (x3 - x4);
        // (k1 - k2) / cross is the tangent of the angle between the lines; up to 0.0017, about 0.1
        // degree, they count as parallel. Equal slopes always end here, so k1 - k2 below is not
        // zero.
        const double cross = k1 * k2 + 1.0;
        // Perpendicular lines skip the angle test.
        if (std::fabs(cross) > 1e-5 && std::fabs((k1 - k2) / cross) <= 0.0017) return;
        xp = ((y3 - y1) + k1 * x1 - k2 * x3) / (k1 - k2);
        yp = y1 + (xp - x1) * k1;
    }

    // A meeting point beyond the range of a REAL is no point either.
    if (!std::isfinite(static_cast<float>(xp)) || !std::isfinite(static_cast<float>(yp))) return;
    XP = static_cast<float>(xp);
    YP = static_cast<float>(yp);
    const double tol = TOL;
    IP1 = position_flag(xp, yp, x1, y1, x2, y2, tol);
    IP2 = position_flag(xp, yp, x3, y3, x4, y4, tol);
}
