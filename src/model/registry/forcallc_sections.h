// The routine-callable entries of the section library: the strip-footing
// sections by id, the wall and full-wall thicknesses and the beam-section
// rows by number.  Every argument is passed by reference; a section id that
// names no section gives 0 (0.0 from the REAL getters) and a setter then does
// nothing.  A row outside its table reads zeros and writes nothing.
#pragma once

#include <cstdint>

// ---- Strip-footing sections ---------------------------------------------------
int32_t GetTjSecKind(const int32_t& id);
// Takes a section id. TjWidth gives the same quantity as a float, but starts from a component
// number.
int32_t GetTjSecB(const int32_t& id);
int32_t GetTjSecH(const int32_t& id);
// A result of 0 is ambiguous for all these getters: the section may be missing, or the stored
// value may be 0.
int32_t GetTjSecEc(const int32_t& id);
int32_t GetTjSecH1OrWlh(const int32_t& id);
int32_t GetTjSecB1OrWlb(const int32_t& id);
int32_t GetTjSecZjOrBtop4(const int32_t& id);
int32_t GetTjSecGj(const int32_t& id);
int32_t GetTjSecWlzjOrHall(const int32_t& id);
int32_t GetTjSecWlgjOrBtop6(const int32_t& id);
int32_t GetTjSecHendL(const int32_t& id);
int32_t GetTjSecHendR(const int32_t& id);
int32_t GetTjSecBWall(const int32_t& id);
// This is the bottom level of the section; GetHzCmpntTopElv is the entry for the top level.
float GetTjSecElv(const int32_t& id);
// Changes the section itself, so every strip footing that refers to this id sees the new value at
// its next read.
void SetTjSecH(const int32_t& id, const int32_t& value);
void SetTjSecHendL(const int32_t& id, const int32_t& value);
void SetTjSecHendR(const int32_t& id, const int32_t& value);
void SetTjSecEc(const int32_t& id, const int32_t& value);
void SetTjSecBWall(const int32_t& id, const int32_t& value);
// None of the getters declared here reads this flag back.
void SetTjSecFlag(const int32_t& id, const int32_t& value);
// The 15 shape values, zeros for a section without them.
void GetTjSecWa(const int32_t& id, float* wa);
// The outputs follow the argument order of SetTjSecData up to wlgj_or_btop6. After that the setter
// has one extra argument before hendl, so the two argument lists cannot be swapped one for one.
void GetTjSecData(const int32_t& id, int32_t& bwall, int32_t& type, int32_t& b, int32_t& h, int32_t& h1_or_wlh,
                  int32_t& b1_or_wlb, float& level, int32_t& ec, int32_t& zj_or_btop4, int32_t& gj,
                  int32_t& wlzj_or_hall, int32_t& wlgj_or_btop6, int32_t& hendl, int32_t& hendr);
// A new parametric section under ID; the fourteenth argument is not read.
// An id of 1000 or more is refused.
void SetTjSecData(const int32_t& id, const int32_t& bwall, const int32_t& type, const int32_t& b, const int32_t& h,
                  const int32_t& h1_or_wlh, const int32_t& b1_or_wlb, const float& level, const int32_t& ec,
                  const int32_t& zj_or_btop4, const int32_t& gj, const int32_t& wlzj_or_hall,
                  const int32_t& wlgj_or_btop6, const int32_t& unused, const int32_t& hendl, const int32_t& hendr);
void SetTjSecDataEqual(const int32_t& p, const int32_t& q);
// The flag is 1 only when both ids have parameters and these compare equal. It is 0 otherwise,
// also for p = q when that id has none.
void TjSecDataEqualOrNot(const int32_t& p, const int32_t& q, int32_t& flag);

