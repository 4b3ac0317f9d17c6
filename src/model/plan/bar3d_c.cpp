#include "model/plan/bar3d_c.h"

#include <vector>

#include "host/ph.h"

namespace {

// A closed loop swept as a profile: the reference point, the loop's
// vertices X(from..to) (1-based), its first vertex again.
void SweepLoop(const float* X, const float* Y, int32_t from, int32_t to, const float& XA, const float& YA,
               const float& ZA, const float& XB, const float& YB, const float& ZB, const int32_t& K, int32_t style)
{
    std::vector<float> px{X[0]}, py{Y[0]};
    for (int32_t k = from; k <= to; ++k) {
        px.push_back(X[k - 1]);
        py.push_back(Y[k - 1]);
    }
    px.push_back(X[from - 1]);
    py.push_back(Y[from - 1]);
    const int32_t n = static_cast<int32_t>(px.size());
    PH_EXTRUDE3D(n, px.data(), py.data(), XA, YA, ZA, XB, YB, ZB, K, style);
}

// One face: the points X(2..last) moved with the reference point to
// (XR, YR), all at level Z.
void Face(const int32_t& NL, const int32_t* ST, const float* X, const float* Y, int32_t last, float xr, float yr,
          float z, int32_t style)
{
    std::vector<float> fx, fy, fz;
    for (int32_t k = 2; k <= last; ++k) {
        fx.push_back(X[k - 1] + (xr - X[0]));
        fy.push_back(Y[k - 1] + (yr - Y[0]));
        fz.push_back(z);
    }
    const int32_t n = static_cast<int32_t>(fx.size());
    PH_BAR3D(n, fx.data(), fy.data(), fz.data(), NL, ST, style);
}

// The loop table runs forward: the outline has a vertex and every hole at
// least one, each starting where the one before ends.
bool Ordered(const int32_t& NL, const int32_t* ST)
{
    if (NL < 0 || ST == nullptr || ST[0] < 2) return false;
    for (int32_t k = 1; k <= NL; ++k)
        if (ST[k] <= ST[k - 1]) return false;
    return true;
}

}  // namespace

void BAR3D_C(const int32_t& NL, const int32_t* ST, const float* X, const float* Y, const float& XA,
             const float& YA, const float& ZA, const float& XB, const float& YB, const float& ZB, const int32_t& K,
             const int32_t& FLAG)
{
    if (!Ordered(NL, ST) || X == nullptr || Y == nullptr) return;
    const int32_t style = FLAG % 10;
    SweepLoop(X, Y, 2, ST[0], XA, YA, ZA, XB, YB, ZB, K, style);
    for (int32_t k = 1; k <= NL; ++k) SweepLoop(X, Y, ST[k - 1] + 1, ST[k], XA, YA, ZA, XB, YB, ZB, K, style);
    const int32_t faces = FLAG / 10;
    const int32_t last = ST[NL];
    if (faces != 2) Face(NL, ST, X, Y, last, XA, YA, ZA, style);
    if (faces != 1) Face(NL, ST, X, Y, last, XB, YB, ZB, style);
}
