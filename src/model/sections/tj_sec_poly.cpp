/*
 * Holds a section drawn as tagged loops whose points lie end to end in one x and one y array, so a
 * loop is found by adding up the counts before it. Fits checks the sizes that Assign then copies
 * without a check of its own. Outlines are answered by tag, while bottom level, width and height
 * come from the extent of all loops together.
 */
#include "model/sections/tj_sec_poly.h"

#include <algorithm>

#include "host/ph.h"
#include "rt/text_field.h"

bool CTjSecPoly::Fits(int32_t nloops, std::span<const int32_t> tags, std::span<const int32_t> counts,
                      std::size_t npoints)
{
    if (nloops < 0 || nloops > kMaxLoops) return false;
    const auto loops = static_cast<std::size_t>(nloops);
    if (tags.size() < loops || counts.size() < loops) return false;
    // The sum is 64-bit because a few counts near the int32_t limit would overflow a 32-bit total.
    int64_t total = 0;
    for (std::size_t k = 0; k < loops; ++k) {
        if (counts[k] < 0) return false;
        total += counts[k];
    }
    return total <= kMaxPoints && static_cast<std::size_t>(total) <= npoints;
}

void CTjSecPoly::Assign(int32_t nloops, std::span<const int32_t> tags, std::span<const int32_t> counts,
                        std::span<const float> x, std::span<const float> y, std::string_view name)
{
    // Loops() reads nloops_ and Points() sums counts_, so both must be set before the copies that
    // use them.
    nloops_ = nloops;
    std::copy_n(tags.begin(), Loops(), tags_.begin());
    std::copy_n(counts.begin(), Loops(), counts_.begin());
    std::copy_n(x.begin(), Points(), x_.begin());
    std::copy_n(y.begin(), Points(), y_.begin());
    rt::set_field(name_.data(), name_.size(), name);
}

std::size_t CTjSecPoly::Points() const
{
    std::size_t total = 0;
    for (std::size_t k = 0; k < Loops(); ++k) total += static_cast<std::size_t>(counts_[k]);
    return total;
}

bool CTjSecPoly::LoopTagged(int32_t tag, TjOutline& out) const
{
    // Cleared before the search, so a missing tag leaves an empty outline and not the caller's old
    // points.
    out = {};
    std::size_t first = 0;
    for (std::size_t k = 0; k < Loops(); ++k) {
        const auto count = static_cast<std::size_t>(counts_[k]);
        if (tags_[k] == tag) {
            for (std::size_t p = first; p < first + count; ++p) out.Add(x_[p], y_[p]);
            return true;
        }
        // Skipped loops still move the start: after counts 4 and 6 the third loop begins at index
        // 10.
        first += count;
    }
    return false;
}

void CTjSecPoly::GetBrickOutline(int32_t /*flag*/, TjOutline& out) const { LoopTagged(4, out); }

void CTjSecPoly::GetRubbleOutline(TjOutline& out) const { LoopTagged(3, out); }

void CTjSecPoly::GetConcreteOutline(int32_t /*flag*/, TjOutline& out) const
{
    if (!LoopTagged(2, out)) LoopTagged(1, out);
}

float CTjSecPoly::Extent(const std::array<float, kMaxPoints>& v) const
{
    const auto n = static_cast<int32_t>(Points());
    return PH_MAXVAL(n, v.data()) - PH_MINVAL(n, v.data());
}

float CTjSecPoly::GetBottomLevel() const
{
    // The points are in mm and the level in m: a lowest y of -1500 gives -1.5.
    return PH_MINVAL(static_cast<int32_t>(Points()), y_.data()) * 0.001f;
}

int32_t CTjSecPoly::GetB() const { return rt::INT(Extent(x_)); }

float CTjSecPoly::GetTotalHeight() const { return Extent(y_); }
