// The 3-D bodies of the components: a profile across the axis (its first
// point the reference point, then the section's outline closed on its first
// point) swept along the axis shifted by the axis offset, straight or
// around the arc centre.
#include <cstring>
#include <span>
#include <vector>

#include "host/ph.h"
#include "model/components/cmpnt_kinds.h"
#include "model/components/plane.h"
#include "model/components/upper_level.h"
#include "model/registry/kept_arrays.h"
#include "model/registry/wall_add.h"
#include "model/sections/sec_lib.h"
#include "model/sections/tj_sec_poly.h"
#include "rt/truth.h"

using namespace plane;

namespace {

// Sweep factor and mode of a straight and of an arc axis.
struct SweepModes {
    int32_t straight_factor;
    int32_t arc_factor;
};
constexpr int32_t kStraightMode = 32;
constexpr int32_t kArcMode = 1;
constexpr SweepModes kWallSweep{1, 1};
constexpr SweepModes kBeamSweep{1, -1};

constexpr int32_t kFBeamLayer = 111;
constexpr int32_t kTjLayer = 61;
constexpr int32_t kConcreteColour = 11;
constexpr int32_t kRubbleColour = 14;
constexpr int32_t kBrickColour = 268747361;
constexpr int32_t kRubbleLoopTag = 5;

struct Profile {
    std::vector<float> x;
    std::vector<float> y;

    void Add(float px, float py)
    {
        x.push_back(px);
        y.push_back(py);
    }
    // Closes the outline after the reference point on its first point.
    void Close()
    {
        if (x.size() > 1) Add(x[1], y[1]);
    }
};

// The reference point (0, 0) and a rectangle T wide and H high standing on
// the axis, listed from its right-hand bottom corner.
Profile Rectangle(float t, float h)
{
    Profile p;
    p.Add(0.0f, 0.0f);
    p.Add(t / 2.0f, 0.0f);
    p.Add(t / 2.0f, h);
    p.Add(-t / 2.0f, h);
    p.Add(-t / 2.0f, 0.0f);
    p.Close();
    return p;
}

void SetPen(int32_t layer, int32_t colour)
{
    int32_t ltype = 1;
    int32_t width = 1;
    int32_t tag = 0;
    PH_SETPEN(layer, ltype, width, colour, tag);
}

// Sweeps PROFILE at level Z along the axis of G shifted by OFFSET.  A
// strip-footing profile (MIRROR) is built with x running the other way: a
// straight sweep negates its x values after the reference point.
void Sweep(const CmpntGeom& g, float offset, Profile profile, float z, SweepModes modes, bool mirror = false)
{
    const int32_t n = static_cast<int32_t>(profile.x.size());
    if (g.Arc()) {
        PH_SWEEPARC3D(n, profile.x.data(), profile.y.data(), g.c.x, g.c.y, z, g.radius, Deg(g.start), Deg(g.end),
                      modes.arc_factor, kArcMode);
        return;
    }
    if (mirror)
        for (std::size_t k = 1; k < profile.x.size(); ++k) profile.x[k] = -profile.x[k];
    Pt a;
    Pt b;
    PH_OFFSETLINE(g.p1.x, g.p1.y, g.p2.x, g.p2.y, a.x, a.y, b.x, b.y, offset, 1);
    PH_SWEEP3D(n, profile.x.data(), profile.y.data(), a.x, a.y, z, b.x, b.y, z, modes.straight_factor, kStraightMode);
}

// A wall body from its base level to the upper level; nothing when the
// upper level lies below the base, or when the levels handed over hold none
// for the wall (none handed over, or the wall added since): a wall whose
// level was never computed has no place to stand.
void WallBody(const CmpntGeom& g, int32_t ecc, float thickness, std::span<const float> levels, int32_t number)
{
    if (number < 1 || static_cast<std::size_t>(number) > levels.size()) return;
    const float base = levels[static_cast<std::size_t>(number) - 1];
    const float top = GETUPELV();
    if (top < base) return;
    Sweep(g, static_cast<float>(ecc), Rectangle(static_cast<float>(rt::INT(thickness)), top - base), base, kWallSweep);
}

Profile FromOutline(const TjOutline& out, float x0, float y0)
{
    Profile p;
    p.Add(x0, y0);
    for (int32_t k = 1; k <= out.n; ++k) p.Add(out.X(k), out.Y(k));
    p.Close();
    return p;
}

int32_t WallAddFlag()
{
    float value = 0.0f;
    GETWALLADD(value);
    int32_t flag = 0;
    std::memcpy(&flag, &value, sizeof flag);
    return flag;
}

void PolySectionBody(const CmpntGeom& g, const CTjSecPoly& poly, float z)
{
    std::size_t first = 0;
    for (std::size_t loop = 0; loop < poly.Counts().size(); ++loop) {
        const std::size_t n = static_cast<std::size_t>(poly.Counts()[loop]);
        Profile p;
        p.Add(0.0f, z);
        for (std::size_t k = first; k < first + n && k < poly.X().size(); ++k) p.Add(poly.X()[k], poly.Y()[k]);
        p.Close();
        first += n;
        SetPen(kTjLayer, poly.Tags()[loop] == kRubbleLoopTag ? kRubbleColour : kConcreteColour);
        Sweep(g, g.offset, p, z, kBeamSweep, true);
    }
}

void ParamSectionBody(const CmpntGeom& g, const CTjSection& sec, float z)
{
    const int32_t type = sec.GetKind();
    const float ec = static_cast<float>(sec.GetEc());
    const float b = static_cast<float>(sec.GetB());
    const float h = static_cast<float>(sec.GetH());
    const auto part = [&](int32_t colour, const Profile& p, float level) {
        SetPen(kTjLayer, colour);
        Sweep(g, g.offset, p, level, kBeamSweep, true);
    };
    if (type == 1 || type == 2) {
        Profile p;
        p.Add(0.0f, 0.0f);
        p.Add(-b / 2.0f, 0.0f);
        p.Add(-b / 2.0f, h);
        p.Add(b / 2.0f, h);
        p.Add(b / 2.0f, 0.0f);
        p.Close();
        part(kConcreteColour, p, z);
    }
    if (type == 3 || type == 4 || type == 7 || type == 8) {
        TjOutline out;
        sec.GetConcreteOutline(WallAddFlag(), out);
        part(kConcreteColour, FromOutline(out, -ec, 0.0f), z);
    }
    if (type == 5 || type == 7) {
        TjOutline out;
        sec.GetRubbleOutline(out);
        part(kRubbleColour, FromOutline(out, -ec, 0.0f), z);
    }
    if (type == 1 || type == 2 || type == 3 || type == 6) {
        TjOutline out;
        sec.GetBrickOutline(WallAddFlag(), out);
        part(kBrickColour, FromOutline(out, -ec, out.n > 0 ? out.Y(1) : 0.0f), z + h);
    }
}

}  // namespace

