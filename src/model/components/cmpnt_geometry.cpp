// The component object's record and geometry: its section, nodes, axis
// offset and width, and the arc of its axis from the grid-line data.
#include <cmath>
#include <numbers>

#include "model/components/hz_cmpnt_base.h"
#include "model/components/plane.h"
#include "model/registry/hz_cmpnt.h"
#include "model/registry/kept_arrays.h"
#include "model/registry/node_cmpnt_map.h"
#include "model/sections/sec_lib.h"
#include "shared/model_limits.h"

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Position of a plan node; none for a node outside the table or without
// node coordinates.
std::optional<Pt> NodeXY(int32_t node)
{
    const float* xy = KeptJanArrays().nodexy;
    if (xy == nullptr || node < 1 || node > model_limits::kNodes) return std::nullopt;
    // Coordinates lie in pairs: node 3 reads xy[4] and xy[5]. The range check above keeps node - 1
    // from going negative.
    const std::size_t i = 2 * static_cast<std::size_t>(node - 1);
    return Pt{xy[i], xy[i + 1]};
}

// Arc centre node of a grid line: the arc data's value k + 1 when its value
// k is negative, k being the line's index; 0 (straight) without arc data.
int32_t KeptArcCentre(int32_t line)
{
    const JanArrays& jan = KeptJanArrays();
    if (jan.arcs == nullptr || jan.index == nullptr || line < 1 || line > model_limits::kLineIndex) return 0;
    const int32_t k = jan.index[line - 1];
    // k must stay below kArcData because the next value is read too: k = 5 tests arcs[4] for the
    // negative mark and returns arcs[5]. The range tests come first so that a bad k never reaches
    // the array.
    if (k < 1 || k >= model_limits::kArcData || jan.arcs[k - 1] >= 0) return 0;
    return jan.arcs[k];
}

const CNodeCmpntMap* NodeMapOf(int32_t kind)
{
    switch (kind) {
    case kKindTj: return &theNodeMapTj;
    case kKindWall: return &theNodeMapWall;
    case kKindFBeam: return &theNodeMapFBeam;
    case kKindLBeam: return &theNodeMapLBeam;
    case kKindSlabBand: return &theNodeMapSlabBand;
    case kKindQBeam: return &theNodeMapQBeam;
    case kKindFWall: return &theNodeMapFWall;
    default: return nullptr;
    }
}

}  // namespace

Pt CmpntOutline::CornerPoint(int slot) const
{
    // On an arc outline a corner's x holds a direction about the centre, not a coordinate, so the
    // point is rebuilt from it and the radius of the corner's side.
    if (!Arc()) return Point(slot);
    return plane::Polar(c, x[static_cast<std::size_t>(slot)], Radius(slot >= kSide1AtNode1 ? 1 : 2));
}

CHzCmpntBase::CHzCmpntBase(const HzEntity& rec, int32_t kind_count, int32_t number, int32_t kind, int32_t part)
    : rec_(rec), kind_count_(kind_count), number_(number), kind_(kind), part_(part)
{
}

void CHzCmpntBase::GetNodeCmpnts(NodeCmpntList& list, int32_t node) const
{
    const CNodeCmpntMap* map = NodeMapOf(kind_);
    const NodeCmpntList* found = map != nullptr ? map->Find(node) : nullptr;
    // With no map or no entry for the node the list holds just this component, so callers get at
    // least one member.
    if (found != nullptr && found->count > 0) {
        list = *found;
    } else {
        list = NodeCmpntList{};
        list.count = 1;
        list.members[0] = number_;
    }
}

bool CHzCmpntBase::Extends() const { return kind_ == kKindTj || kind_ == kKindLBeam || kind_ == kKindQBeam; }

int32_t CHzCmpntBase::ResolvedSection(int32_t section) const
{
    // Follows one reference only: -4 gives component 4's section, say 12. If that is itself a
    // reference such as -7, -7 comes back and HasSection reports false. A missing target gives 0.
    if (section >= 0) return section;
    const HzEntity* target = theHzCmpnts.GetEntity(kind_, RefNumber(section));
    return target != nullptr ? target->section : 0;
}

bool CHzCmpntBase::HasSection() const { return ResolvedSection(rec_.section) > 0; }

// The default is the plain eccentricity; strip footings and foundation beams compute their own
// from the resolved section.
float CHzCmpntBase::AxisOffset(const HzEntity& rec, int32_t /*section*/) const { return static_cast<float>(rec.ecc); }

float CHzCmpntBase::SectionWidth(int32_t section) const
{
    return static_cast<float>(theHzSecLib.GetSecWidth(kind_, section));
}

// Also serves other components of the same kind. Those are measured with this object's own offset
// and width rules, so a flange object sees a neighbouring beam as a flange too. Nothing is
// returned when the record or either node's position is missing.
std::optional<CmpntGeom> CHzCmpntBase::GetGeomData(int32_t number) const
{
    const HzEntity* found = number == number_ ? &rec_ : theHzCmpnts.GetEntity(kind_, number);
    if (found == nullptr) return std::nullopt;
    const HzEntity& rec = *found;
    const std::optional<Pt> p1 = NodeXY(rec.node1);
    const std::optional<Pt> p2 = NodeXY(rec.node2);
    if (!p1 || !p2) return std::nullopt;
    CmpntGeom g;
    g.number = number;
    g.section = ResolvedSection(rec.section);
    g.node1 = rec.node1;
    g.node2 = rec.node2;
    g.line = rec.line;
    // Offset and width both depend on the section, so it has to be resolved first.
    g.offset = AxisOffset(rec, g.section);
    g.width = SectionWidth(g.section);
    g.p1 = *p1;
    g.p2 = *p2;
    const int32_t centre = KeptArcCentre(rec.line);
    const std::optional<Pt> c = NodeXY(centre);
    // A line without a centre, or whose centre node has no position, is left as a straight axis.
    if (centre != 0 && c) {
        g.centre = centre;
        g.c = *c;
        // The radius comes from node 1 alone; node 2 adds just its direction.
        g.radius = std::hypot(g.p1.x - g.c.x, g.p1.y - g.c.y);
        // Directions in [0, 2 pi), the end raised past the start.
        g.start = plane::Rad(plane::Dir(g.c, g.p1));
        g.end = plane::Rad(plane::Dir(g.c, g.p2));
        // Keeps the end past the start, so the arc runs with increasing angle from node 1 to node
        // 2: start 5.5 and end 1.0 make the end about 7.28. Equal directions give a full turn.
        if (g.end <= g.start) g.end += kTwoPi;
    }
    return g;
}

void CHzCmpntBase::GetOutlineXY(float* xy) const
{
    CmpntOutline out;
    CalcOutline(Extends(), out);
    // Slots go out as stored, slot 3 in xy[6] and xy[7]; on an arc the corner slots therefore
    // carry directions in x. The array needs 2 * kSlots floats.
    for (int k = 0; k < CmpntOutline::kSlots; ++k) {
        xy[2 * k] = out.x[static_cast<std::size_t>(k)];
        xy[2 * k + 1] = out.y[static_cast<std::size_t>(k)];
    }
}

void CHzCmpntBase::Draw() const
{
    // Without a resolved section nothing is drawn in either view. Draw state 2 gives the plan, 3
    // the body, and other states draw nothing.
    if (!HasSection()) return;
    switch (theHzCmpnts.DrawState()) {
    case 2: {
        CmpntOutline out;
        if (CalcOutline(Extends(), out)) DrawPlan(out);
        break;
    }
    case 3:
        Draw3D();
        break;
    default:
        break;
    }
}
