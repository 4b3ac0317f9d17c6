#include "draw/point_in_polygon.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kOutside = 0;
constexpr int32_t kOnBoundary = 2;

struct Polygon {
    int32_t n;
    const float* x;
    const float* y;

    int32_t next(int32_t i) const { return i + 1 == n ? 0 : i + 1; }
    int32_t previous(int32_t i) const { return i == 0 ? n - 1 : i - 1; }
};

bool outside_bounds(const Polygon& p, float px, float py)
{
    const auto [xmin, xmax] = std::minmax_element(p.x, p.x + p.n);
    const auto [ymin, ymax] = std::minmax_element(p.y, p.y + p.n);
    return px < *xmin || px > *xmax || py < *ymin || py > *ymax;
}

bool near_corner(const Polygon& p, float px, float py, float eps)
{
    for (int32_t i = 0; i < p.n; ++i) {
        if (std::fabs(px - p.x[i]) + std::fabs(py - p.y[i]) < 2.0f * eps) return true;
    }
    return false;
}

// Corner i only touches the ray when its two neighbours lie on one side.
bool touching_corner(const Polygon& p, int32_t i, float yr)
{
    const float before = p.y[p.previous(i)];
    const float after = p.y[p.next(i)];
    return (before > yr && after > yr) || (before < yr && after < yr);
}

// The outcome of casting the ray at height yr towards +x.
struct RayResult {
    enum Kind { Count, OnBoundary, Raise } kind = Count;
    int32_t count = 0;
};

RayResult cast_ray(const Polygon& p, float px, float yr, float eps)
{
    RayResult r;
    for (int32_t i = 0; i < p.n; ++i) {
        const int32_t j = p.next(i);
        const float x1 = p.x[i], y1 = p.y[i], x2 = p.x[j], y2 = p.y[j];
        if (std::max(x1, x2) < px) continue;
        const float dx = x2 - x1;
        const float dy = y2 - y1;
        // A flat side within EPS of the ray is met even when the ray passes
        // just beside its y values: otherwise a point inside the band along
        // a flat side would see neither that side nor, at the neighbouring
        // corner, a crossing, and count as outside.
        if (std::fabs(dy) <= eps && std::fabs(yr - y1) <= eps) {
            if (px >= std::min(x1, x2) - eps) return {RayResult::OnBoundary, 0};
            return {RayResult::Raise, 0};
        }
        if (std::fabs(dy) < eps) continue;
        if (yr < std::min(y1, y2) || yr > std::max(y1, y2)) continue;
        const float xc = x1 + (yr - y1) * dx / dy;
        if (std::fabs(xc - px) <= eps) return {RayResult::OnBoundary, 0};
        if (xc <= px) continue;
        if (std::hypot(xc - x1, yr - y1) > eps) {
            ++r.count;
        } else if (touching_corner(p, i, yr)) {
            --r.count;
        }
    }
    return r;
}

}  // namespace

void INSIDE_DAR1(const int32_t& UNITS, const int32_t& N, const float* X, const float* Y,
                 const float& PX, const float& PY, int32_t& INSIDE)
{
    INSIDE = kOutside;
    if (N < 1) return;
    const float eps = (UNITS == 1) ? 0.005f : 5.0f;
    const Polygon p{N, X, Y};
    if (outside_bounds(p, PX, PY)) return;
    if (near_corner(p, PX, PY, eps)) {
        INSIDE = kOnBoundary;
        return;
    }

    // Every flat side can push the ray up at most twice; more raises mean the
    // ray no longer moves at this size of coordinates.
    const int32_t max_raises = 2 * N + 1;
    float yr = PY;
    for (int32_t raises = 0; raises <= max_raises; ++raises) {
        const RayResult r = cast_ray(p, PX, yr, eps);
        if (r.kind == RayResult::OnBoundary) {
            INSIDE = kOnBoundary;
            return;
        }
        if (r.kind == RayResult::Count) {
            INSIDE = ((r.count % 2) + 2) % 2;
            return;
        }
        yr += 2.0f * eps;
    }
}

void INSIDE11(const int32_t& N, const float* X, const float* Y, const float& PX, const float& PY,
              int32_t& INSIDE)
{
    const int32_t units = 0;
    INSIDE_DAR1(units, N, X, Y, PX, PY, INSIDE);
}
