// The columns in plan and 3-D, and the six faces of DRAWTAI, call by call.
#include <cmath>
#include <string>
#include <vector>

#include "model/caps/forcallc_caps.h"
#include "model/plan/column_drawers.h"
#include "plan_draw_fixture.h"

namespace {

using Ops = std::vector<std::string>;

class ColumnDrawers : public PlanDrawFixture {
protected:
    void SetUp() override
    {
        PlanDrawFixture::SetUp();
        Node(1, 1000, 2000);
        Node(2, 0, 0);
        SizedSection(1, 600, 0);    // round, diameter 600
        SizedSection(2, 400, 600);  // rectangle
        Column(1, 1, 1);
        ColumnName(1, "C1\0", 3);
    }
};

TEST_F(ColumnDrawers, ARoundColumnIsADiscLabelledLeftOfItsCentre)
{
    DRW_CL(1);
    EXPECT_EQ(Drawn(), (Ops{"SETPEN", "DISC", "SETPEN", "TEXT", "FLUSHITEM"}));
    const auto pens = Of("SETPEN");
    EXPECT_EQ(pens[0].i(0), 31);
    EXPECT_EQ(pens[0].i(1), 1);
    EXPECT_EQ(pens[0].i(2), 1);
    EXPECT_EQ(pens[0].i(3), 6);
    EXPECT_EQ(pens[0].i(4), 1);
    EXPECT_EQ(pens[1].i(0), 32);
    const LoggedCall disc = Of("DISC")[0];
    EXPECT_FLOAT_EQ(disc.r(0), 1000.0f);
    EXPECT_FLOAT_EQ(disc.r(1), 2000.0f);
    EXPECT_FLOAT_EQ(disc.r(2), 300.0f);
    EXPECT_EQ(disc.i(3), 2);
    // 0.35 of the section width 600 to the left, angle 0; sizes height then
    // width, each times the scale.
    const LoggedCall t = Of("TEXT")[0];
    EXPECT_EQ(t.text(1), "C1");
    EXPECT_NEAR(t.r(3), 790.0, 0.01);
    EXPECT_NEAR(t.r(4), 2000.0, 0.01);
    EXPECT_FLOAT_EQ(t.r(5), 300.0f);
    EXPECT_FLOAT_EQ(t.r(6), 200.0f);
    EXPECT_EQ(t.i(7), 2);
    EXPECT_EQ(t.i(8), 3);
    EXPECT_FLOAT_EQ(t.r(9), 0.0f);
}

TEST_F(ColumnDrawers, APolygonalColumnIsLabelledBesideItsOwnNegativeYSide)
{
    // 400 x 600 turned by 30 degrees at the origin: the extents reach
    // 200 cos 30 + 300 sin 30 = 323.205 across and 200 sin 30 + 300 cos 30
    // = 359.808 up, half their diagonal is 483.656, moved towards -60 degrees.
    struct Case {
        int16_t angle;
        float label_angle;
    };
    for (const Case& c : {Case{30, 30.0f}, Case{120, -60.0f}, Case{-90, 90.0f}, Case{-120, 60.0f}}) {
        recorder_.clear();
        Column(2, 2, 2, c.angle);
        ColumnName(2, "Z2\0", 3);
        DRW_CL(2);
        EXPECT_EQ(Drawn(), (Ops{"SETPEN", "LINE", "LINE", "LINE", "LINE", "SETPEN", "TEXT", "FLUSHITEM"}))
            << c.angle;
        const LoggedCall t = Of("TEXT")[0];
        EXPECT_FLOAT_EQ(t.r(9), c.label_angle) << c.angle;
        if (c.angle == 30) {
            EXPECT_NEAR(t.r(3), 483.656 * 0.5, 0.05);
            EXPECT_NEAR(t.r(4), -483.656 * 0.866025, 0.05);
        }
    }
    // The sides run corner to corner and close on the first.
    const auto lines = Of("LINE");
    EXPECT_FLOAT_EQ(lines[3].r(2), lines[0].r(0));
    EXPECT_FLOAT_EQ(lines[3].r(3), lines[0].r(1));
}

TEST_F(ColumnDrawers, TheLabelIsTheNameBeforeItsNulThenSAndTheColumnValue)
{
    struct Case {
        const char* name;
        std::size_t n;
        int32_t v;
        const char* label;  // nullptr: no text
    };
    for (const Case& c : {Case{"ABC\0", 4, 3, "ABCS3"}, Case{"ABC\0", 4, 0, "ABC"}, Case{"ABCDEFGH", 8, 3, "S3"},
                          Case{"ABCDEFGH", 8, 0, nullptr}, Case{"ABC\0", 4, 123, "ABCS123"}}) {
        recorder_.clear();
        ColumnName(1, c.name, c.n);
        CS_KCL_STEL.value[0] = c.v;
        DRW_CL(1);
        const auto texts = Of("TEXT");
        // The label's pen is set whether or not there is a label.
        EXPECT_EQ(Of("SETPEN").size(), 2u);
        if (c.label == nullptr) {
            EXPECT_TRUE(texts.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_EQ(texts[0].text(1), c.label);
        EXPECT_EQ(texts[0].i(0), static_cast<long long>(std::string(c.label).size()));
    }
}

TEST_F(ColumnDrawers, ColumnsWithoutASectionOrAnOutlineDrawNothing)
{
    Column(2, 2, 0);
    DRW_CL(2);
    EXPECT_TRUE(recorder_.calls.empty());
    // A section of no known shape: no outline, the pen set and nothing more.
    *CRVGJ.record(3) = {7, 500, 500, {}};
    Column(2, 2, 3);
    DRW_CL(2);
    EXPECT_EQ(Drawn(), (Ops{"SETPEN"}));
    // A number outside the column table and the one without a magnitude.
    recorder_.clear();
    DRW_CL(99);
    DRW_CL(INT32_MIN);
    ERASE_CL(INT32_MIN);
    EXPECT_TRUE(recorder_.calls.empty());
}

TEST_F(ColumnDrawers, AllColumnsAreDrawnWithoutFlushingAndErasingRedrawsInColourZero)
{
    Column(2, 2, 2);
    CCOLWALLINEPOINT.column_flag[2] = 1;  // column 2 flagged: colour 14
    DRW_CL(0);
    EXPECT_EQ(PenColours(), (std::vector<long long>{6, 6, 14, 6}));
    EXPECT_TRUE(Of("FLUSHITEM").empty());

    recorder_.clear();
    ERASE_CL(0);
    EXPECT_EQ(Drawn(), (Ops{"REGENVIEW"}));

    recorder_.clear();
    ERASE_CL(2);
    EXPECT_EQ(PenColours(), (std::vector<long long>{0, 0}));
    EXPECT_EQ(Drawn().back(), "FLUSHITEM");
    recorder_.clear();
    DRW_CL(-1);
    EXPECT_EQ(PenColours(), (std::vector<long long>{0, 0}));
    recorder_.clear();
    ERASE_CL(-1);
    EXPECT_EQ(PenColours(), (std::vector<long long>{6, 6}));
}

TEST_F(ColumnDrawers, In3dAStubRisesFromTheBaseLevelToTheUpperLevel)
{
    CDRAWSTATE.VIEWMODE = 3;
    Column(2, 2, 2);
    Node(3, 5000, 0);
    Column(3, 3, 1);
    ColumnBases({-1500.0f, -1800.0f, 200.0f});
    DRW_CL(1);
    EXPECT_EQ(Drawn(), (Ops{"SETPEN", "CONE3D", "CONE3D", "FLUSHITEM"}));
    const auto cones = Of("CONE3D");
    const std::vector<double> body{1000, 2000, -1500, 300, 0, 360, 1500, 300};
    const std::vector<double> lid{1000, 2000, 0, 300, 0, 360, 0, 0};
    for (std::size_t k = 0; k < body.size(); ++k) {
        EXPECT_FLOAT_EQ(cones[0].r(k), body[k]) << k;
        EXPECT_FLOAT_EQ(cones[1].r(k), lid[k]) << k;
    }
    EXPECT_EQ(cones[0].i(8), 2);

    // The rectangle is swept up from its first corner: the reference point,
    // the four corners and the first corner again.
    recorder_.clear();
    DRW_CL(2);
    EXPECT_EQ(Drawn(), (Ops{"SETPEN", "SWEEP3D", "FLUSHITEM"}));
    const LoggedCall s = Of("SWEEP3D")[0];
    EXPECT_EQ(s.i(0), 6);
    const auto& px = s.array(1);
    ASSERT_EQ(px.size(), 6u);
    EXPECT_FLOAT_EQ(px[0], px[1]);
    EXPECT_FLOAT_EQ(px[5], px[1]);
    EXPECT_FLOAT_EQ(s.r(3), px[0]);
    EXPECT_FLOAT_EQ(s.r(5), -1800.0f);
    EXPECT_FLOAT_EQ(s.r(6), px[0]);
    EXPECT_FLOAT_EQ(s.r(8), 0.0f);
    EXPECT_EQ(s.i(9), 1);
    EXPECT_EQ(s.i(10), 32);

    // A base above the upper level: the pen, nothing drawn, no flush.
    recorder_.clear();
    DRW_CL(3);
    EXPECT_EQ(Drawn(), (Ops{"SETPEN"}));
    // A base at the upper level: a body of height 0.
    recorder_.clear();
    ColumnBases({0.0f});
    DRW_CL(1);
    EXPECT_FLOAT_EQ(Of("CONE3D")[0].r(6), 0.0f);
}

TEST_F(ColumnDrawers, AColumnOnAColumnCapStartsOnTheCapsTop)
{
    CDRAWSTATE.VIEWMODE = 3;
    ColumnBases({-1500.0f});
    int32_t key = 1;
    ADDCOLCAP(key, 1, ADDCAPTYPE(1200, 1200, 600, 300), -1500.0f);
    DRW_CL(1);
    const auto cones = Of("CONE3D");
    ASSERT_EQ(cones.size(), 2u);
    EXPECT_FLOAT_EQ(cones[0].r(2), -900.0f);
    EXPECT_FLOAT_EQ(cones[0].r(6), 900.0f);
    // Drawing them all finds the cap too.
    recorder_.clear();
    DRW_CL(0);
    EXPECT_FLOAT_EQ(Of("CONE3D")[0].r(2), -900.0f);
}

TEST_F(ColumnDrawers, ColumnsPastTheCapIndexStandOnNoCap)
{
    CDRAWSTATE.VIEWMODE = 3;
    Column(8500, 2, 1);
    std::vector<float> bases(8500, 0.0f);
    bases[8499] = -1200.0f;
    ColumnBases(bases);
    int32_t key = 2;
    ADDCOLCAP(key, 8500, ADDCAPTYPE(1200, 1200, 600, 300), -1500.0f);
    DRW_CL(8500);
    ASSERT_EQ(Of("CONE3D").size(), 2u);
    EXPECT_FLOAT_EQ(Of("CONE3D")[0].r(2), -1200.0f);
    recorder_.clear();
    DRW_CL(0);
    EXPECT_EQ(Of("CONE3D").size(), 4u);
}

TEST(Drawtai, SixFacesBottomTopThenTheSides)
{
    PlotHost plot;
    RecordingHost recorder(&plot);
    ScopedHost scope(&recorder);
    const float x[8] = {0, 10, 10, 0, 0, 10, 10, 0}, y[8] = {0, 0, 10, 10, 0, 0, 10, 10};
    const float z[8] = {0, 0, 0, 0, 5, 5, 5, 5};
    DRAWTAI(x, y, z, 2);
    const auto faces = recorder.of("FACE3D");
    ASSERT_EQ(faces.size(), 6u);
    const int order[6][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 4, 8, 5}, {2, 3, 7, 6}, {1, 2, 6, 5}, {3, 4, 8, 7}};
    for (int f = 0; f < 6; ++f) {
        EXPECT_EQ(faces[f].i(0), 4);
        EXPECT_EQ(faces[f].i(4), 2);
        for (int k = 0; k < 4; ++k) {
            const int p = order[f][k] - 1;
            EXPECT_FLOAT_EQ(faces[f].array(1)[k], x[p]) << f << " " << k;
            EXPECT_FLOAT_EQ(faces[f].array(2)[k], y[p]);
            EXPECT_FLOAT_EQ(faces[f].array(3)[k], z[p]);
        }
    }
}

}  // namespace
