/*
 * Keeps one copy of 41 drawing switches between calls, so a caller saves with MODE 1, clears with
 * 0 and restores with 9999, in that order.
 */
#include "draw/layer_switches.h"

#include <array>

#include "shared/cdrawstate.h"

namespace {

constexpr int kLayerSwitches = 40;  // LS(1) .. LS(40)
constexpr int kFurtherSwitch = 49;  // LS(49)

// Word 0 holds LS(49), words 1 to 40 hold LS(1) to LS(40).  Zero at load.
std::array<int32_t, kLayerSwitches + 1> saved{};

}  // namespace

void KEPLAYSWICH(const int32_t& MODE)
{
    auto& ls = CDRAWSTATE.LS;
    switch (MODE) {
    case 1:
        // A second save replaces the first, so nested pairs would both restore the inner state.
        saved[0] = ls.get(kFurtherSwitch);
        for (int i = 1; i <= kLayerSwitches; ++i) saved[static_cast<std::size_t>(i)] = ls.get(i);
        break;
    case 0:
        // Leaves saved alone, so a later 9999 can still bring the switches back.
        ls.set(kFurtherSwitch, 1);
        for (int i = 1; i <= kLayerSwitches; ++i) ls.set(i, 0);
        break;
    case 9999:
        ls.set(kFurtherSwitch, saved[0]);
        for (int i = 1; i <= kLayerSwitches; ++i) ls.set(i, saved[static_cast<std::size_t>(i)]);
        break;
    default:
        break;
    }
}
