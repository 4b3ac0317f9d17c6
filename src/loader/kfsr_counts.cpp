// The count record: every count checked against the table it fills, then
// stored in its record (0 for a part that is not taken over).
#include <utility>

#include "loader/kfsr_sections.h"
#include "loader/kfsr_versions.h"
#include "shared/model_limits.h"

namespace kfsr {

namespace {

namespace ml = model_limits;

// The limit for placed members (items 11, 13, 19, 21, 23, 25 and 26), which are not held to one of
// the named table sizes.
inline constexpr int64_t kUnbounded = kUnboundedCount;

// Item k and the table it fills; items 2, 3, 6, 15, 17 and 33 are no counts.
constexpr std::pair<int, int64_t> kLimits[] = {
    {1, ml::kNodes},         {4, ml::kArcData},      {5, ml::kLineIndex},     {7, ml::kNetRecords},
    {8, kf::kMaxSections},   {9, kf::kMaxColumns},   {10, ml::kWallSections}, {11, kUnbounded},
    {12, ml::kWallSections}, {13, kUnbounded},       {14, ml::kKclEntries},   {16, ml::kFootingTypes},
    {18, ml::kTjNames},      {19, kUnbounded},       {20, kf::kMaxBeamKinds}, {21, kUnbounded},
    {22, kf::kMaxBeamKinds}, {23, kUnbounded},       {24, ml::kFBeamSections}, {25, kUnbounded},
    {26, kUnbounded},        {27, kf::kMaxPileTypes}, {28, kf::kMaxPiles},    {29, kf::kMaxCapTypes},
    {30, kf::kMaxPlacedCaps}, {31, ml::kRaftSections}, {32, ml::kRafts},
};

} // namespace

// Counts of parts that are not taken over are checked too, because the section readers still size
// their reads by them: read_beams reads c.n(20) ground beam sections first and clears them
// afterwards if sect(4) is off.
bool check_counts(Context& c)
{
    for (const auto& [item, limit] : kLimits) {
        if (!c.within(c.n(item), limit)) return false;
    }
    return true;
}

// Tests no limit itself, so check_counts has to pass first. The values are staged, and a later
// section reader may stage over them.
void store_counts(Context& c)
{
    StagedRecords& set = c.rec;
    Records& r = set.records();
    const auto put = [&](auto& field, auto value) { set.stage(field) = value; };
    // The count of a part that is not taken over is 0.
    const auto taken = [&](bool flag, int item) { return flag ? c.n(item) : 0; };
    put(r.nodes.count, c.n(1));
    set.stage(r.nodes.carried) = {c.n(2), c.n(3)};
    put(r.jan.narc, c.n(4));
    put(r.jan.nindex, c.n(5));
    put(r.jan.item6, c.n(6));
    put(r.jan.nrecords, c.n(7));
    // With the flag off nothing is staged for items 8 and 9, unlike the parts below, which then
    // get 0.
    if (c.sect(14)) put(r.sections.count, c.n(8));
    if (c.place(14)) put(r.columns.count, c.n(9));
    // The flag goes by kind of part, the number by item of the count record: with c.n(10) = 6 this
    // stages 6 if sect(2) is on, else 0.
    put(r.sections.wall_thickness_count, taken(c.sect(2), 10));
    put(r.columns.wall_count, taken(c.place(2), 11));
    put(r.full_walls.thickness_count, taken(c.sect(7), 12));
    put(r.full_walls.placed, taken(c.place(7), 13));
    put(r.kcl.count, taken(c.place(14), 14));
    put(r.layout.ntypes, taken(c.sect(8), 16));
    put(r.layout.item17, c.n(17));
    // read_footings stages 0 here later if it drops the sections, which in the joint generation
    // depends on place(1) instead of sect(1).
    put(r.layout.ntjsec, taken(c.sect(1), 18));
    put(r.layout.ntj, taken(c.place(1), 19));
    put(r.beam_kinds.ground_beam_kinds, taken(c.sect(4), 20));
    put(r.beams_placed.ground_beams, taken(c.place(4), 21));
    put(r.beam_kinds.ring_beam_kinds, taken(c.sect(6), 22));
    put(r.beams_placed.ring_beams, taken(c.place(6), 23));
    put(r.fbeam.count, taken(c.sect(3), 24));
    put(r.ifbeam.count, taken(c.place(3), 25));
    put(r.islabband.count, taken(c.place(5), 26));
    put(r.pile_types.count, taken(c.sect(9), 27));
    put(r.piles.count, taken(c.place(9), 28));
    put(r.cap_types.count, taken(c.sect(10), 29));
    put(r.placed_caps.count, taken(c.place(10), 30));
    put(r.raft_sections.count, taken(c.sect(11), 31));
    put(r.rafts.count, taken(c.place(11), 32));
}

} // namespace kfsr