// ---- Wall, full-wall and beam-section tables -----------------------------------
void SetWalSecData(const int32_t& i, const float& thickness);
// Always assigns thickness, so a value the caller put there beforehand does not survive.
void GetWalSecData(const int32_t& i, float& thickness);
// Writes the full-wall table, which is numbered independently of the one behind SetWalSecData.
void SetFWalSecData(const int32_t& i, const float& thickness);
void GetFWalSecData(const int32_t& i, float& thickness);
void SetFWallSecDataEqual(const int32_t& p, const int32_t& q);

// The five dimensions are neighbouring integers, so the compiler does not notice two exchanged
// arguments; keep the order w, h, b, e, f.
void SetFBeamData(const int32_t& i, const int32_t& w, const int32_t& h, const int32_t& b, const int32_t& e,
                  const int32_t& f, const float& level, const int32_t& rib_offset);
// Outputs come in the order SetFBeamData takes them, so a row can be read, altered and written
// back without rearranging.
void GetFBeamData(const int32_t& i, int32_t& w, int32_t& h, int32_t& b, int32_t& e, int32_t& f, float& level,
                  int32_t& rib_offset);
// The third and fourth values are passed to the row and back uninterpreted.
void SetLBeamData(const int32_t& i, const int32_t& width, const int32_t& height, const int32_t& value3,
                  const int32_t& value4, const float& level);
void GetLBeamData(const int32_t& i, int32_t& width, int32_t& height, int32_t& value3, int32_t& value4, float& level);
// The argument types match those of SetLBeamData exactly, so a call to the wrong one compiles and
// writes the same row number of the other table.
void SetQBeamData(const int32_t& i, const int32_t& width, const int32_t& height, const int32_t& bars,
                  const int32_t& stirrups, const float& level);
void GetQBeamData(const int32_t& i, int32_t& width, int32_t& height, int32_t& bars, int32_t& stirrups, float& level);
// Clears the single row i, whereas SetHzCmpntSecZero works on the count of a whole table.
void SetFBeamSecDataZero(const int32_t& i);
void SetLBeamSecDataZero(const int32_t& i);
void SetQBeamSecDataZero(const int32_t& i);
void SetFBeamSecDataEqual(const int32_t& p, const int32_t& q);
void SetLBeamSecDataEqual(const int32_t& p, const int32_t& q);
void SetQBeamSecDataEqual(const int32_t& p, const int32_t& q);
// The table's comparison comes back as 1 for equal rows and 0 for different ones.
void FBeamSecDataEqualOrNot(const int32_t& p, const int32_t& q, int32_t& flag);
void LBeamSecDataEqualOrNot(const int32_t& p, const int32_t& q, int32_t& flag);
void QBeamSecDataEqualOrNot(const int32_t& p, const int32_t& q, int32_t& flag);
// The foundation-beam and ground-beam counts become 0.
void SetHzCmpntSecZero();

// ---- Sections of placed components ---------------------------------------------
// Section height for kinds 3, 4, 6, width for kinds 1, 2, 5, 7 of component
// NUMBER of KIND; 0 for another kind.
void GetEntityWorH(const int32_t& kind, const int32_t& number, int32_t& value);
// Width B of the section of strip footing NUMBER.
void TjWidth(const int32_t& number, float& width);
// Top level (m) of section ID of a component kind.
float GetHzCmpntTopElv(const int32_t& kind, const int32_t& id);

