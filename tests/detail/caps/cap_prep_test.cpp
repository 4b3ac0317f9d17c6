// The cap working area laid out from cap-type rows: step sizes, setbacks,
// extents, the column and the bar codes, and the rows that do not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "detail/caps/cap_prep.h"
#include "detail/outline/cap_outline_rows.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/cdrawstate.h"
#include "shared/cproject.h"

namespace {

// The stand-in host answers the extents of polygonal steps.
class CapPrep : public CapRecords {
protected:
    PlotHost host_;
    ScopedHost scoped_{&host_};

    void SetUp() override
    {
        CapRecords::SetUp();
        CPROJECT = CPROJECT_t{};
        CDRAWSTATE = CDRAWSTATE_t{};
    }

    // A sized rectangular row of NS steps: sizes w, l and heights h per step,
    // the column offset, one pile in the centre, no grid.
    static std::vector<float> rect_row(const std::vector<float>& w, const std::vector<float>& l,
                                       const std::vector<float>& h, float colox = 0, float coloy = 0,
                                       float colsx = 400, float colsy = 400)
    {
        const int ns = static_cast<int>(w.size());
        std::vector<float> r(140, 0.0f);
        r[0] = 2;                      // shape
        r[1] = static_cast<float>(ns); // steps, sized form
        r[2] = 1500;                   // overall height
        r[3] = -2.5f;                  // underside level
        r[8] = 2012.15f;               // x bar code
        r[9] = 2014.2f;                // y bar code
        for (int j = 0; j < ns; ++j) {
            r[10 + j] = w[j];
            r[10 + ns + j] = l[j];
            r[10 + 2 * ns + j] = h[j];
        }
        const int k0 = 3 * ns;
        r[10 + k0] = colox;   // column 11+k0
        r[11 + k0] = coloy;
        r[12 + k0] = 1;
        r[13 + k0] = 1;       // one pile
        r[14 + k0] = 3;       // pile type
        r[15 + k0] = 0;       // NX
        r[16 + k0] = 0;       // NY
        r[17 + k0] = colsx;   // column 18+k0
        r[18 + k0] = colsy;
        r[19 + k0] = 15;      // rotation
        return r;
    }

