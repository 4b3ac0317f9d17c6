/*
 * Answers by-reference calls from the shared section library theHzSecLib. Strip-footing access
 * goes by section id through two small helpers that hold the null checks, while wall and beam rows
 * go by number straight to their own tables. Calls that start from a placed component first turn
 * its kind and number into a section id through theHzCmpnts, then ask the library. Nothing is
 * cached between calls, so a changed section shows at the next read.
 */
#include "model/registry/forcallc_sections.h"

#include <algorithm>

#include "model/registry/hz_cmpnt.h"
#include "model/sections/sec_lib.h"

namespace {

// Asks the section under ID one of its getters; R{} for no section.
template <class R>
R Ask(int32_t id, R (CTjSection::*getter)() const)
{
    // One null check serves every getter passed in. R{} is 0 or 0.0f, so a caller cannot tell a
    // missing section from one that stores zero.
    const CTjSection* s = theHzSecLib.FindSection(id);
    return s != nullptr ? (s->*getter)() : R{};
}

void Tell(int32_t id, void (CTjSection::*setter)(int32_t), int32_t value)
{
    // A setter changes an existing section in place and never creates one; an unknown id is
    // dropped without any signal to the caller.
    if (CTjSection* s = theHzSecLib.FindSection(id)) (s->*setter)(value);
}

int32_t Flag(bool same) { return same ? 1 : 0; }

// The section id of component NUMBER of KIND, 0 when there is none.
int32_t SectionOf(int32_t kind, int32_t number)
{
    // The 0 for a missing component is passed on as a section id by the callers, which leave the
    // lookup of id 0 to the library.
    const HzEntity* e = theHzCmpnts.GetEntity(kind, number);
    return e != nullptr ? e->section : 0;
}

}  // namespace

// Null handling sits in Ask, so a further getter needs only its member pointer. R follows from the
// getter's return type: int32_t for these, float for GetTjSecElv alone.
int32_t GetTjSecKind(const int32_t& id) { return Ask(id, &CTjSection::GetKind); }
int32_t GetTjSecB(const int32_t& id) { return Ask(id, &CTjSection::GetB); }
int32_t GetTjSecH(const int32_t& id) { return Ask(id, &CTjSection::GetH); }
int32_t GetTjSecEc(const int32_t& id) { return Ask(id, &CTjSection::GetEc); }
int32_t GetTjSecH1OrWlh(const int32_t& id) { return Ask(id, &CTjSection::GetH1OrWlh); }
int32_t GetTjSecB1OrWlb(const int32_t& id) { return Ask(id, &CTjSection::GetB1OrWlb); }
int32_t GetTjSecZjOrBtop4(const int32_t& id) { return Ask(id, &CTjSection::GetZjOrBtop4); }
int32_t GetTjSecGj(const int32_t& id) { return Ask(id, &CTjSection::GetGj); }
int32_t GetTjSecWlzjOrHall(const int32_t& id) { return Ask(id, &CTjSection::GetWlzjOrHall); }
int32_t GetTjSecWlgjOrBtop6(const int32_t& id) { return Ask(id, &CTjSection::GetWlgjOrBtop6); }
int32_t GetTjSecHendL(const int32_t& id) { return Ask(id, &CTjSection::GetHendL); }
int32_t GetTjSecHendR(const int32_t& id) { return Ask(id, &CTjSection::GetHendR); }
int32_t GetTjSecBWall(const int32_t& id) { return Ask(id, &CTjSection::GetBWall); }
float GetTjSecElv(const int32_t& id) { return Ask(id, &CTjSection::GetBottomLevel); }

void SetTjSecH(const int32_t& id, const int32_t& value) { Tell(id, &CTjSection::SetH, value); }
void SetTjSecHendL(const int32_t& id, const int32_t& value) { Tell(id, &CTjSection::SetHendL, value); }
void SetTjSecHendR(const int32_t& id, const int32_t& value) { Tell(id, &CTjSection::SetHendR, value); }
void SetTjSecEc(const int32_t& id, const int32_t& value) { Tell(id, &CTjSection::SetEc, value); }
void SetTjSecBWall(const int32_t& id, const int32_t& value) { Tell(id, &CTjSection::SetBWall, value); }
void SetTjSecFlag(const int32_t& id, const int32_t& value) { Tell(id, &CTjSection::SetFlag, value); }

