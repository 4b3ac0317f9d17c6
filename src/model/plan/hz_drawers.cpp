/*
 * Seven component kinds share one drawing loop and differ only in the record their count comes
 * from and in a kind-and-pen set. For each element the loop sets the pen, then lets DRWCMPNT draw
 * it.
 */
#include "model/plan/hz_drawers.h"

#include "host/kf_records.h"
#include "model/common/hz_entity.h"
#include "model/components/forcallc_cmpnt.h"
#include "model/plan/drawer_frame.h"
#include "model/topology/plan_records.h"
#include "shared/model_cdjlayout.h"
#include "shared/model_cifbeam.h"
#include "shared/model_cislabband.h"
#include "shared/model_limits.h"

namespace {

// The kind handed to DRWCMPNT and the pen its elements are drawn with.
struct KindPen {
    int32_t kind;
    int32_t layer;
    int32_t ltype;
    int32_t colour;
};

// A count read from a record; one outside the grid-line records' table reads
// as none, since every component lies on grid-line records.
int32_t Placed(int32_t count) { return CheckedCount(count, model_limits::kNetRecords); }

void DrawKind(int32_t n, int32_t count, const KindPen& pen)
{
    // The checked count also serves as the limit for a single element, so a number above it gives
    // an empty range.
    const PlanRange range = PlanRangeOf(n, Placed(count));
    DrawEach(range, [&](int32_t i) {
        // The pen is set anew for each element because its tag is the element's number, and it
        // must precede the drawing call.
        SetPlanPen(range, pen.layer, pen.ltype, pen.colour, i);
        DRWCMPNT(pen.kind, i);
    });
}

}  // namespace

// With ntj = 5, N = -3 gives the range 3..3 with erase set: pen layer 61, colour 0 instead of 10,
// tag 3, then one flush.
void DRW_TJ(const int32_t& N) { DrawKind(N, CDJLAYOUT.ntj, {kKindTj, 61, 1, 10}); }
void DRW_FBEAM(const int32_t& N) { DrawKind(N, CIFBEAM.count, {kKindFBeam, 111, 1, 11}); }
void DRW_SLABBAND(const int32_t& N) { DrawKind(N, CISLABBAND.count, {kKindSlabBand, 121, 3, 15}); }
void DRW_QL(const int32_t& N) { DrawKind(N, CIDJQL.ring_beams, {kKindQBeam, 73, 1, 5}); }
void DRW_WA(const int32_t& N) { DrawKind(N, CRVGJBZ.wall_count, {kKindWall, 41, 1, 2}); }
void DRW_FWA(const int32_t& N) { DrawKind(N, CFULLWALL.placed, {kKindFWall, 43, 1, 7}); }
void DRW_DL(const int32_t& N) { DrawKind(N, CIDJQL.ground_beams, {kKindLBeam, 71, 1, 3}); }

void ERASE_TJ(const int32_t& N) { EraseBy(N, DRW_TJ); }
void ERASE_FBEAM(const int32_t& N) { EraseBy(N, DRW_FBEAM); }
void ERASE_SLABBAND(const int32_t& N) { EraseBy(N, DRW_SLABBAND); }
void ERASE_QL(const int32_t& N) { EraseBy(N, DRW_QL); }
void ERASE_WA(const int32_t& N) { EraseBy(N, DRW_WA); }
void ERASE_FWA(const int32_t& N) { EraseBy(N, DRW_FWA); }
void ERASE_DL(const int32_t& N) { EraseBy(N, DRW_DL); }
