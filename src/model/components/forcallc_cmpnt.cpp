/*
 * Passes calls from the routine side on to the component functions in two layers: the mixed-case
 * entries forward their arguments unchanged, and the upper-case ones call the mixed-case ones.
 * Only the two outline shims do work of their own, taking the flat outline into a local buffer and
 * splitting four of its corners into separate X and Y arrays. Nothing is kept between calls.
 */
#include "model/components/forcallc_cmpnt.h"

#include <array>

#include "model/components/cmpnt_factory.h"

namespace {

// Room the shims keep for an outline.
constexpr int kShimBuffer = 40;

// Corners 1..4 of an outline's 26 values as X(1..4), Y(1..4).
void HandCorners(const std::array<float, kShimBuffer>& xy, float* x, float* y)
{
    // Pair k starts at value 2k, so the loop skips point 0, which holds nothing: corner 1 comes
    // from values 2 and 3, corner 4 from values 8 and 9.
    for (int k = 1; k <= 4; ++k) {
        x[k - 1] = xy[static_cast<std::size_t>(2 * k)];
        y[k - 1] = xy[static_cast<std::size_t>(2 * k + 1)];
    }
}

}  // namespace

void DrwCmpnt(const int32_t& kind, const int32_t& number) { DrawCmpnt(kind, number); }

void GetHcMaxLength(const int32_t& kind, const int32_t& number, const int32_t& type, float& length)
{
    length = MeasureCmpnt(kind, number, type);
}

void GetCmpntQxjd(const int32_t& kind, const int32_t& number, float* xy) { OutlineCmpnt(kind, number, xy); }

void GetFBeamXy(const int32_t& number, float* xy) { FBeamOutline(number, xy); }

void GetFBeamXyAndAw(const int32_t& number, const int32_t& p, const int32_t& q, float& x, float& y, float& angle)
{
    FBeamPoint(number, p, q, x, y, angle);
}

int32_t GetFBeamXyAndAwInGroup(const int32_t& first, const int32_t& last, const int32_t& p, const int32_t& q,
                               float& x, float& y, float& angle)
{
    return GetFBeamGroupXy(first, last, p, q, x, y, angle);
}

void DRWCMPNT(const int32_t& kind, const int32_t& number) { DrwCmpnt(kind, number); }

void GETHCMAXLENGTH(const int32_t& kind, const int32_t& number, const int32_t& type, float& length)
{
    GetHcMaxLength(kind, number, type, length);
}

void GETCMPNTQXJD(const int32_t& kind, const int32_t& number, float* x, float* y)
{
    // The outline entry fills 26 values, not just the four corners wanted here, so the buffer must
    // have room for the whole outline.
    std::array<float, kShimBuffer> xy{};
    GetCmpntQxjd(kind, number, xy.data());
    HandCorners(xy, x, y);
}

void GETFBEAMXY(const int32_t& number, float* x, float* y)
{
    std::array<float, kShimBuffer> xy{};
    GetFBeamXy(number, xy.data());
    HandCorners(xy, x, y);
}

void GETFBEAMXYANDAW(const int32_t& number, const int32_t& p, const int32_t& q, float& x, float& y, float& angle)
{
    GetFBeamXyAndAw(number, p, q, x, y, angle);
}

int32_t GETFBEAMXYANDAWINGROUP(const int32_t& first, const int32_t& last, const int32_t& p, const int32_t& q,
                               float& x, float& y, float& angle)
{
    return GetFBeamXyAndAwInGroup(first, last, p, q, x, y, angle);
}