void CHzCmpntWall::Draw3D() const
{
    const std::optional<CmpntGeom> g = GetGeomData(Number());
    if (g) WallBody(*g, Entity().ecc, theHzSecLib.Walls().Get(g->section), KeptWallLevels(), Number());
}

void CHzCmpntFWall::Draw3D() const
{
    const std::optional<CmpntGeom> g = GetGeomData(Number());
    if (g) WallBody(*g, Entity().ecc, theHzSecLib.FWalls().Get(g->section), KeptFWallLevels(), Number());
}

void CHzCmpntLBeam::Draw3D() const
{
    const std::optional<CmpntGeom> g = GetGeomData(Number());
    if (!g) return;
    const int32_t width = theHzSecLib.GetSecWidth(Kind(), g->section);
    const int32_t height = theHzSecLib.GetSecHeight(Kind(), g->section);
    const float base = theHzSecLib.GetSecTopElv(Kind(), g->section) * 1000.0f - static_cast<float>(height);
    Sweep(*g, static_cast<float>(Entity().ecc), Rectangle(static_cast<float>(width), static_cast<float>(height)), base,
          kBeamSweep);
}

// Only the rib (or whole beam) draws the body, so that a flanged beam, drawn
// as its flange part and then its rib, stands once in the 3-D view.
void CHzCmpntFBeam::Draw3D() const
{
    if (PartFlag() != 0) return;
    const std::optional<CmpntGeom> g = GetGeomData(Number());
    if (!g) return;
    const FBeamSec s = theHzSecLib.FBeams().Get(g->section);
    const float w = static_cast<float>(s.w);
    const float h = static_cast<float>(s.h);
    const float b = static_cast<float>(s.b);
    const float e = static_cast<float>(s.e);
    const float f = static_cast<float>(s.f);
    Profile p;
    if (s.b == s.w) {
        p = Rectangle(w, h);
    } else {
        p.Add(0.0f, 0.0f);
        p.Add(b / 2.0f, 0.0f);
        if (s.f != 0) p.Add(b / 2.0f, f);
        p.Add(w / 2.0f, e);
        p.Add(w / 2.0f, h);
        p.Add(-w / 2.0f, h);
        p.Add(-w / 2.0f, e);
        if (s.f != 0) p.Add(-b / 2.0f, f);
        p.Add(-b / 2.0f, 0.0f);
        p.Close();
    }
    SetPen(kFBeamLayer, kConcreteColour);
    Sweep(*g, static_cast<float>(Entity().ecc), p, s.level * 1000.0f, kBeamSweep);
}

void CHzCmpntTj::Draw3D() const
{
    const std::optional<CmpntGeom> g = GetGeomData(Number());
    if (!g) return;
    const CTjSection* sec = theHzSecLib.FindSection(g->section);
    if (sec == nullptr) return;
    const float z = sec->GetBottomLevel() * 1000.0f;
    if (const auto* poly = dynamic_cast<const CTjSecPoly*>(sec))
        PolySectionBody(*g, *poly, z);
    else
        ParamSectionBody(*g, *sec, z);
}