// ---- Routine names -------------------------------------------------------------
inline int32_t IGETTJSECKIND(const int32_t& id) { return GetTjSecKind(id); }
// These names add nothing to the calls they forward to, so any change in behaviour belongs in the
// mixed-case function.
inline int32_t IGETTJSECB(const int32_t& id) { return GetTjSecB(id); }
inline int32_t IGETTJSECH(const int32_t& id) { return GetTjSecH(id); }
inline int32_t IGETTJSECEC(const int32_t& id) { return GetTjSecEc(id); }
inline int32_t IGETTJSECH1ORWLH(const int32_t& id) { return GetTjSecH1OrWlh(id); }
inline int32_t IGETTJSECB1ORWLB(const int32_t& id) { return GetTjSecB1OrWlb(id); }
inline int32_t IGETTJSECZJORBTOP4(const int32_t& id) { return GetTjSecZjOrBtop4(id); }
inline int32_t IGETTJSECGJ(const int32_t& id) { return GetTjSecGj(id); }
inline int32_t IGETTJSECWLZJORHALL(const int32_t& id) { return GetTjSecWlzjOrHall(id); }
inline int32_t IGETTJSECWLGJORBTOP6(const int32_t& id) { return GetTjSecWlgjOrBtop6(id); }
inline int32_t IGETTJSECHENDL(const int32_t& id) { return GetTjSecHendL(id); }
inline int32_t IGETTJSECHENDR(const int32_t& id) { return GetTjSecHendR(id); }
inline int32_t IGETTJSECBWALL(const int32_t& id) { return GetTjSecBWall(id); }
// Only H, HendL, HendR and Ec have an upper-case setter; BWall and the flag are set through the
// mixed-case names.
inline void SETTJSECH(const int32_t& id, const int32_t& v) { SetTjSecH(id, v); }
inline void SETTJSECHENDL(const int32_t& id, const int32_t& v) { SetTjSecHendL(id, v); }
inline void SETTJSECHENDR(const int32_t& id, const int32_t& v) { SetTjSecHendR(id, v); }
inline void SETTJSECEC(const int32_t& id, const int32_t& v) { SetTjSecEc(id, v); }
// All 15 places of wa are written on every call, so the caller's array must have room for them
// even when the section has no shape values.
inline void GETTJSECWA(const int32_t& id, float* wa) { GetTjSecWa(id, wa); }
// The short names h1, b1, zj, wlzj and wlgj are the double-purpose values of GetTjSecData, such as
// h1_or_wlh and wlzj_or_hall, in the same positions.
inline void GETTJSECDATA(const int32_t& id, int32_t& bwall, int32_t& type, int32_t& b, int32_t& h, int32_t& h1,
                         int32_t& b1, float& level, int32_t& ec, int32_t& zj, int32_t& gj, int32_t& wlzj,
                         int32_t& wlgj, int32_t& hendl, int32_t& hendr)
{
    GetTjSecData(id, bwall, type, b, h, h1, b1, level, ec, zj, gj, wlzj, wlgj, hendl, hendr);
}
// The unused argument has to stay in the list: it keeps hendl and hendr in the fifteenth and
// sixteenth places, where callers pass them.
inline void SETTJSECDATA(const int32_t& id, const int32_t& bwall, const int32_t& type, const int32_t& b,
                         const int32_t& h, const int32_t& h1, const int32_t& b1, const float& level,
                         const int32_t& ec, const int32_t& zj, const int32_t& gj, const int32_t& wlzj,
                         const int32_t& wlgj, const int32_t& unused, const int32_t& hendl, const int32_t& hendr)
{
    SetTjSecData(id, bwall, type, b, h, h1, b1, level, ec, zj, gj, wlzj, wlgj, unused, hendl, hendr);
}
inline void SETTJSECDATAEQUAL(const int32_t& p, const int32_t& q) { SetTjSecDataEqual(p, q); }
inline void TJSECDATAEQUALORNOT(const int32_t& p, const int32_t& q, int32_t& flag) { TjSecDataEqualOrNot(p, q, flag); }

