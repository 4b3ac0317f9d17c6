// CTjSecParam: a parametric strip-footing section, made from its type and
// integer sizes.  Every setter recomputes the shape values WA and the step
// profile from the fields.  Types: 1 lime soil, 2 plain concrete, 3
// reinforced concrete, 4 beam on elastic foundation, 5 rubble, 6 brick, 7
// reinforced concrete on rubble, 8.
#pragma once

#include <cstdint>
#include <vector>

#include "model/sections/tj_section.h"

// The fourteen values a parametric section is made from, in the order of
// SETTJSECDATA.  Several fields mean one thing or another by type.
struct TjSecFields {
    int32_t bwall = 0;        // packed wall width
    int32_t type = 0;         // 1..8
    int32_t b = 0;            // bottom width, mm
    int32_t h = 0;            // height, mm
    int32_t h1_or_wlh = 0;
    int32_t b1_or_wlb = 0;
    float level = 0.0f;       // bottom level, m
    int32_t ec = 0;           // eccentricity, mm
    int32_t zj_or_btop4 = 0;
    int32_t gj = 0;
    int32_t wlzj_or_hall = 0;
    int32_t wlgj_or_btop6 = 0;
    int32_t hendl = 0;        // left end height
    int32_t hendr = 0;        // right end height
    bool operator==(const TjSecFields&) const = default;
};

class CTjSecParam : public CTjSection {
public:
    // A section made from FIELDS with flag 1, recomputed.
    explicit CTjSecParam(const TjSecFields& fields);

    // A new section holding what SOURCE was made from (fields, spare value,
    // flag), recomputed.
    void CopyFrom(const CTjSecParam& source);
    bool IsEqual(const CTjSecParam& other) const;

    void GetBrickOutline(int32_t flag, TjOutline& out) const override;
    void GetRubbleOutline(TjOutline& out) const override;
    void GetConcreteOutline(int32_t flag, TjOutline& out) const override;
    int32_t GetH() const override { return f_.h; }
    float GetBottomLevel() const override { return f_.level; }
    int32_t GetKind() const override { return f_.type; }
    int32_t GetB() const override { return f_.b; }
    int32_t GetEc() const override { return f_.ec; }
    int32_t GetH1OrWlh() const override { return f_.h1_or_wlh; }
    int32_t GetB1OrWlb() const override { return f_.b1_or_wlb; }
    int32_t GetZjOrBtop4() const override { return f_.zj_or_btop4; }
    int32_t GetGj() const override { return f_.gj; }
    float GetTotalHeight() const override;
    int32_t GetWlzjOrHall() const override { return f_.wlzj_or_hall; }
    int32_t GetWlgjOrBtop6() const override { return f_.wlgj_or_btop6; }
    int32_t GetHendL() const override { return f_.hendl; }
    int32_t GetHendR() const override { return f_.hendr; }
    int32_t GetBWall() const override { return f_.bwall; }
    int32_t GetFlag() const override { return flag_; }
    std::span<const float> GetWa() const override { return std::span(wa_.v).first(kShapeValues); }
    float GetSpareValue() const override { return spare_; }
    void SetH(int32_t value) override { SetField(&TjSecFields::h, value); }
    void SetHendL(int32_t value) override { SetField(&TjSecFields::hendl, value); }
    void SetHendR(int32_t value) override { SetField(&TjSecFields::hendr, value); }
    void SetEc(int32_t value) override { SetField(&TjSecFields::ec, value); }
    void SetBWall(int32_t value) override { SetField(&TjSecFields::bwall, value); }
    void SetFlag(int32_t value) override;

    // The step profile: rises and widths of the left flank, drops and widths
    // of the right flank, as many as the outline has.
    struct Profile {
        std::vector<float> left_rises, left_widths, right_drops, right_widths;
    };
    const Profile& GetProfile() const { return profile_; }

private:
    // Sets one field, then recomputes.
    void SetField(int32_t TjSecFields::*field, int32_t value);
    void Recompute();
    void UpdateParams();
    void CalcProfile();

    TjSecFields f_;
    int32_t flag_ = 1;
    Profile profile_;
    float spare_ = 0.0f;
    ShapeValues wa_;
};
