// The seven component kinds.  Each is made by the registry's factory for one
// call (cmpnt_factory.h) and adds to CHzCmpntBase what its kind draws and
// measures: its axis offset and width, its label, its 3-D body and its
// length measures.
#pragma once

#include "model/components/hz_cmpnt_base.h"

// Strip footing: the axis offset follows the wall the footing carries; four
// length measures; the body is swept from its section's parts.
class CHzCmpntTj : public CHzCmpntBase {
public:
    CHzCmpntTj(const HzEntity& rec, int32_t kind_count, int32_t number)
        : CHzCmpntBase(rec, kind_count, number, kKindTj) {}
    float GetMaxLength(int32_t type) const override;

protected:
    float AxisOffset(const HzEntity& rec, int32_t section) const override;
    void Draw3D() const override;
    std::string LabelText(int32_t section) const override;
};

class CHzCmpntWall : public CHzCmpntBase {
public:
    CHzCmpntWall(const HzEntity& rec, int32_t kind_count, int32_t number, int32_t kind = kKindWall)
        : CHzCmpntBase(rec, kind_count, number, kind) {}

protected:
    void Draw3D() const override;
};

// Full wall: drawn as a wall, with the full-wall thickness and base levels.
class CHzCmpntFWall : public CHzCmpntWall {
public:
    CHzCmpntFWall(const HzEntity& rec, int32_t kind_count, int32_t number)
        : CHzCmpntWall(rec, kind_count, number, kKindFWall) {}

protected:
    void Draw3D() const override;
};

// Foundation beam: part flag 0 the rib (or the whole beam), 1 the flange
// part of a flanged beam.
class CHzCmpntFBeam : public CHzCmpntBase {
public:
    CHzCmpntFBeam(const HzEntity& rec, int32_t kind_count, int32_t number, int32_t part = 0)
        : CHzCmpntBase(rec, kind_count, number, kKindFBeam, part) {}
    void GetOutlineXYAndAW(int32_t p, int32_t q, float& x, float& y, float& angle) const override;

protected:
    float AxisOffset(const HzEntity& rec, int32_t section) const override;
    float SectionWidth(int32_t section) const override;
    void Draw3D() const override;
    std::string LabelText(int32_t section) const override;
};

class CHzCmpntLBeam : public CHzCmpntBase {
public:
    CHzCmpntLBeam(const HzEntity& rec, int32_t kind_count, int32_t number, int32_t kind = kKindLBeam)
        : CHzCmpntBase(rec, kind_count, number, kind) {}

protected:
    void Draw3D() const override;
    std::string LabelText(int32_t section) const override;
};

// Ring beam: the ground beam's outline, length and body; its label sits on
// one edge, above or below the others that share its place by level.
class CHzCmpntQBeam : public CHzCmpntLBeam {
public:
    CHzCmpntQBeam(const HzEntity& rec, int32_t kind_count, int32_t number)
        : CHzCmpntLBeam(rec, kind_count, number, kKindQBeam) {}

protected:
    std::string LabelText(int32_t section) const override;
    void LabelAlign(int32_t& h, int32_t& v) const override;
};

// Slab band: drawn in plan whatever the drawing state.
class CHzCmpntSlabBand : public CHzCmpntBase {
public:
    CHzCmpntSlabBand(const HzEntity& rec, int32_t kind_count, int32_t number)
        : CHzCmpntBase(rec, kind_count, number, kKindSlabBand) {}
    void Draw() const override;
};
