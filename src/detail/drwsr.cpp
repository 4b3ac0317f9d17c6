// DRWSR, the one-detail dispatcher behind DRAWCTXT and DRAWPILEXT.
#include <cmath>
#include <cstdint>

#include "detail/caps/cap_general.h"
#include "detail/caps/cap_prep.h"
#include "detail/caps/cap_single_pile.h"
#include "detail/caps/cap_stepped_rect.h"
#include "detail/detail_dispatch.h"
#include "detail/entry_points.h"
#include "detail/piles/pile_detail.h"
#include "detail/piles/pile_lens.h"
#include "draw/dash_patterns.h"
#include "host/ph.h"
#include "rt/truth.h"
#include "shared/cdetailpara.h"
#include "shared/ckfdat.h"
#include "shared/cproject.h"

namespace {

using namespace detail_dispatch;

constexpr int32_t kPileDetailUnit = 19;
constexpr int32_t kSquarePile = 1;

// Results of the pile segment lengths; they keep their values from one
// single-pile detail to the next.
struct PileLengths {
    float height = 0.0f;
    int32_t segments = 0;
    float diameter = 0.0f;
};
// A square pile skips PILE_LENS, so DRW_PILEDT then receives the height left here by the last
// other pile, or 0.0 when there was none.
PileLengths pile_lengths;

// Cell (I, K) of the cap-type table for a column number computed from a
// record value; a column outside the table reads 0.
float cap_cell(int row, int64_t col)
{
    // The range test runs on the 64-bit column, before the cast to int could cut it down to a
    // valid-looking number.
    return col >= 1 && col <= CapTypeTable::cols() ? CKFDAT.CTP.get(row, static_cast<int>(col)) : 0.0f;
}

void draw_pile_detail(int row, int32_t usescale)
{
    // Only the remainder by 100 of column 1 selects the shape, so values 1 and 101 both count as a
    // square pile.
    const int32_t shape = rt::NINT(std::fmod(CKFDAT.PTP.get(row, 1), 100.0f));
    if (shape != kSquarePile) PILE_LENS(row, pile_lengths.height, pile_lengths.segments, pile_lengths.diameter);
    const float scale = detail_scale(usescale, CDETAILPARA.SCALEPT);
    PH_SETCOLOR(CDETAILPARA.DTCOLOR);
    DRW_PILEDT(row, scale, pile_lengths.height);
    if (usescale != 0) PH_CLOSEFILE(kPileDetailUnit);
}

void draw_cap_detail(int row, int32_t usescale)
{
    // Tested before the first write, so a refused row leaves CPROJECT and CKFDAT as they were.
    if (!cap_row_fits(row)) return;
    // These fields are shared with other drawing code; clearing them first keeps an earlier
    // position or angle from reaching ZCT_PREP and the drawers.
    CPROJECT.COLSY = CPROJECT.COLSX = CPROJECT.COLOX = CPROJECT.COLOY = CPROJECT.COLANG = 0.0f;
    ZCT_PREP(row, 0);
    const float scale = detail_scale(usescale, CDETAILPARA.SCALECT);
    TYPE_LINEZ(scale);
    PH_SETCOLOR(CDETAILPARA.DTCOLOR);
    CPROJECT.CTSCALE = scale;
    // NSTEP is read after ZCT_PREP has run. The pile count lies behind three columns per step, so
    // two steps put it in column 14 + 6 = 20. The 64-bit product cannot overflow for a large
    // NSTEP.
    CKFDAT.NPILE = rt::NINT(cap_cell(row, 14 + 3 * int64_t{CPROJECT.NSTEP}));
    switch (choose_cap_drawer(CKFDAT.NPILE, CPROJECT.NSTEP, CKFDAT.CTP.get(row, 1), CPROJECT.CTKIND,
                              CKFDAT.CTP.get(row, 2))) {
    case CapDrawer::SinglePileCap: DRW_ZCT1(row); break;
    case CapDrawer::SteppedRectangular: DRW_ZCT2(row); break;
    case CapDrawer::General: DRW_ZCTP(row); break;
    }
}

}  // namespace

extern "C" void DRWSR(const int32_t& /*IUNIT*/, const char* /*FNAME*/, int /*FNAME_len*/, const int32_t& NOCHECK,
                      const int32_t& IKIND, const int32_t& IDX, const int32_t& USESCALE)
{
    // Any kind other than 5 gets the cap count here, which does no harm because detail_row returns
    // 0 for kinds other than 5 and 6.
    const int32_t count = IKIND == kPileDetail ? CKFDAT.NPT : CKFDAT.NCT;
    const int row = detail_row(IKIND, IDX, NOCHECK, count);
    if (row == 0) return;
    if (IKIND == kPileDetail)
        draw_pile_detail(row, USESCALE);
    else
        draw_cap_detail(row, USESCALE);
}