    static std::vector<float> setl(int n) { return take(CPROJECT.SETL, n); }
    static std::vector<float> setr(int n) { return take(CPROJECT.SETR, n); }
    static std::vector<float> setb(int n) { return take(CPROJECT.SETB, n); }
    static std::vector<float> sett(int n) { return take(CPROJECT.SETT, n); }
    template <class L>
    static std::vector<float> take(const L& l, int n)
    {
        std::vector<float> v;
        for (int j = 1; j <= n; ++j) v.push_back(l.get(j));
        return v;
    }
    using V = std::vector<float>;
};

TEST_F(CapPrep, TwoStepRectangularCapWithCentredColumn)
{
    set_row(1, rect_row({3000, 1600}, {2000, 1200}, {600, 400}));
    ZCT_PREP(1, 0);
    EXPECT_EQ(CPROJECT.CTKIND, 2);
    EXPECT_EQ(CPROJECT.NSTEP, 2);
    EXPECT_EQ(setl(2), (V{700, 600}));
    EXPECT_EQ(setr(2), (V{700, 600}));
    EXPECT_EQ(setb(2), (V{400, 400}));
    EXPECT_EQ(sett(2), (V{400, 400}));
    EXPECT_EQ(CPROJECT.CTW1, 3000);
    EXPECT_EQ(CPROJECT.CTL1, 2000);
    EXPECT_EQ(take(CPROJECT.STEPW, 3), (V{3000, 1600, 400}));
    EXPECT_EQ(take(CPROJECT.STEPL, 3), (V{2000, 1200, 400}));
    EXPECT_EQ(take(CPROJECT.STEPH, 2), (V{600, 400}));
    EXPECT_EQ(CPROJECT.CTHSTEPS, 1000);
    EXPECT_EQ(CPROJECT.CTHTOT, 1500);
    EXPECT_EQ(CPROJECT.COLANG, 15);
    EXPECT_FLOAT_EQ(CPROJECT.BARCODEX, 2012.15f);
    EXPECT_FLOAT_EQ(CPROJECT.BARCODEY, 2014.2f);
    EXPECT_EQ(take(CDRAWSTATE.STXMAX, 2), (V{1500, 800}));
    EXPECT_EQ(take(CDRAWSTATE.STYMIN, 2), (V{-1000, -600}));
    EXPECT_EQ(CKFDAT.NPILE, 1);
    EXPECT_FLOAT_EQ(CKFDAT.CTBOTLEV, -2.5f);
}

struct ShiftCase {
    const char* name;
    float top_w, top_l, colox, coloy;
    std::vector<float> setl, setr, setb, sett;
};

class CapPrepShift : public CapPrep, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(CapPrepShift, UpperStepsMoveTowardsTheColumn)
{
    const ShiftCase& c = GetParam();
    set_row(1, rect_row({3000, c.top_w}, {2000, c.top_l}, {600, 400}, c.colox, c.coloy));
    ZCT_PREP(1, 0);
    EXPECT_EQ(setl(2), c.setl);
    EXPECT_EQ(setr(2), c.setr);
    EXPECT_EQ(setb(2), c.setb);
    EXPECT_EQ(sett(2), c.sett);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, CapPrepShift,
    ::testing::Values(
        // Both margins of the top step reach 600: both steps move by 50 * trunc(230 / 100).
        ShiftCase{"BothStepsInX", 1600, 1200, 230, 0, {800, 700}, {600, 500}, {400, 400}, {400, 400}},
        // A top step only 500 wider than the column: only the bottom step moves, by 230 rounded down to 200.
        ShiftCase{"NarrowTopStep", 900, 900, 230, 0, {1250, 250}, {850, 250}, {550, 250}, {550, 250}},
        // Only a y offset moves only the bottom step: 50 * trunc(180 / 50).
        ShiftCase{"OnlyY", 1600, 1200, 0, 180, {700, 600}, {700, 600}, {550, 400}, {250, 400}},
        // An offset of at most 1 mm moves nothing.
        ShiftCase{"WithinOneMillimetre", 1600, 1200, 1, -1, {700, 600}, {700, 600}, {400, 400}, {400, 400}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CapPrep, MissingColumnBecomesFourHundredSquare)
{
    set_row(1, rect_row({2000}, {2000}, {800}, 0, 0, 0, 0));
    ZCT_PREP(1, 0);
    EXPECT_EQ(CPROJECT.COLSX, 400);
    EXPECT_EQ(CPROJECT.COLSY, 400);
    EXPECT_EQ(CPROJECT.COLANG, 0);
    EXPECT_EQ(setl(1), (V{800}));
}

TEST_F(CapPrep, TriangleSwapsItsBarCodes)
{
    std::vector<float> r = rect_row({1800}, {0}, {900});
    r[0] = 3;
    set_row(1, r);
    ZCT_PREP(1, 0);
    EXPECT_FLOAT_EQ(CPROJECT.BARCODEX, 2014.2f);
    EXPECT_FLOAT_EQ(CPROJECT.BARCODEY, 2012.15f);
    // Sized triangle of side 1800 standing on its base: extents from its outline.
    EXPECT_NEAR(CDRAWSTATE.STXMIN.get(1), -900, 0.5);
    EXPECT_NEAR(CDRAWSTATE.STXMAX.get(1), 900, 0.5);
    EXPECT_NEAR(CPROJECT.STEPW.get(1), 1800, 0.5);
    EXPECT_NEAR(CPROJECT.STEPL.get(1), 1800 * 0.8660254, 0.5);
}

TEST_F(CapPrep, SocketCapHeightIsTheSumOfItsSteps)
{
    std::vector<float> r = rect_row({2400, 1200}, {2400, 1200}, {700, 500});
    r[0] = -2;
    r[4] = 450;
    set_row(1, r);
    ZCT_PREP(1, 0);
    EXPECT_EQ(CPROJECT.CTHTOT, 1200);
    EXPECT_EQ(CPROJECT.SOCKETD, 450);
}

TEST_F(CapPrep, RoundTwoStepCapTakesTheColumnAsLastExtent)
{
    // Listed form: shape 0, -2 steps, diameters 3000 and 1800, column 600 x 600 in columns 16+k0, 17+k0.
    std::vector<float> r(140, 0.0f);
    r[0] = 0;
    r[1] = -2;
    r[10] = 3000;
    r[11] = 1800;
    r[14] = 800;
    r[15] = 500;
    r[21] = 600;  // column 22 = 16 + k0
    r[22] = 600;
    set_row(1, r);
    ZCT_PREP(1, 0);
    EXPECT_EQ(setl(2), (V{600, 600}));
    EXPECT_EQ(setr(2), (V{600, 600}));
    EXPECT_EQ(take(CDRAWSTATE.STXMAX, 3), (V{1500, 900, 300}));
    EXPECT_EQ(take(CDRAWSTATE.STYMIN, 3), (V{-1500, -900, -300}));
    EXPECT_EQ(take(CPROJECT.STEPW, 3), (V{3000, 1800, 600}));
}

TEST_F(CapPrep, ListedHexagonTakesItsExtentsFromItsOutline)
{
    // Shape 6, one step in the listed form: k0 = 3, column offset in 14 and
    // 15, column sizes in 19 and 20, the six vertices from column 21.
    std::vector<float> r(140, 0.0f);
    r[0] = 6;
    r[1] = -1;
    r[12] = 900;    // step height, column 13
    r[13] = 100;    // COLOX
    r[18] = 600;    // COLSX
    r[19] = 400;    // COLSY
    const float vx[6] = {1000, 500, -500, -1000, -500, 500}, vy[6] = {0, 866, 866, 0, -866, -866};
    for (int m = 0; m < 6; ++m) {
        r[20 + 2 * m] = vx[m];
        r[21 + 2 * m] = vy[m];
    }
    set_row(1, r);
    ZCT_PREP(1, 0);
    EXPECT_EQ(take(CDRAWSTATE.STXMIN, 2), (V{-1000, -200}));
    EXPECT_EQ(take(CDRAWSTATE.STYMAX, 2), (V{866, 200}));
    EXPECT_EQ(take(CPROJECT.STEPW, 2), (V{2000, 600}));
    EXPECT_EQ(take(CPROJECT.STEPL, 2), (V{1732, 400}));
    EXPECT_EQ(setl(1), (V{800}));
    EXPECT_EQ(setr(1), (V{600}));
    EXPECT_EQ(setb(1), (V{666}));
    EXPECT_EQ(sett(1), (V{666}));
    EXPECT_EQ(CPROJECT.COLANG, 0);
    EXPECT_EQ(CPROJECT.CTHSTEPS, 900);
}

TEST_F(CapPrep, GivenPileKeepsTheCallersColumnAndHeights)
{
    set_row(1, rect_row({3000, 1600}, {2000, 1200}, {600, 400}, 230));
    CPROJECT.CTHTOT = 999;
    CPROJECT.STEPH.set(1, 500);
    CPROJECT.STEPH.set(2, 300);
    CPROJECT.COLSX = CPROJECT.COLSY = 500;
    CPROJECT.BARCODEX = 1;
    CPROJECT.BARCODEY = 2;
    ZCT_PREP(1, 7);
    EXPECT_EQ(CKFDAT.CTPILE, 7);
    EXPECT_EQ(CPROJECT.CTHTOT, 999);
    EXPECT_EQ(CPROJECT.CTHSTEPS, 800);
    EXPECT_EQ(CPROJECT.COLOX, 0);   // the caller's column, not the row's offset
    EXPECT_EQ(take(CPROJECT.STEPW, 3), (V{3000, 1600, 500}));
    EXPECT_EQ(CPROJECT.BARCODEX, 1);
    // A bar code of 0.0 takes both from the row.
    CPROJECT.BARCODEY = 0.0f;
    ZCT_PREP(1, 7);
    EXPECT_FLOAT_EQ(CPROJECT.BARCODEX, 2012.15f);
}

struct RefusedRow {
    const char* name;
    float shape, steps;
    int extra_piles;
    bool fits;
};

class CapPrepLimits : public CapPrep, public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(CapPrepLimits, RowsBeyondTheWorkingAreaAreNotLaidOut)
{
    const RefusedRow& c = GetParam();
    std::vector<float> r(140, 0.0f);
    r[0] = c.shape;
    r[1] = c.steps;
    const int ns = std::min(static_cast<int>(std::fabs(c.steps)), 6);
    for (int j = 0; j < ns; ++j) r[10 + j] = r[10 + ns + j] = 3000.0f - 300.0f * static_cast<float>(j);
    r[13 + 3 * ns] = static_cast<float>(1 + c.extra_piles);
    set_row(1, r);
    CPROJECT.NSTEP = -7;
    EXPECT_EQ(cap_row_fits(1), c.fits);
    ZCT_PREP(1, 0);
    if (c.fits) {
        EXPECT_EQ(CPROJECT.NSTEP, static_cast<int>(std::fabs(c.steps)));
    } else {
        EXPECT_EQ(CPROJECT.NSTEP, -7) << "the working area is left alone";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CapPrepLimits,
    ::testing::Values(RefusedRow{"FiveRectangularSteps", 2, 5, 0, true},
                      RefusedRow{"SixRectangularSteps", 2, 6, 0, false},
                      RefusedRow{"FourRoundSteps", 0, -4, 0, true},
                      RefusedRow{"FiveRoundSteps", 0, -5, 0, false},
                      RefusedRow{"FivePolygonSteps", 6, 5, 0, false},
                      RefusedRow{"ListedRectangleOfFiveSteps", 2, -5, 0, false},
                      RefusedRow{"PilesWithinTheTable", 2, 1, 50, true},
                      RefusedRow{"PilesBeyondColumn140", 2, 1, 60, false},
                      RefusedRow{"HugeStepCount", 2, 1.0e9f, 0, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
