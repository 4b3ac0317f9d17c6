#include "model/plan/raft_drawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/ph.h"
#include "model/plan/bar3d_c.h"
#include "model/plan/drawer_frame.h"
#include "model/rafts/raft_records.h"
#include "model/rafts/raftpoly.h"
#include "shared/cdrawstate.h"

namespace {

constexpr int32_t kPoints = kOutlineCapacity;  // of an outline with its holes
constexpr int32_t kLayer = 101;
constexpr int32_t kColour = 14;
constexpr int32_t kSunkColour = 6;
constexpr float kLevelTolerance = 0.001f;  // mm

// The drawer's working storage.  The raft's buffer holds the reference point
// in slot 0, the outline from slot 1 and the holes' loops behind it; a loop
// table has room for a start after every point, so that no answer of the
// host's polygon operations can run past it.
struct RaftWork {
    std::array<float, kPoints + 2> x{}, y{};  // the profile, with the first vertex again after the outline
    std::array<float, kPoints> s{};
    std::array<float, kPoints> ox{}, oy{}, os{};  // another raft's outline, or the inner outline
    std::array<float, kPoints> wx{}, wy{};        // the widened copy of a sunk sub-raft's outline
    std::array<int32_t, kPoints + 1> starts{};    // loops of the merged outline
    std::array<int32_t, kPoints + 1> holes{};     // HST: where the outline and each hole end
    int32_t no = 0;                               // points of the outline

