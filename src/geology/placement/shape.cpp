#include "geology/placement/shape.h"

#include <cmath>

#include "geology/data/dz_tables.h"

namespace {

// A weight this little below zero (twice an area, mm^2) counts as on the edge.
constexpr double kEdge = -0.001;

double px(int b) { return CDZDATA.X[b - 1]; }
double py(int b) { return CDZDATA.Y[b - 1]; }

// The weights of (x, y) in the element of boreholes B, twice the sub-triangles' areas opposite
// its three boreholes, and twice its area; false when the point lies outside
// or the element has no area.
bool weights_in(double x, double y, const int (&b)[3], double (&w)[3], double& area)
{
    for (int k = 0; k < 3; ++k)
        if (!dz::borehole_ok(b[k])) return false;
    const double x1 = px(b[0]), y1 = py(b[0]), x2 = px(b[1]), y2 = py(b[1]), x3 = px(b[2]), y3 = py(b[2]);
    w[0] = x * (y2 - y3) + x2 * (y3 - y) + x3 * (y - y2);
    w[1] = x1 * (y - y3) + x * (y3 - y1) + x3 * (y1 - y);
    w[2] = x1 * (y2 - y) + x2 * (y - y1) + x * (y1 - y2);
    for (double& v : w)
        if (v < 0.0 && v > kEdge) v = 0.0;
    if (w[0] < 0.0 || w[1] < 0.0 || w[2] < 0.0) return false;
    area = x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2);
    return area != 0.0;
}

int nearest_borehole(double x, double y)
{
    int best = 1;
    double distance = 1.0e10;
    for (int b = 1; b <= dz::boreholes_held(); ++b) {
        const double d = std::hypot(px(b) - x, py(b) - y);
        if (d < distance) {
            distance = d;
            best = b;
        }
    }
    return best;
}

// The first element in number order that holds (x, y), with the point's
// weights and twice its area; 0 when none does.
int element_with_weights(double x, double y, double (&w)[3], double& area)
{
    for (int e = 1; e <= dz::elements_held(); ++e) {
        const int b[3] = {dz::element_borehole(e, 1), dz::element_borehole(e, 2), dz::element_borehole(e, 3)};
        if (weights_in(x, y, b, w, area)) return e;
    }
    return 0;
}

} // namespace

int element_holding(const float& x, const float& y)
{
    double w[3], area = 0.0;
    return element_with_weights(x, y, w, area);
}

void SHAPE(const float& x, const float& y, int32_t& count, float* levels, float& second)
{
    const int nl = dz::layers_held();
    if (nl == 0) return;
    count = nl;
    second = 0.0f;
    for (int k = 0; k <= nl; ++k) levels[k] = 0.0f;
    double w[3], area = 0.0;
    if (const int e = element_with_weights(x, y, w, area); e != 0) {
        const int b[3] = {dz::element_borehole(e, 1), dz::element_borehole(e, 2), dz::element_borehole(e, 3)};
        const auto blend = [&](float v1, float v2, float v3) {
            return static_cast<float>((w[0] * v1 + w[1] * v2 + w[2] * v3) / area);
        };
        second = blend(CDZDATA.W[b[0] - 1], CDZDATA.W[b[1] - 1], CDZDATA.W[b[2] - 1]);
        for (int k = 0; k <= nl; ++k) levels[k] = blend(dz::level(b[0], k), dz::level(b[1], k), dz::level(b[2], k));
        return;
    }
    const int b = nearest_borehole(x, y);
    second = dz::borehole_ok(b) ? CDZDATA.W[b - 1] : 0.0f;
    for (int k = 0; k <= nl; ++k) levels[k] = dz::level(b, k);
}
