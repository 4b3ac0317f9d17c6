// CHzCmpntBase: the short-lived object through which one component of the
// registry is drawn and measured.  It carries the component's record, its
// number and kind, computes the component's plan outline (the two sides
// offset from its axis, straight or on an arc, the ends cut against the
// members that meet it at its nodes) and draws the outline with its label.
// The seven kind classes (cmpnt_kinds.h) add the 3-D bodies, the labels and
// the length measures of their kind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/common/hz_entity.h"
#include "model/components/cmpnt_outline.h"

struct NodeCmpntList;

// Values of an outline handed to the routine side: points 0..12 as (x, y).
inline constexpr int kOutlineValues = 2 * CmpntOutline::kSlots;

class CHzCmpntBase {
public:
    CHzCmpntBase(const HzEntity& rec, int32_t kind_count, int32_t number, int32_t kind, int32_t part = 0);
    virtual ~CHzCmpntBase() = default;
    CHzCmpntBase(const CHzCmpntBase&) = delete;
    CHzCmpntBase& operator=(const CHzCmpntBase&) = delete;

    // The components of this kind at a node in their order around it; this
    // component alone when the node has no list.
    void GetNodeCmpnts(NodeCmpntList& list, int32_t node) const;
    // The outline (with the kind's end extension) as points 0..12, point 0
    // holding nothing; zeros when no outline can be made.
    virtual void GetOutlineXY(float* xy) const;
    // A point and direction on a foundation beam; nothing for other kinds.
    virtual void GetOutlineXYAndAW(int32_t /*p*/, int32_t /*q*/, float& /*x*/, float& /*y*/, float& /*angle*/) const {}
    // Plan outline in drawing state 2, 3-D body in state 3; nothing for a
    // component without a section.
    virtual void Draw() const;
    // Length measure 1..3; 0.0 for another type or no section.
    virtual float GetMaxLength(int32_t type) const;
    float GetZeroValue() const { return 0.0f; }

    int32_t Kind() const { return kind_; }
    int32_t Number() const { return number_; }
    int32_t PartFlag() const { return part_; }
    int32_t KindCount() const { return kind_count_; }
    const HzEntity& Entity() const { return rec_; }

    // Geometry of component NUMBER of this kind (this component's own
    // record for its own number); none without node coordinates.
    std::optional<CmpntGeom> GetGeomData(int32_t number) const;
    // The plan outline, the free ends lengthened by half the width when
    // EXTEND; WIDTH, when given, replaces the section's width.  False when no
    // outline can be made (no geometry, or the component missing from the
    // list of one of its nodes).
    bool CalcOutline(bool extend, CmpntOutline& out, std::optional<float> width = std::nullopt) const;
    // Whether the component has a section to be drawn and measured with.
    bool HasSection() const;
    // Whether this kind lengthens its free ends.
    bool Extends() const;
    // The sides, the end strokes and the label of an outline.
    void DrawPlan(const CmpntOutline& out) const;

protected:
    // The section a component of this kind names, a reference resolved.
    int32_t ResolvedSection(int32_t section) const;
    // The axis offset of a record whose section is SECTION.
    virtual float AxisOffset(const HzEntity& rec, int32_t section) const;
    // The width of a section of this kind.
    virtual float SectionWidth(int32_t section) const;
    // The 3-D body; nothing by default.
    virtual void Draw3D() const {}
    // The label text; empty for kinds without a label.
    virtual std::string LabelText(int32_t /*section*/) const { return {}; }
    // The label's alignment (horizontal, vertical).
    virtual void LabelAlign(int32_t& h, int32_t& v) const
    {
        h = 2;
        v = 1;
    }
private:
    HzEntity rec_;
    int32_t kind_count_;
    int32_t number_;
    int32_t kind_;
    int32_t part_;
};

// Position and direction (degrees) of the label of an outline: the middle
// and direction of side 1 (of side 2 when side 1 has no length); on an arc
// across the middle of the sides.
void LabelPlace(const CmpntOutline& out, Pt& at, float& direction);
// The label angle of a direction (degrees): rounded to a whole degree
// (a negative direction only cut), then brought into -89..90.
float LabelAngle(float direction);
