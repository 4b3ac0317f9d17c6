/*
 * Builds a slab band's rectangle through the host and turns a band into a raft record with its own
 * section row. A negative link names the parent raft, a positive one on a parent names a band's
 * record. The row comes from the band number, so bands do not share rows while CRAFT.count stays
 * put.
 */
#include "model/rafts/plash.h"

#include <algorithm>
#include <cstring>

#include "host/ph.h"
#include "model/rafts/raft_outline.h"

namespace {

// The first raft whose mode-1 outline contains the point, 0 when none does.
int32_t ContainingRaft(float x, float y)
{
    for (int32_t r = 1; r <= RaftCount(); ++r)
        if (Contains(RaftOutline(r), {x, y})) return r;
    return 0;
}

void Refuse()
{
    static const char text[] = "板带超出筏板表,未转为子筏板 \\";
    PH_MSG(text, static_cast<int>(std::strlen(text)));
}

}  // namespace

void PLASHPOLY(const int32_t& N, const int32_t& MODE, int32_t& NP, float* X, float* Y)
{
    NP = 0;
    const SlabBand* band = BandAt(N);
    if (band == nullptr) return;
    const float grow = MODE == 1 ? 0.0f : 2.0f * static_cast<float>(band->margin);
    const float width = static_cast<float>(band->width) + grow;
    const float length = static_cast<float>(band->length) + grow;
    std::fill(X, X + 4, 0.0f);
    std::fill(Y, Y + 4, 0.0f);
    NP = 4;
    PH_RECTCORNERS(band->x, band->y, width, length, band->angle, NP, X, Y);
    NP = std::clamp(NP, 0, 4);
}

void PLASHTORAFT(const int32_t& N, const int32_t& IR)
{
    const SlabBand* band = BandAt(N);
    if (band == nullptr) return;
    RaftRecord* raft = RaftAt(IR);
    // Tested before the first write, so a refusal leaves the tables as they were; the limit is a
    // subtraction to keep the sum from overflowing.
    if (raft == nullptr || IR <= RaftCount() || CRAFT.count < 0 || CRAFT.count > model_limits::kRaftSections - N) {
        Refuse();
        return;
    }
    const int32_t row = CRAFT.count + N;
    const int32_t parent = ContainingRaft(band->x, band->y);
    raft->section = row;
    raft->nedges = 4;
    raft->slope = band->slope;
    raft->link = -parent;
    RaftSection& section = CRAFT.section[row - 1];
    section.thickness = static_cast<float>(band->thickness);
    section.bottom = 0.0f;
    if (parent == 0) return;
    RaftRecord& owner = *RaftAt(parent);
    // The first band placed keeps the link, and a parent that is itself a sub-raft keeps its
    // negative one.
    if (owner.link == 0) owner.link = IR;
    const RaftSection p = RaftSectionRow(owner.section);
    // The band's top lies its depth below the parent's top: parent bottom -5.0 m, thickness 600,
    // depth 900 and band thickness 300 give -5.6 m.
    section.bottom = p.bottom + (p.thickness - static_cast<float>(band->depth) - static_cast<float>(band->thickness)) * 0.001f;
}
