/*
 * Turns a kind and number into a component object and runs one request on it. Make looks the
 * record up in the registry and returns null when there is none, which the callers turn into no
 * drawing, a zero length or a zero outline. Foundation beams also carry a part flag: 1 for the
 * flange, 0 for the rib or whole beam. Measuring and outline requests use Make directly, because
 * CreateCmpnt may draw.
 */
#include "model/components/cmpnt_factory.h"

#include <array>
#include <cstdio>

#include "model/components/cmpnt_kinds.h"
#include "model/components/fbeam_points.h"
#include "model/registry/hz_cmpnt.h"
#include "model/sections/sec_lib.h"
#include "system/system.h"

namespace {

// The object of a component with a given part flag (foundation beams).
std::unique_ptr<CHzCmpntBase> Make(int32_t kind, int32_t number, int32_t part = 0)
{
    const HzEntity* rec = theHzCmpnts.GetEntity(kind, number);
    if (rec == nullptr) return nullptr;
    const int32_t count = theHzCmpnts.KindCount(kind);
    switch (kind) {
    case kKindTj: return std::make_unique<CHzCmpntTj>(*rec, count, number);
    case kKindWall: return std::make_unique<CHzCmpntWall>(*rec, count, number);
    case kKindFBeam: return std::make_unique<CHzCmpntFBeam>(*rec, count, number, part);
    case kKindLBeam: return std::make_unique<CHzCmpntLBeam>(*rec, count, number);
    case kKindSlabBand: return std::make_unique<CHzCmpntSlabBand>(*rec, count, number);
    case kKindQBeam: return std::make_unique<CHzCmpntQBeam>(*rec, count, number);
    case kKindFWall: return std::make_unique<CHzCmpntFWall>(*rec, count, number);
    default: return nullptr;
    }
}

// A flanged beam's section (its id used directly as the row) is wider than
// its rib.
bool Flanged(int32_t number)
{
    const HzEntity* rec = theHzCmpnts.GetEntity(kKindFBeam, number);
    if (rec == nullptr) return false;
    const FBeamSec s = theHzSecLib.FBeams().Get(rec->section);
    return s.w != s.b;
}

// The outline a foundation-beam point is taken from: with width 0 for P = 0.
bool PointOutline(const CHzCmpntBase& beam, int32_t p, CmpntOutline& out)
{
    return p == 0 ? beam.CalcOutline(beam.Extends(), out, 0.0f) : beam.CalcOutline(beam.Extends(), out);
}

}  // namespace

std::unique_ptr<CHzCmpntBase> CreateCmpnt(int32_t kind, int32_t number)
{
    // Creating has a side effect: the flange is drawn here even if the caller never draws the
    // returned rib. The flange object lives just for that call, and its drawing comes before the
    // rib's.
    if (kind == kKindFBeam && Flanged(number)) {
        if (const auto flange = Make(kind, number, 1)) flange->Draw();
    }
    return Make(kind, number);
}

void DrawCmpnt(int32_t kind, int32_t number)
{
    if (const auto c = CreateCmpnt(kind, number)) c->Draw();
}

float MeasureCmpnt(int32_t kind, int32_t number, int32_t type)
{
    const auto c = Make(kind, number);
    return c ? c->GetMaxLength(type) : 0.0f;
}

void OutlineCmpnt(int32_t kind, int32_t number, float* xy)
{
    const auto c = Make(kind, number);
    if (c) {
        c->GetOutlineXY(xy);
    } else {
        // The whole array is cleared, so xy must have room for kOutlineValues floats even when the
        // component does not exist.
        for (int k = 0; k < kOutlineValues; ++k) xy[k] = 0.0f;
    }
}

void FBeamOutline(int32_t number, float* xy)
{
    // Part 1 makes the width the section's w and leaves the rib offset out of the axis offset;
    // part 0 would give the rib's outline.
    const auto c = Make(kKindFBeam, number, Flanged(number) ? 1 : 0);
    if (c) {
        c->GetOutlineXY(xy);
    } else {
        for (int k = 0; k < kOutlineValues; ++k) xy[k] = 0.0f;
    }
}

void FBeamPoint(int32_t number, int32_t p, int32_t q, float& x, float& y, float& angle)
{
    // For a missing beam x, y and angle keep the caller's values.
    if (const auto c = Make(kKindFBeam, number)) c->GetOutlineXYAndAW(p, q, x, y, angle);
}

FBeamGroupStatus GetFBeamGroupXy(int32_t first, int32_t last, int32_t p, int32_t q, float& x, float& y,
                                 float& angle)
{
    const auto a = Make(kKindFBeam, first);
    const auto b = Make(kKindFBeam, last);
    CmpntOutline from;
    CmpntOutline to;
    // Both outlines must succeed before anything is written, so on kGroupNoBeam x, y and angle are
    // as the caller left them.
    if (!a || !b || !PointOutline(*a, p, from) || !PointOutline(*b, p, to)) return kGroupNoBeam;
    FBeamGroupStatus status = kGroupPoint;
    // Different centres only raise a message and change the status; the point is still computed
    // below from both outlines.
    if (first != last && from.centre != to.centre) {
        std::array<char, 96> text{};
        std::snprintf(text.data(), text.size(), "基础梁%d和基础梁%d不在同一轴线上!", first, last);
        sys::message_box(text.data(), false);
        status = kGroupNotOnOneAxis;
    }
    PointOnBeams(from, to, p, q, x, y, angle);
    // A run of two different beams reports a negative angle as its positive equal, -90 as 270; a
    // single beam keeps its sign.
    if (first != last && angle < 0.0f) angle += 360.0f;
    return status;
}
