/*
 * Works out which walls run side by side on the grid and packs their widths and gap into one
 * number. A record's wall comes from the table that COUNTWGWA fills, so that must have run first;
 * its strip footing is searched for by nodes and line. The nearest parallel record with a wall
 * becomes the partner, and a code for the pair is formed only when the two footings meet.
 * Distances are signed, and the sign decides which wall is named first.
 */
#include "model/topology/walls_on_net.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "host/ph.h"
#include "model/registry/forcallc_net.h"
#include "model/registry/forcallc_registry.h"
#include "model/registry/forcallc_sections.h"
#include "model/topology/arc_data.h"
#include "model/topology/plan_records.h"

namespace {

constexpr float kHalfPi = 1.570796f;
constexpr float kTwoPi = 6.283185f;

// The readers below rebuild an HzEntity from these five places by position, so the order must stay
// the same in all of them.
void Store(const HzEntity& e, int32_t* rec)
{
    rec[0] = e.section;
    rec[1] = e.node1;
    rec[2] = e.node2;
    rec[3] = e.line;
    rec[4] = e.ecc;
}

struct WallOnNet {
    HzEntity rec{};
    float w = 0.0f;
};

WallOnNet WallByNet(int32_t l)
{
    WallOnNet wall;
    int32_t rec[5] = {};
    GETWALLBYNET(l, rec, wall.w);
    wall.rec = {rec[0], rec[1], rec[2], rec[3], rec[4]};
    return wall;
}

HzEntity TjOnNet(int32_t l)
{
    int32_t k = 0;
    int32_t rec[5] = {};
    GETTJONWAG(l, k, rec);
    return {rec[0], rec[1], rec[2], rec[3], rec[4]};
}

struct Segment {
    PlanPoint a, b;
    PlanPoint Mid() const { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
    float Direction() const { return std::atan2(b.y - a.y, b.x - a.x); }
    float Length() const { return PH_DIST(a.x, a.y, b.x, b.y); }
};

Segment SegmentOf(const NetLine& r) { return {NodeXY(r.node_i), NodeXY(r.node_j)}; }

float AngleAbout(PlanPoint c, PlanPoint p) { return std::atan2(p.y - c.y, p.x - c.x); }

void Straight(const Segment& s1, const Segment& s2, int32_t& FLAG, float& DIST)
{
    const float a1 = s1.Direction();
    const float a2 = s2.Direction();
    // The absolute cosine accepts lines drawn in opposite directions; 0.95 allows about 18 degrees
    // between them.
    if (std::fabs(std::cos(a1 - a2)) < 0.95f) return;
    const float l1 = s1.Length();
    const float l2 = s2.Length();
    const PlanPoint m1 = s1.Mid();
    const PlanPoint m2 = s2.Mid();
    FLAG = 1;
    // Lengths may differ by 0.05 percent of their sum, which is 6 for two lines of about 6000.
    // Beyond that FLAG is -1, yet DIST is still computed, so callers must test FLAG first.
    if (std::fabs(l1 - l2) > 0.0005f * (l1 + l2)) {
        FLAG = -1;
    } else {
        const float a3 = std::atan2(m1.y - m2.y, m1.x - m2.x);
        // The line joining the midpoints must be square to the first line within about 3 degrees,
        // which rejects lines shifted along each other.
        if (std::fabs(std::cos(a3 - a1)) > 0.05f) {
            FLAG = -1;
            return;
        }
    }
    // Positive to the right of the first line's direction: for a line along +x, a second one 500
    // below it gives 500.
    DIST = (m2.x - m1.x) * std::cos(a1 - kHalfPi) + (m2.y - m1.y) * std::sin(a1 - kHalfPi);
}

void Concentric(PlanPoint c, const Segment& s1, const Segment& s2, int32_t& FLAG, float& DIST)
{
    const float r1 = std::hypot(s1.a.x - c.x, s1.a.y - c.y);
    const float r2 = std::hypot(s2.a.x - c.x, s2.a.y - c.y);
    if (std::fabs(r1 - r2) <= 10.0f) {
        FLAG = -1;
        return;
    }
    const float t1 = AngleAbout(c, s1.a);
    const auto raised = [t1](float t) { return t < t1 ? t + kTwoPi : t; };
    const float t2 = raised(AngleAbout(c, s1.b));
    const float t3 = raised(AngleAbout(c, s2.a));
    const float t4 = raised(AngleAbout(c, s2.b));
    // Positive when the second arc lies outside, the right-hand side of counter-clockwise travel,
    // which matches the sign used for straight lines.
    DIST = r2 - r1;
    if ((t3 > t2 && t4 > t2) || std::fabs(t1 - t3) > 0.05f || std::fabs(t2 - t4) > 0.05f) FLAG = -1;
}

// The partner of record L: the record with a wall that runs parallel beside
// L nearest to it (the first on ties), and its distance.  A record whose wall
// has no section stands for a damaged model and is passed over.
struct Partner {
    int32_t record;
    float dist;
};
std::optional<Partner> PartnerOf(int32_t l)
{
    std::optional<Partner> best;
    float nearest = 1e10f;
    const int32_t count = GETNETNUM();
    for (int32_t j = 1; j <= count; ++j) {
        if (j == l || NetWall(j) == 0 || WallByNet(j).rec.section == 0) continue;
        int32_t flag = 0;
        float dist = 0.0f;
        PARALLELNETWIDTH(l, j, flag, dist);
        if (flag != 1 || std::fabs(dist) >= nearest) continue;
        nearest = std::fabs(dist);
        best = Partner{j, dist};
    }
    return best;
}

// The axis offset and width of the footing under a wall: the wall's own when
// no strip footing with a section lies on the record.
struct FootingSeen {
    float e;
    float b;
    bool footing;
};
FootingSeen FootingUnder(int32_t l, const WallOnNet& wall)
{
    FootingSeen f{-static_cast<float>(wall.rec.ecc), wall.w, false};
    const HzEntity tj = TjOnNet(l);
    if (tj.section > 0) {
        // Offsets are the negative of ecc, measured the way DIST is positive; wall ecc 20 and
        // footing ecc 30 give e = -50.
        f.e -= static_cast<float>(tj.ecc);
        f.b = static_cast<float>(IGETTJSECB(tj.section));
    }
    f.footing = tj.section != 0;
    return f;
}

// A whole number of the packed code.  A width or gap of a damaged model that
// lies beyond the integers is held at their ends, and NaN counts as 0, so
// that the code is always a number.
int64_t Held(float v)
{
    // NaN would pass through clamp, and converting it to an integer is undefined. The limits are
    // compared in double because float cannot hold INT32_MAX exactly.
    if (std::isnan(v)) return 0;
    return static_cast<int64_t>(std::clamp(static_cast<double>(v), double{INT32_MIN}, double{INT32_MAX}));
}

int64_t Nearest10(float w) { return Held(std::round(w / 10.0f)); }

int32_t Code(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

void GETWALLBYNET(const int32_t& L, int32_t* REC, float& W)
{
    // The sign picks the kind: 4 is wall 4, -4 is full wall 4, and 0 leaves REC zeroed and W at 0.
    const int32_t k = NetWall(L);
    HzEntity e{};
    W = 0.0f;
    if (k > 0) {
        e = Entity(kKindWall, k);
        W = WALL(e.section);
    } else if (k < 0 && k != INT32_MIN) {
        e = Entity(kKindFWall, -k);
        W = FWA(e.section);
    }
    Store(e, REC);
}

void GETTJONWAG(const int32_t& L, int32_t& K, int32_t* REC)
{
    const NetLine r = NetRecord(L);
    const int32_t count = GetHzCmpntCount(kKindTj);
    // K doubles as the result; without a match it ends at count + 1 and REC gets section 0, which
    // is what FootingUnder tests.
    for (K = 1; K <= count; ++K) {
        const HzEntity e = Entity(kKindTj, K);
        if (e.SamePlace(r.node_i, r.node_j, r.line)) {
            Store(e, REC);
            return;
        }
    }
    Store({0, r.node_i, r.node_j, r.line, 0}, REC);
}

void PARALLELNETWIDTH(const int32_t& L1, const int32_t& L2, int32_t& FLAG, float& DIST)
{
    FLAG = 0;
    DIST = 0.0f;
    if (L1 == L2) {
        FLAG = 2;
        return;
    }
    const NetLine r1 = NetRecord(L1);
    const NetLine r2 = NetRecord(L2);
    if (r1.line == r2.line) {
        FLAG = -1;
        return;
    }
    const int32_t c1 = ArcCentre(r1.line);
    const int32_t c2 = ArcCentre(r2.line);
    if ((c1 == 0) != (c2 == 0)) return;
    if (c1 == 0) {
        Straight(SegmentOf(r1), SegmentOf(r2), FLAG, DIST);
    } else if (c1 == c2) {
        Concentric(NodeXY(c1), SegmentOf(r1), SegmentOf(r2), FLAG, DIST);
    }
}

void COUNTWIDTHWALLSONNET(const int32_t& L, int32_t& CODE, int32_t& LA, int32_t& LB)
{
    CODE = 0;
    LA = L;
    LB = 0;
    const WallOnNet wall1 = WallByNet(L);
    if (wall1.rec.section <= 0) return;
    const FootingSeen f1 = FootingUnder(L, wall1);
    // Set before the search, so the early returns below leave the single wall's code with LA = L
    // and LB = 0.
    CODE = Code(Nearest10(wall1.w));
    if (!f1.footing) return;

    const std::optional<Partner> partner = PartnerOf(L);
    if (!partner) return;
    const WallOnNet wall2 = WallByNet(partner->record);
    const FootingSeen f2 = FootingUnder(partner->record, wall2);
    const float d = partner->dist;
    // The distance between the footing axes: with d = 1000, no offsets and widths 1200 and 1000,
    // 1000 is within 1100 and the pair is combined.
    const float gap = std::fabs(d + f2.e - f1.e);
    if (gap > (f1.b + f2.b) / 2) return;

    // The clear gap between the two walls' faces.
    const float e1 = static_cast<float>(wall1.rec.ecc);
    const float e2 = static_cast<float>(wall2.rec.ecc);
    const float g = std::fabs(d) - (wall1.w / 2 + e1) - (wall2.w / 2 - e2);
    // With both walls 240 wide, no ecc and d = 1000, g is 760 and the code is 24 * 100000 + 76 *
    // 100 + 24 = 2407624. The sums are 64-bit so that extreme values do not overflow before Code
    // limits them.
    const int64_t middle = 100 * Held(std::trunc(std::fabs(g) / 10.0f));
    // The leading width belongs to the wall on the left, seen along L, and LA names its record.
    if (d > 0) {
        CODE = Code(100000 * Nearest10(wall1.w) + middle + Nearest10(wall2.w));
        LB = partner->record;
    } else {
        CODE = Code(100000 * Nearest10(wall2.w) + middle + Nearest10(wall1.w));
        LA = partner->record;
        LB = L;
    }
}

void GETTJECPARALLELWALL(const int32_t* ENT, float& EC, const int32_t& SIGN)
{
    const HzEntity ent{ENT[0], ENT[1], ENT[2], ENT[3], ENT[4]};
    EC = 0.0f;
    if (ent.section <= 0) return;
    int32_t j = 0;
    const int32_t count = GETNETNUM();
    for (int32_t l = 1; l <= count && j == 0; ++l) {
        const NetLine r = NetRecord(l);
        if (r.node_i == ent.node1 && r.line == ent.line) j = l;
    }
    float we = 0.0f;
    if (j != 0) {
        const WallOnNet wall = WallByNet(j);
        if (wall.rec.section != 0) we = static_cast<float>(wall.rec.ecc);
    }
    // With SIGN = -1, ecc 30, wall ecc 20 and a section value of 10 the result is -30 + 20 - 10 =
    // -20.
    EC = static_cast<float>(SIGN) * static_cast<float>(ent.ecc) + we - static_cast<float>(IGETTJSECEC(ent.section));
}
