/*
 * Finds the level at a pile's head by testing the pile's point against beam outlines and then raft
 * outlines. Each search goes through its records by rising number and stops at the first outline
 * that contains the point, so where outlines overlap the lowest number decides. GETPILETOPQ tries
 * beams before rafts and converts the level found from metres to millimetres.
 */
#include "model/outlines/pile_top_level.h"

#include <algorithm>
#include <array>
#include <optional>

#include "host/kf_records.h"
#include "host/ph.h"
#include "model/outlines/fbeam_poly.h"
#include "model/outlines/fbeam_section.h"
#include "model/rafts/raft_records.h"
#include "model/rafts/raftpoly.h"
#include "model/registry/hz_cmpnt.h"
#include "model/topology/plan_records.h"
#include "shared/model_cifbeam.h"

namespace {

bool Inside(int32_t n, const float* x, const float* y, const KfPile& pile)
{
    int32_t inside = 0;
    PH_PTINPOLY2(n, x, y, pile.x, pile.y, inside);
    return inside == 1;
}

// The level (m) of the first beam containing the pile.
std::optional<float> BeamLevel(const KfPile& pile)
{
    // These buffers are static and refilled for every beam, so calls must not overlap in time.
    static std::array<float, kFBeamPolyCapacity> x, y;
    // The smaller of the two counts keeps b within both.
    const int32_t beams = std::min(CIFBEAM.count, theHzCmpnts.KindCount(kKindFBeam));
    for (int32_t b = 1; b <= beams; ++b) {
        const FBeamSec row = FBeamSectionOf(Entity(kKindFBeam, b));
        // A width of 600 with a rib of 400 gives a reach of 300.
        const float hw = static_cast<float>(std::max(row.w, row.b)) / 2.0f;
        int32_t n = 0;
        FBEAMPOLY(b, n, x.data(), y.data(), hw);
        if (n > 0 && Inside(n, x.data(), y.data(), pile)) return row.level;
    }
    return std::nullopt;
}

// The bottom level (m) of the first raft containing the pile.
std::optional<float> RaftLevel(const KfPile& pile)
{
    static std::array<float, kOutlineCapacity> x, y, s;
    for (int32_t r = 1; r <= RaftCount(); ++r) {
        int32_t n = 0;
        RAFTPOLY(r, n, x.data(), y.data(), s.data(), 1, 1);
        if (n > 0 && Inside(n, x.data(), y.data(), pile)) return RaftSectionOf(r).bottom;
    }
    return std::nullopt;
}

}  // namespace

float GETPILETOPQ(const int32_t& I)
{
    const KfPile* pile = CPILE.pile(I);
    if (pile == nullptr) return 0.0f;
    // A level of -2.5 m is returned as -2500.
    if (const std::optional<float> level = BeamLevel(*pile)) return 1000.0f * *level;
    if (const std::optional<float> level = RaftLevel(*pile)) return 1000.0f * *level;
    // A caller cannot tell this 0 from a carrier whose level is 0.
    return 0.0f;
}
