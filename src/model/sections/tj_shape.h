// The shape record of a parametric strip-footing section and the outlines
// made from it.  Outlines are in the section frame: x across the footing, 0
// on the wall axis; y upward, 0 at the footing bottom; lengths in mm.  An
// outline runs from the bottom-left corner up, across the top and down to the
// bottom-right corner; the bottom edge closes it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "rt/truth.h"

// Points an outline holds: two staircases of 255 steps and two more points.
inline constexpr int32_t kTjOutlinePoints = 1024;
// Shape values WA(1..15) of a section, and WA(16), the half width of a kind-3
// brick part, which the brick outline writes and the concrete outline reads.
inline constexpr int32_t kShapeValues = 15;

struct ShapeValues {
    std::array<float, kShapeValues + 1> v{};

    // WA(k), k from 1.
    float operator()(int k) const { return v[static_cast<std::size_t>(k - 1)]; }
    float& operator()(int k) { return v[static_cast<std::size_t>(k - 1)]; }
    // The section kind, WA(4) rounded.
    int32_t Kind() const { return rt::NINT((*this)(4)); }
};

struct TjOutline {
    int32_t n = 0;
    std::array<float, kTjOutlinePoints> x{}, y{};

    // Point k, from 1.
    float& X(int32_t k) { return x[static_cast<std::size_t>(k - 1)]; }
    float& Y(int32_t k) { return y[static_cast<std::size_t>(k - 1)]; }
    float X(int32_t k) const { return x[static_cast<std::size_t>(k - 1)]; }
    float Y(int32_t k) const { return y[static_cast<std::size_t>(k - 1)]; }
    // Appends a point; none past the capacity.
    void Add(float px, float py)
    {
        if (n >= kTjOutlinePoints) return;
        x[static_cast<std::size_t>(n)] = px;
        y[static_cast<std::size_t>(n)] = py;
        ++n;
    }
    // Every x brought into [lo, hi].
    void ClipX(float lo, float hi)
    {
        for (int32_t k = 0; k < n; ++k) x[static_cast<std::size_t>(k)] = std::clamp(x[static_cast<std::size_t>(k)], lo, std::max(lo, hi));
    }
    // The host's tidying of the outline (tolerance 0.5); the count it hands
    // back is kept within the points held.
    void Clean();
    // Copies the points to a caller's X and Y of kTjOutlinePoints points.
    void CopyTo(float* px, float* py, int32_t& pn) const;
};

// WA copied from a caller's record: WA(1..15), and WA(16) when WITH_HALF.
ShapeValues ShapeFrom(const float* wa, bool with_half);