    float* XO() { return x.data() + 1; }
    float* YO() { return y.data() + 1; }
};

RaftWork& Work()
{
    static RaftWork w;
    return w;
}

void Say(const char* text) { PH_MSG(text, static_cast<int>(std::strlen(text))); }

// Raft records in use: the rafts and the slab bands after them.
int32_t Total() { return std::min(RaftCount() + BandCount(), model_limits::kRafts); }

// The raft whose sub-raft I is, 0 for none: the link -p names a raft of the
// records in use other than I itself.  Only the one link is followed, so
// links that run round in a circle end here too.
int32_t Parent(int32_t i)
{
    const RaftRecord* r = RaftAt(i);
    if (r == nullptr || r->link >= 0 || r->link == INT32_MIN) return 0;
    const int32_t p = -r->link;
    return p != i && p <= Total() ? p : 0;
}

// Whether J is a sub-raft of I.
bool SubRaftOf(int32_t j, int32_t i) { return j != i && Parent(j) == i; }

float Bottom(int32_t i) { return RaftSectionOf(i).bottom * 1000.0f; }

// ---- plan -------------------------------------------------------------------

void DrawOutline(const PlanRange& range, int32_t i)
{
    RaftWork& w = Work();
    int32_t n = 0;
    const int32_t style = 1;
    RAFTPOLY(i, n, w.ox.data(), w.oy.data(), w.os.data(), 0, 1);
    if (ViewMode() != kPlanView) return;
    PH_RAFTOUTLINE(n, w.ox.data(), w.oy.data(), w.os.data(), style);
    const int32_t p = Parent(i);
    if (p == 0 || !(Bottom(p) > Bottom(i))) return;
    RAFTPOLY_B(i, n, w.ox.data(), w.oy.data(), w.os.data(), 0, 1);
    SetPlanPen(range, kLayer, 3, kSunkColour, i);
    PH_RAFTOUTLINE(n, w.ox.data(), w.oy.data(), w.os.data(), style);
}

// ---- 3-D --------------------------------------------------------------------

// The loop of the merged outline with the largest measure becomes the
// outline, moved to the front; the earlier loop wins a tie.  A table the
// host left out of step with the buffer leaves no outline.
void KeepLargestLoop(int32_t nloops)
{
    RaftWork& w = Work();
    w.no = 0;
    if (nloops < 1 || nloops > kPoints || w.starts[0] < 1 || w.starts[static_cast<std::size_t>(nloops)] - 1 > kPoints)
        return;
    int32_t best = 0;
    float best_measure = 0.0f;
    for (int32_t k = 0; k < nloops; ++k) {
        const int32_t from = w.starts[static_cast<std::size_t>(k)];
        const int32_t n = w.starts[static_cast<std::size_t>(k) + 1] - from;
        if (n < 0 || from < 1) return;
        float a = 0.0f, b = 0.0f, c = 0.0f;
        PH_POLYMEASURE(n, w.XO() + from - 1, w.YO() + from - 1, a, b, c);
        if (k == 0 || a > best_measure) best = k, best_measure = a;
    }
    const int32_t from = w.starts[static_cast<std::size_t>(best)];
    w.no = w.starts[static_cast<std::size_t>(best) + 1] - from;
    std::copy_n(w.XO() + from - 1, w.no, w.XO());
    std::copy_n(w.YO() + from - 1, w.no, w.YO());
}

// The outline combined with the outline of each of I's sub-rafts by the
// host; the largest loop it leaves is kept.
void MergeSubRafts(int32_t i)
{
    RaftWork& w = Work();
    int32_t nloops = 1;
    w.starts[0] = 1;
    w.starts[1] = 1 + w.no;
    for (int32_t j = 1; j <= Total(); ++j) {
        if (!SubRaftOf(j, i)) continue;
        int32_t n = 0, r = 0;
        RAFTPOLY(j, n, w.ox.data(), w.oy.data(), w.os.data(), 1, 1);
        PH_RAFTPOLYOP(nloops, w.starts.data(), w.XO(), w.YO(), n, w.ox.data(), w.oy.data(), r);
    }
    KeepLargestLoop(nloops);
}

// The loop X, Y of NP points merged by the host with the parent's outline
// held in ox, oy (N points); the points of the first loop it leaves.
int32_t MergeWithParent(int32_t np, float* x, float* y, int32_t n)
{
    RaftWork& w = Work();
    int32_t nloops = 1, r = 0;
    w.starts[0] = 1;
    w.starts[1] = 1 + np;
    PH_MERGEHOLES(nloops, w.starts.data(), x, y, n, w.ox.data(), w.oy.data(), r);
    return std::clamp(w.starts[1] - w.starts[0], 0, kPoints);
}

void Extrude(float z0, float z1, int32_t style)
{
    RaftWork& w = Work();
    const int32_t n = w.no + 2;
    const int32_t k = 1;
    PH_EXTRUDE3D(n, w.x.data(), w.y.data(), w.x[0], w.y[0], z0, w.x[0], w.y[0], z1, k, style);
}

// A raft standing alone: its slab, or with a thinner edge its slab up to the
// edge thickness and the body sloping from the outline up to the inner
// outline at the full thickness.
void LoneRaft(int32_t i, const RaftSection& sec, float z0, float z1)
{
    RaftWork& w = Work();
    if (std::fabs(sec.thickness - sec.edge_thickness) <= kLevelTolerance) {
        Extrude(z0, z1, 32);
        return;
    }
    const float z2 = z0 + sec.edge_thickness;
    Extrude(z0, z2, 32);
    int32_t ni = 0;
    RAFTPOLY(i, ni, w.ox.data(), w.oy.data(), w.os.data(), 1, -300);
    const int32_t m = ((w.no + ni) * 3) / 2;
    const int32_t style = 32;
    PH_RAFTSOLID1(w.no, w.XO(), w.YO(), z2, ni, w.ox.data(), w.oy.data(), z1, m, style);
}

// A sub-raft: its slab; when it lies below its parent's bottom, also the
// side of its pit and the sloped side from its outline at its own bottom to
// the widened outline at the parent's.  Z1 becomes the parent's bottom then.
void SubRaft(const PlanRange& range, int32_t i, int32_t p, float z0, float& z1)
{
    RaftWork& w = Work();
    const float zp = Bottom(p);
    if (zp <= z0 + kLevelTolerance) {
        Extrude(z0, z1, 32);
        return;
    }
    SetPlanPen(range, kLayer, 3, kSunkColour, i);
    if (zp > z1) Extrude(z1, zp, 2);
    Extrude(z0, z1, 32);
    z1 = zp;
    RAFTPOLY_B(i, w.no, w.XO(), w.YO(), w.s.data(), 1, 1);
    w.no = std::clamp(w.no, 0, kPoints);
    int32_t nw = w.no;
    std::copy_n(w.XO(), nw, w.wx.data());
    std::copy_n(w.YO(), nw, w.wy.data());
    PH_OFFSETPOLY(nw, w.wx.data(), w.wy.data(), 0.001f, (zp - z0) * RaftAt(i)->slope);
    nw = std::clamp(nw, 0, kPoints);
    int32_t n = 0;
    RAFTPOLY(p, n, w.ox.data(), w.oy.data(), w.os.data(), 1, 1);
    w.no = MergeWithParent(w.no, w.XO(), w.YO(), n);
    nw = MergeWithParent(nw, w.wx.data(), w.wy.data(), n);
    const int32_t style = 12;
    PH_RAFTSOLID2(w.no, w.XO(), w.YO(), z0, nw, w.wx.data(), w.wy.data(), zp, style);
}

// The sub-rafts of I whose inner point lies in the outline, appended as
// holes; the number of holes.  A hole that would not fit the buffer is left
// out, with a message.
int32_t AppendHoles(int32_t i)
{
    RaftWork& w = Work();
    int32_t nholes = 0;
    w.holes[0] = w.no + 1;
    for (int32_t j = 1; j <= Total(); ++j) {
        if (!SubRaftOf(j, i)) continue;
        int32_t n = 0;
        RAFTPOLY(j, n, w.ox.data(), w.oy.data(), w.os.data(), 1, 1);
        float px = 0.0f, py = 0.0f;
        int32_t inside = 0;
        PH_RAFTSOLID3(n, w.ox.data(), w.oy.data(), px, py);
        PH_PTINPOLY(w.no, w.XO(), w.YO(), px, py, inside);
        if (inside == 0 || n < 1) continue;
        const int32_t end = w.holes[static_cast<std::size_t>(nholes)];
        if (end + n > kPoints + 1) {
            char text[96];
            std::snprintf(text, sizeof text, "筏板%d的洞口点数超过%d, 多余的洞口不画 \\", i, kPoints);
            Say(text);
            break;
        }
        std::copy_n(w.ox.data(), n, w.x.data() + end);
        std::copy_n(w.oy.data(), n, w.y.data() + end);
        ++nholes;
        w.holes[static_cast<std::size_t>(nholes)] = end + n;
    }
    return nholes;
}

void DrawSolid(const PlanRange& range, int32_t i)
{
    RaftWork& w = Work();
    const int32_t p = Parent(i);
    bool has_subs = false;
    for (int32_t j = 1; j <= Total() && !has_subs; ++j) has_subs = SubRaftOf(j, i);
    RAFTPOLY(i, w.no, w.XO(), w.YO(), w.s.data(), 1, 1);
    w.no = std::clamp(w.no, 0, kPoints);
    if (has_subs) MergeSubRafts(i);
    // An empty outline has no body.
    if (w.no < 1) return;
    w.x[0] = w.x[1];
    w.y[0] = w.y[1];
    w.x[static_cast<std::size_t>(w.no) + 1] = w.x[1];
    w.y[static_cast<std::size_t>(w.no) + 1] = w.y[1];
    const RaftSection sec = RaftSectionOf(i);
    const float z0 = sec.bottom * 1000.0f;
    float z1 = z0 + sec.thickness;
    if (!has_subs && p == 0) {
        LoneRaft(i, sec, z0, z1);
        return;
    }
    if (p != 0) SubRaft(range, i, p, z0, z1);
    const int32_t nholes = AppendHoles(i);
    const int32_t k = 1, flag = 32;
    BAR3D_C(nholes, w.holes.data(), w.x.data(), w.y.data(), w.x[0], w.y[0], z0, w.x[0], w.y[0], z1, k, flag);
}

}  // namespace

void DRW_RAFT(const int32_t& N)
{
    const PlanRange range = PlanRangeOf(N, Total());
    DrawEach(range, [&](int32_t i) {
        SetPlanPen(range, kLayer, 1, kColour, i);
        DrawOutline(range, i);
        if (ViewMode() == k3dView) DrawSolid(range, i);
    });
}

void ERASE_RAFT(const int32_t& N) { EraseBy(N, DRW_RAFT); }