void GetTjSecWa(const int32_t& id, float* wa)
{
    // Zeros go in first because the copy may be shorter than the buffer or may not run at all.
    // With 4 values from the section, wa[4] onwards stays 0, and nothing from the caller's earlier
    // use of wa survives.
    std::fill_n(wa, kShapeValues, 0.0f);
    if (const CTjSection* s = theHzSecLib.FindSection(id)) {
        const auto values = s->GetWa();
        // The smaller of the two lengths keeps the read inside the section's values and the write
        // inside wa.
        std::copy_n(values.begin(), std::min<std::size_t>(values.size(), kShapeValues), wa);
    }
}

void GetTjSecData(const int32_t& id, int32_t& bwall, int32_t& type, int32_t& b, int32_t& h, int32_t& h1_or_wlh,
                  int32_t& b1_or_wlb, float& level, int32_t& ec, int32_t& zj_or_btop4, int32_t& gj,
                  int32_t& wlzj_or_hall, int32_t& wlgj_or_btop6, int32_t& hendl, int32_t& hendr)
{
    // Every output is assigned through its own lookup, so an id without a section overwrites all
    // fourteen with zeros instead of leaving the caller's values.
    bwall = GetTjSecBWall(id);
    type = GetTjSecKind(id);
    b = GetTjSecB(id);
    h = GetTjSecH(id);
    h1_or_wlh = GetTjSecH1OrWlh(id);
    b1_or_wlb = GetTjSecB1OrWlb(id);
    level = GetTjSecElv(id);
    ec = GetTjSecEc(id);
    zj_or_btop4 = GetTjSecZjOrBtop4(id);
    gj = GetTjSecGj(id);
    wlzj_or_hall = GetTjSecWlzjOrHall(id);
    wlgj_or_btop6 = GetTjSecWlgjOrBtop6(id);
    hendl = GetTjSecHendL(id);
    hendr = GetTjSecHendR(id);
}

void SetTjSecData(const int32_t& id, const int32_t& bwall, const int32_t& type, const int32_t& b, const int32_t& h,
                  const int32_t& h1_or_wlh, const int32_t& b1_or_wlb, const float& level, const int32_t& ec,
                  const int32_t& zj_or_btop4, const int32_t& gj, const int32_t& wlzj_or_hall,
                  const int32_t& wlgj_or_btop6, const int32_t& /*unused*/, const int32_t& hendl,
                  const int32_t& hendr)
{
    // The braces fill the parameters by position, so their order must stay in step with the
    // parameter type. The unnamed argument between wlgj_or_btop6 and hendl is left out here.
    theHzSecLib.SetTjSecData(id, {bwall, type, b, h, h1_or_wlh, b1_or_wlb, level, ec, zj_or_btop4, gj,
                                  wlzj_or_hall, wlgj_or_btop6, hendl, hendr});
}

void SetTjSecDataEqual(const int32_t& p, const int32_t& q) { theHzSecLib.SetTjSecDataEqual(p, q); }

void TjSecDataEqualOrNot(const int32_t& p, const int32_t& q, int32_t& flag)
{
    const CTjSecParam* a = theHzSecLib.FindParam(p);
    const CTjSecParam* b = theHzSecLib.FindParam(q);
    // The null tests come before the comparison that dereferences both. Two ids without parameters
    // therefore give 0, not 1, even when p and q are the same id.
    flag = Flag(a != nullptr && b != nullptr && a->IsEqual(*b));
}

void SetWalSecData(const int32_t& i, const float& thickness) { theHzSecLib.Walls().Set(i, thickness); }
void GetWalSecData(const int32_t& i, float& thickness) { thickness = theHzSecLib.Walls().Get(i); }
// Full walls have a table of their own: row 3 here and row 3 of the plain walls are separate
// values.
void SetFWalSecData(const int32_t& i, const float& thickness) { theHzSecLib.FWalls().Set(i, thickness); }
void GetFWalSecData(const int32_t& i, float& thickness) { thickness = theHzSecLib.FWalls().Get(i); }
void SetFWallSecDataEqual(const int32_t& p, const int32_t& q) { theHzSecLib.FWalls().Copy(p, q); }

void SetFBeamData(const int32_t& i, const int32_t& w, const int32_t& h, const int32_t& b, const int32_t& e,
                  const int32_t& f, const float& level, const int32_t& rib_offset)
{
    // Positional again: w, h, b, e and f are all integers, so exchanging two of them would still
    // compile and store wrong dimensions.
    theHzSecLib.FBeams().Set(i, {w, h, b, e, f, level, rib_offset});
}

void GetFBeamData(const int32_t& i, int32_t& w, int32_t& h, int32_t& b, int32_t& e, int32_t& f, float& level,
                  int32_t& rib_offset)
{
    // The row is fetched once into a local copy, so all seven outputs belong to the same state of
    // the table.
    const FBeamSec row = theHzSecLib.FBeams().Get(i);
    w = row.w;
    h = row.h;
    b = row.b;
    e = row.e;
    f = row.f;
    level = row.level;
    rib_offset = row.rib_offset;
}

