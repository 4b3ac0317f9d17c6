// CHzSecLib: the sections that components name by their section id: the
// parametric strip-footing sections, and the wall, full-wall,
// foundation-beam, ground-beam and ring-beam tables.  Slab bands have no
// table: every slab band is 500 wide and 500 high.  Section ids of 1000 and
// above name polygon strip-footing sections, kept by thePolySecStore.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "model/sections/sec_table.h"
#include "model/sections/tj_sec_param.h"

struct FBeamSec {
    int32_t w;       // width, mm
    int32_t h;       // height, mm
    int32_t b;       // rib width, mm
    int32_t e;       // height at which the full width begins, mm
    int32_t f;       // height of the rib's straight part, mm
    float level;     // bottom level, m
    int32_t rib_offset;  // mm: the rib's axis lies at the eccentricity minus this
    bool operator==(const FBeamSec&) const = default;
};
static_assert(sizeof(FBeamSec) == 28);
static_assert(offsetof(FBeamSec, level) == 20);

struct LBeamSec {
    int32_t width;
    int32_t height;
    int32_t value3;
    int32_t value4;
    float level;     // top level, m
    bool operator==(const LBeamSec&) const = default;
};
static_assert(sizeof(LBeamSec) == 20);
static_assert(offsetof(LBeamSec, level) == 16);

struct QBeamSec {
    int32_t width;
    int32_t height;
    int32_t bars;      // longitudinal-bar code
    int32_t stirrups;  // stirrup code
    float level;       // top level, m
    bool operator==(const QBeamSec&) const = default;
};
static_assert(sizeof(QBeamSec) == 20);
static_assert(offsetof(QBeamSec, level) == 16);

// Ids from here on name polygon sections.
inline constexpr int32_t kFirstPolySectionId = 1000;

class CHzSecLib {
public:
    using WallTable = SecTable<float, 700>;
    using FBeamTable = SecTable<FBeamSec, 300>;
    using LBeamTable = SecTable<LBeamSec, 200>;
    using QBeamTable = SecTable<QBeamSec, 200>;

    CHzSecLib() = default;
    virtual ~CHzSecLib() = default;
    CHzSecLib(const CHzSecLib&) = delete;
    CHzSecLib& operator=(const CHzSecLib&) = delete;

    WallTable& Walls() { return walls_; }
    WallTable& FWalls() { return fwalls_; }
    FBeamTable& FBeams() { return fbeams_; }
    LBeamTable& LBeams() { return lbeams_; }
    QBeamTable& QBeams() { return qbeams_; }
    const WallTable& Walls() const { return walls_; }
    const WallTable& FWalls() const { return fwalls_; }
    const FBeamTable& FBeams() const { return fbeams_; }
    const LBeamTable& LBeams() const { return lbeams_; }
    const QBeamTable& QBeams() const { return qbeams_; }

    // The strip-footing section of an id: ids from 1000 in the polygon
    // store, smaller ones among the parametric sections; nullptr for none.
    CTjSection* FindSection(int32_t id);
    const CTjSection* FindSection(int32_t id) const;
    // The parametric section stored under an id, nullptr for none.
    const CTjSecParam* FindParam(int32_t id) const;

    // A new parametric section from FIELDS (flag 1) under ID, over the one
    // there.  Ids in the polygon range are refused (false): such a section
    // could never be found.
    bool SetTjSecData(int32_t id, const TjSecFields& fields);
    // Section P becomes a new copy of parametric section Q (every field 0 and
    // flag 1 when Q names none); nothing when P = Q or P is in the polygon
    // range.
    void SetTjSecDataEqual(int32_t p, int32_t q);

    // Width, height and top level (m) of section N of a component kind.
    int32_t GetSecWidth(int32_t kind, int32_t n) const;
    int32_t GetSecHeight(int32_t kind, int32_t n) const;
    float GetSecTopElv(int32_t kind, int32_t n) const;

private:
    WallTable walls_;
    WallTable fwalls_;
    FBeamTable fbeams_;
    LBeamTable lbeams_;
    QBeamTable qbeams_;
    std::map<int32_t, std::unique_ptr<CTjSecParam>> params_;
};

// The section library, one of the global stores built in order when the module is loaded
// (stores/stores.cpp).
extern CHzSecLib& theHzSecLib;
