/*
 * Resolves one raft edge into nodes, coordinates, arc centre and offset, and moves a segment or
 * arc end by such an offset. RaftEdgeOf does the lookup and GETRAFTCOORD unpacks its result into
 * arguments. The lookup also leaves the edge's grid-line record in CJAN, state that outlives the
 * call.
 */
#include "model/rafts/raft_coord.h"

#include <cmath>

#include "host/ph.h"
#include "model/registry/forcallc_net.h"
#include "model/registry/hz_cmpnt.h"
#include "model/sections/sec_lib.h"
#include "shared/model_cifbeam.h"
#include "shared/model_cjan.h"

namespace {

constexpr float kHalfPi = 1.5707964f;

// Arc centre node of grid line g, 0 for a straight line.
int32_t ArcCentre(int32_t g, int32_t node)
{
    int32_t centre = 0;
    int32_t v = 0;
    PH_NODENEIGHBORS(g, node, centre, v, CJAN.arc, CJAN.index);
    return centre;
}

// Offset of an edge from the foundation beam lying on its record: the beam's
// eccentricity plus half its width, the half width taking the edge value's
// sign; with no beam |sgn| with that sign.
float BeamOffset(const RaftEdge& edge, int32_t stored, int32_t sgn)
{
    const int32_t beams = CIFBEAM.count;
    for (int32_t b = 1; b <= beams && b <= theHzCmpnts.KindCount(kKindFBeam); ++b) {
        const HzEntity* e = theHzCmpnts.GetEntity(kKindFBeam, b);
        if (!e->SamePlace(edge.a1, edge.a2, edge.line)) continue;
        // The first beam on the same nodes and line decides. With width 400, eccentricity 50 and a
        // stored value of -300 the offset is 50 - 200 = -150; a stored 0 counts as positive.
        const float half = static_cast<float>(theHzSecLib.FBeams().Get(e->section).w) / 2.0f;
        return static_cast<float>(e->ecc) + (stored < 0 ? -half : half);
    }
    const float size = std::fabs(static_cast<float>(sgn));
    return stored < 0 ? -size : size;
}

}  // namespace

std::optional<RaftEdge> RaftEdgeOf(int32_t n, int32_t mode, int32_t k, int32_t sgn)
{
    const int32_t nv = RaftEdgeCount(n);
    if (k < 1 || k > nv) return std::nullopt;
    const RaftRecord& raft = *RaftAt(n);
    int32_t rec[3] = {0, 0, 0};
    GETNETDATA(raft.edge[k - 1], rec);
    // Written before the nodes are checked, so the current record changes even when a bad node
    // makes the function return nothing.
    CJAN.current[0] = rec[0];
    CJAN.current[1] = rec[1];
    CJAN.current[2] = rec[2];

    RaftEdge edge;
    edge.a1 = rec[0];
    edge.a2 = rec[1];
    edge.line = rec[2];
    const auto p1 = NodeAt(edge.a1);
    const auto p2 = NodeAt(edge.a2);
    if (!p1 || !p2) return std::nullopt;
    edge.p1 = *p1;
    edge.p2 = *p2;
    edge.centre = ArcCentre(edge.line, edge.a1);
    if (edge.IsArc()) {
        const auto c = NodeAt(edge.centre);
        if (!c) return std::nullopt;
        edge.c = *c;
    }
    edge.e1 = raft.offset[k - 1][0];
    const int32_t stored = raft.offset[k - 1][mode == 1 ? 0 : 1];
    // With sgn at 0 or above the stored value is used as it is; below 0 it lends just its sign to
    // the beam offset.
    edge.d = sgn >= 0 ? static_cast<float>(stored) : BeamOffset(edge, stored, sgn);
    return edge;
}

void GETRAFTCOORD(const int32_t& N, const int32_t& MODE, const int32_t& K, int32_t& A1, int32_t& A2, float& X1,
                  float& Y1, float& X2, float& Y2, int32_t& NB, float& D, const int32_t& SGN)
{
    const RaftEdge edge = RaftEdgeOf(N, MODE, K, SGN).value_or(RaftEdge{});
    A1 = edge.a1;
    A2 = edge.a2;
    X1 = edge.p1.x;
    Y1 = edge.p1.y;
    X2 = edge.p2.x;
    Y2 = edge.p2.y;
    NB = edge.centre;
    D = edge.d;
}

void QXPYN(const int32_t& K, const float& X1, const float& Y1, const float& X2, const float& Y2,
           const int32_t& NODE, const float& D, float& X, float& Y)
{
    // Only the last digit of K counts, so 2 and 12 both take the second end and other digits take
    // the first.
    const bool second = K % 10 == 2;
    X = second ? X2 : X1;
    Y = second ? Y2 : Y1;
    if (NODE == 0) {
        // A quarter turn anticlockwise from the direction of travel: from (0,0) to (10,0) with D =
        // 2 the first end moves to (0,2), and a negative D moves it to the right.
        const float a = std::atan2(Y2 - Y1, X2 - X1) + kHalfPi;
        X += D * std::cos(a);
        Y += D * std::sin(a);
        return;
    }
    const auto c = NodeAt(NODE);
    if (!c) return;
    // The radius comes from the first end for both ends, so they land on one circle even if their
    // distances from the centre differ slightly; a negative D shrinks it.
    const float r = std::hypot(X1 - c->x, Y1 - c->y);
    const float a = std::atan2(Y - c->y, X - c->x);
    X = c->x + (r + D) * std::cos(a);
    Y = c->y + (r + D) * std::sin(a);
}