void SetLBeamData(const int32_t& i, const int32_t& width, const int32_t& height, const int32_t& value3,
                  const int32_t& value4, const float& level)
{
    theHzSecLib.LBeams().Set(i, {width, height, value3, value4, level});
}

void GetLBeamData(const int32_t& i, int32_t& width, int32_t& height, int32_t& value3, int32_t& value4, float& level)
{
    const LBeamSec row = theHzSecLib.LBeams().Get(i);
    width = row.width;
    height = row.height;
    value3 = row.value3;
    value4 = row.value4;
    level = row.level;
}

void SetQBeamData(const int32_t& i, const int32_t& width, const int32_t& height, const int32_t& bars,
                  const int32_t& stirrups, const float& level)
{
    theHzSecLib.QBeams().Set(i, {width, height, bars, stirrups, level});
}

void GetQBeamData(const int32_t& i, int32_t& width, int32_t& height, int32_t& bars, int32_t& stirrups, float& level)
{
    const QBeamSec row = theHzSecLib.QBeams().Get(i);
    width = row.width;
    height = row.height;
    bars = row.bars;
    stirrups = row.stirrups;
    level = row.level;
}

void SetFBeamSecDataZero(const int32_t& i) { theHzSecLib.FBeams().Clear(i); }
void SetLBeamSecDataZero(const int32_t& i) { theHzSecLib.LBeams().Clear(i); }
void SetQBeamSecDataZero(const int32_t& i) { theHzSecLib.QBeams().Clear(i); }
void SetFBeamSecDataEqual(const int32_t& p, const int32_t& q) { theHzSecLib.FBeams().Copy(p, q); }
void SetLBeamSecDataEqual(const int32_t& p, const int32_t& q) { theHzSecLib.LBeams().Copy(p, q); }
void SetQBeamSecDataEqual(const int32_t& p, const int32_t& q) { theHzSecLib.QBeams().Copy(p, q); }
void FBeamSecDataEqualOrNot(const int32_t& p, const int32_t& q, int32_t& flag)
{
    flag = Flag(theHzSecLib.FBeams().Same(p, q));
}
void LBeamSecDataEqualOrNot(const int32_t& p, const int32_t& q, int32_t& flag)
{
    flag = Flag(theHzSecLib.LBeams().Same(p, q));
}
void QBeamSecDataEqualOrNot(const int32_t& p, const int32_t& q, int32_t& flag)
{
    flag = Flag(theHzSecLib.QBeams().Same(p, q));
}

void SetHzCmpntSecZero()
{
    // Only these two tables have their count reset; the ring-beam, wall and strip-footing data are
    // not touched here.
    theHzSecLib.FBeams().ResetCount();
    theHzSecLib.LBeams().ResetCount();
}

void GetEntityWorH(const int32_t& kind, const int32_t& number, int32_t& value)
{
    const int32_t section = SectionOf(kind, number);
    // The three beam kinds report a height and everything else takes the width branch. A ring beam
    // whose section is 12 ends in GetSecHeight(kKindQBeam, 12), a wall with section 12 in
    // GetSecWidth(kKindWall, 12). The kind must go along because it selects what the id refers to.
    const bool by_height = kind == kKindFBeam || kind == kKindLBeam || kind == kKindQBeam;
    value = by_height ? theHzSecLib.GetSecHeight(kind, section) : theHzSecLib.GetSecWidth(kind, section);
}

void TjWidth(const int32_t& number, float& width)
{
    // B is an integer, and the conversion to float is exact up to 16777216. A missing component
    // passes section id 0 to GetTjSecB.
    width = static_cast<float>(GetTjSecB(SectionOf(kKindTj, number)));
}

// Here id is a section id, not a component number as in GetEntityWorH, so no registry lookup takes
// place.
float GetHzCmpntTopElv(const int32_t& kind, const int32_t& id) { return theHzSecLib.GetSecTopElv(kind, id); }

float WALL(const int32_t& i)
{
    // The cell is static but is assigned on every call before it is returned, so no value carries
    // over from an earlier row.
    static float cell = 0.0f;
    GetWalSecData(i, cell);
    return cell;
}

float FWA(const int32_t& i)
{
    static float cell = 0.0f;
    GetFWalSecData(i, cell);
    return cell;
}

float TJWIDTH(const int32_t& number)
{
    static float cell = 0.0f;
    TjWidth(number, cell);
    return cell;
}
