/*
 * Builds the vertices of one step of a cap-type row in the caller's arrays. CTSTEPPOLY reads the
 * side count and the two step sizes, chooses between rectangle, listed vertices, sharp polygon and
 * cut polygon, and hands the work to one builder. The builders append through Outline without a
 * bounds check, so the point count has to be compared with the limit before any of them runs.
 */
#include "detail/outline/cap_outline.h"

#include <cmath>

#include "detail/common/detail_geometry.h"
#include "detail/outline/cap_row.h"

namespace {

// The outline under construction (its size is checked against the buffer
// before the first point).
struct Outline {
    // Refers to the caller's N, which serves as the write index and so must be 0 before the first
    // add.
    int32_t& n;
    float* x;
    float* y;

    void add(float px, float py)
    {
        x[n] = px;
        y[n] = py;
        ++n;
    }
    void add_polar(float x0, float y0, float r, float t) { add(x0 + r * std::cos(t), y0 + r * std::sin(t)); }
};

void rectangle(float w, float l, float x0, float y0, float angle, Outline& out)
{
    const float a = w / 2.0f;
    const float b = l / 2.0f;
    const CapAxes axes(x0, y0, angle);
    // Lower left corner first, then counter-clockwise.
    const float u[4] = {-a, a, a, -a};
    const float v[4] = {-b, -b, b, b};
    for (int k = 0; k < 4; ++k) out.add(axes.x(u[k], v[k]), axes.y(u[k], v[k]));
}

void listed_vertices(const CapRow& row, int32_t step, float x0, float y0, Outline& out)
{
    const int32_t first = row.vertex_column(step);
    for (int32_t m = 0; m < row.sides(); ++m) {
        out.add(x0 + row.col(first + 2 * m), y0 + row.col(first + 2 * m + 1));
    }
}

void sharp_polygon(int32_t nk, float w, float x0, float y0, float angle, Outline& out)
{
    // Radius of the circle through the corners for side length w: a hexagon with w = 100 gives 100
    // / (2 · 0.5) = 100.
    const float r = w / (2.0f * std::sin(kDetailPi / static_cast<float>(nk)));
    for (int32_t m = 1; m <= nk; ++m) {
        // The first corner is the right end of the bottom side, at -60 degrees for a hexagon, so
        // that side lies level when angle is 0.
        const float t = (static_cast<float>(2 * m - 1) / static_cast<float>(nk) - 0.5f) * kDetailPi + angle;
        out.add_polar(x0, y0, r, t);
    }
}

// Long sides W and corner cuts C alternate on one circle; false when the
// sizes do not close the polygon.
bool cut_polygon(int32_t nk, float w, float c, float x0, float y0, float angle, Outline& out)
{
    // One long side and one cut together span 2f at the centre, so their half angles alpha and
    // beta must add up to f.
    const float f = kDetailPi / static_cast<float>(nk);
    // Distance from the centre to a long side. For nk = 4 and w = c = 100 it is about 120.7, r is
    // about 130.7, and alpha and beta are 22.5 degrees each, adding up to f = 45.
    const float d = 0.5f * (c + w * std::cos(f)) / std::sin(f);
    const float r = std::sqrt(d * d + w * w / 4.0f);
    const float alpha = std::asin(w / (2.0f * r));
    const float beta = std::asin(c / (2.0f * r));
    // Written so that sizes giving no angle at all (NaN) fail as well.
    if (!(std::fabs(alpha + beta - f) <= 0.001f)) return false;

    const float gamma = f - alpha;
    const float quarter = kDetailPi / 2.0f;
    for (int32_t m = 1; m <= nk; ++m) {
        const float fm = static_cast<float>(m);
        // The two points of a pass are the ends of one cut. In the example above they lie at -67.5
        // and -22.5 degrees, and the long side runs on to the next pass.
        out.add_polar(x0, y0, r, (2.0f * fm - 1.0f) * alpha + (2.0f * fm - 2.0f) * gamma - quarter + angle);
        out.add_polar(x0, y0, r, (2.0f * fm - 1.0f) * alpha + 2.0f * fm * gamma - quarter + angle);
    }
    return true;
}

}  // namespace

void CTSTEPPOLY(const int32_t& ICAP, const int32_t& ISTEP, int32_t& N, float* X, float* Y,
                const float& X0, const float& Y0, const float& ANGLE)
{
    const CapRow row(ICAP);
    const int32_t nk = row.sides();
    if (nk == 0) return;

    const float w = row.first_size(ISTEP);
    const float c = row.second_size(ISTEP);
    const bool listed = row.col(2) < -0.01f;
    // A second size below 0.001 means sharp corners; with one or two sides the same column is the
    // rectangle's length instead.
    const bool cut = !listed && nk >= 3 && c >= 0.001f;

    N = 0;
    // Cutting doubles the points, so 11 sides fit the limit of 20 when sharp but not when cut.
    const int32_t points = (nk <= 2) ? 4 : (cut ? 2 * nk : nk);
    if (points > kCapOutlinePoints) return;

    Outline out{N, X, Y};
    if (nk <= 2) {
        rectangle(w, c, X0, Y0, ANGLE, out);
    } else if (listed) {
        listed_vertices(row, ISTEP, X0, Y0, out);
    } else if (!cut) {
        sharp_polygon(nk, w, X0, Y0, ANGLE, out);
    } else if (!cut_polygon(nk, w, c, X0, Y0, ANGLE, out)) {
        N = 0;
    }
}