inline void SETWALSECDATA(const int32_t& i, const float& t) { SetWalSecData(i, t); }
// REAL functions: each hands back the value of a cell of its own.
float WALL(const int32_t& i);
// Reads the full-wall table, WALL the plain one; the same i can give two different thicknesses.
float FWA(const int32_t& i);
// Takes a component number, not a section id. If strip footing 3 has section 12 with B = 1500,
// both TJWIDTH(3) and IGETTJSECB(12) answer 1500, the first as a float.
float TJWIDTH(const int32_t& number);
inline void SETFWALSECDATA(const int32_t& i, const float& t) { SetFWalSecData(i, t); }
// Gives the same value as FWA(i), but through an output argument.
inline void GETFWALSECDATA(const int32_t& i, float& t) { GetFWalSecData(i, t); }
inline void SETFWALLSECDATAEQUAL(const int32_t& p, const int32_t& q) { SetFWallSecDataEqual(p, q); }
inline void SETFBEAMDATA(const int32_t& i, const int32_t& w, const int32_t& h, const int32_t& b, const int32_t& e,
                         const int32_t& f, const float& level, const int32_t& rib_offset)
{
    SetFBeamData(i, w, h, b, e, f, level, rib_offset);
}
inline void GETFBEAMDATA(const int32_t& i, int32_t& w, int32_t& h, int32_t& b, int32_t& e, int32_t& f, float& level,
                         int32_t& rib_offset)
{
    GetFBeamData(i, w, h, b, e, f, level, rib_offset);
}
// Here v3 and v4 are value3 and value4 of SetLBeamData.
inline void SETLBEAMDATA(const int32_t& i, const int32_t& w, const int32_t& h, const int32_t& v3, const int32_t& v4,
                         const float& level)
{
    SetLBeamData(i, w, h, v3, v4, level);
}
inline void GETLBEAMDATA(const int32_t& i, int32_t& w, int32_t& h, int32_t& v3, int32_t& v4, float& level)
{
    GetLBeamData(i, w, h, v3, v4, level);
}
inline void SETQBEAMDATA(const int32_t& i, const int32_t& w, const int32_t& h, const int32_t& bars,
                         const int32_t& stirrups, const float& level)
{
    SetQBeamData(i, w, h, bars, stirrups, level);
}
// Each output is overwritten, with zeros when i lies outside the table, so a row cannot be checked
// for existence by presetting the variables.
inline void GETQBEAMDATA(const int32_t& i, int32_t& w, int32_t& h, int32_t& bars, int32_t& stirrups, float& level)
{
    GetQBeamData(i, w, h, bars, stirrups, level);
}
inline void SETFBEAMSECDATAZERO(const int32_t& i) { SetFBeamSecDataZero(i); }
inline void SETLBEAMSECDATAZERO(const int32_t& i) { SetLBeamSecDataZero(i); }
inline void SETQBEAMSECDATAZERO(const int32_t& i) { SetQBeamSecDataZero(i); }
inline void SETFBEAMSECDATAEQUAL(const int32_t& p, const int32_t& q) { SetFBeamSecDataEqual(p, q); }
inline void SETLBEAMSECDATAEQUAL(const int32_t& p, const int32_t& q) { SetLBeamSecDataEqual(p, q); }
inline void SETQBEAMSECDATAEQUAL(const int32_t& p, const int32_t& q) { SetQBeamSecDataEqual(p, q); }
// In these three names f is the 0 or 1 answer, not the dimension f of the foundation-beam row.
inline void FBEAMSECDATAEQUALORNOT(const int32_t& p, const int32_t& q, int32_t& f) { FBeamSecDataEqualOrNot(p, q, f); }
inline void LBEAMSECDATAEQUALORNOT(const int32_t& p, const int32_t& q, int32_t& f) { LBeamSecDataEqualOrNot(p, q, f); }
inline void QBEAMSECDATAEQUALORNOT(const int32_t& p, const int32_t& q, int32_t& f) { QBeamSecDataEqualOrNot(p, q, f); }
// Ring-beam rows keep their count here; SETQBEAMSECDATAZERO clears them one at a time.
inline void SETHZCMPNTSECZERO() { SetHzCmpntSecZero(); }
// Whether value is a height or a width depends on kind, so callers must not compare results across
// kinds without checking it.
inline void GETENTITYWORH(const int32_t& kind, const int32_t& number, int32_t& value)
{
    GetEntityWorH(kind, number, value);
}
