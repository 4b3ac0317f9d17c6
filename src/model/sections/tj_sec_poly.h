// CTjSecPoly: a strip-footing section drawn as tagged loops of points.  The
// points of loop k follow those of loops 1..k-1.  Tags: 4 brick part, 3
// rubble part, 2 concrete part, 1 the concrete part when no loop carries 2.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/sections/tj_section.h"

class CTjSecPoly : public CTjSection {
public:
    static constexpr int32_t kMaxLoops = 10;
    static constexpr int32_t kMaxPoints = 1000;
    static constexpr int32_t kNameLen = 16;

    // Whether loops of these tags and point counts (with points for all of
    // them) fit a section.
    static bool Fits(int32_t nloops, std::span<const int32_t> tags, std::span<const int32_t> counts,
                     std::size_t npoints);

    CTjSecPoly() = default;

    // Takes the loops, their points and the name (cut to 16 characters,
    // blank-padded); the caller has checked them with Fits.
    void Assign(int32_t nloops, std::span<const int32_t> tags, std::span<const int32_t> counts,
                std::span<const float> x, std::span<const float> y, std::string_view name);

    int32_t LoopCount() const { return nloops_; }
    std::span<const int32_t> Tags() const { return std::span(tags_).first(Loops()); }
    std::span<const int32_t> Counts() const { return std::span(counts_).first(Loops()); }
    std::span<const float> X() const { return std::span(x_).first(Points()); }
    std::span<const float> Y() const { return std::span(y_).first(Points()); }
    std::string_view Name() const { return {name_.data(), name_.size()}; }

    void GetBrickOutline(int32_t flag, TjOutline& out) const override;
    void GetRubbleOutline(TjOutline& out) const override;
    void GetConcreteOutline(int32_t flag, TjOutline& out) const override;
    float GetBottomLevel() const override;
    int32_t GetB() const override;
    float GetTotalHeight() const override;

private:
    std::size_t Loops() const { return static_cast<std::size_t>(nloops_); }
    std::size_t Points() const;
    // The points of the first loop tagged TAG; false when there is none.
    bool LoopTagged(int32_t tag, TjOutline& out) const;
    // Extent of all points along one axis, through the host's MAXVAL and MINVAL.
    float Extent(const std::array<float, kMaxPoints>& v) const;

    int32_t nloops_ = 0;
    std::array<int32_t, kMaxLoops> tags_ = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int32_t, kMaxLoops> counts_{};
    std::array<float, kMaxPoints> x_{};
    std::array<float, kMaxPoints> y_{};
    std::array<char, kNameLen> name_{};
};
