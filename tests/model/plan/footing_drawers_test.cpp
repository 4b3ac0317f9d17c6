// The isolated footings in plan and 3-D, their names and the kind names at
// the columns, call by call.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "model/plan/footing_drawers.h"
#include "model/topology/plan_records.h"
#include "plan_draw_fixture.h"
#include "support/recording_host.h"

namespace {

using Ops = std::vector<std::string>;

class FootingDrawing : public PlanDrawFixture {
protected:
    void SetUp() override
    {
        PlanDrawFixture::SetUp();
        Node(5, 3000, 4000);
    }
    // Type k at node 5: kind code, steps 2000 x 2000 and 1200 x 1200 of 300,
    // underside at -1.5 m.
    static void TwoSteps(int32_t k, int32_t kind)
    {
        FootingType(k, kind, {{2000, 2000}, {1200, 1200}});
        CDJLAYOUT.type[k].base = -1.5f;
        Footing(5, k);
    }
    // Corner k of a face, as (x, y, z).
    static std::array<double, 3> Corner(const LoggedCall& face, int k)
    {
        return {face.array(1)[k], face.array(2)[k], face.array(3)[k]};
    }
};

TEST_F(FootingDrawing, InPlanTheBaseOutlineAndTheNameAtTheCentre)
{
    TwoSteps(1, 2);
    std::memcpy(CDJLAYOUT.type_name[0], " J-1                ", 20);
    DRW_DJ(5);
    EXPECT_EQ(Drawn(), (Ops{"SETPEN", "FOOTOUTLINE", "LINE", "LINE", "LINE", "LINE", "SETPEN", "TEXT", "FLUSHITEM"}));
    const auto pens = Of("SETPEN");
    EXPECT_EQ(pens[0].i(0), 51);
    EXPECT_EQ(pens[0].i(3), 14);
    EXPECT_EQ(pens[0].i(4), 5);
    EXPECT_EQ(pens[1].i(0), 52);
    EXPECT_EQ(pens[1].i(3), 14);
    // Only step 1 shows in plan: 2000 x 2000 around the node.
    const auto lines = Of("LINE");
    EXPECT_FLOAT_EQ(lines[0].r(0), 2000.0f);
    EXPECT_FLOAT_EQ(lines[0].r(1), 3000.0f);
    EXPECT_FLOAT_EQ(lines[0].r(2), 4000.0f);
    EXPECT_FLOAT_EQ(lines[3].r(2), 2000.0f);
    EXPECT_FLOAT_EQ(lines[3].r(3), 3000.0f);
    const LoggedCall out = Of("FOOTOUTLINE")[0];
    EXPECT_EQ(out.i(0), 4);
    EXPECT_FLOAT_EQ(out.r(3), 3000.0f);
    EXPECT_FLOAT_EQ(out.r(4), 4000.0f);
    const LoggedCall t = Of("TEXT")[0];
    EXPECT_EQ(t.text(1), " J-1");
    EXPECT_EQ(t.i(0), 4);
    EXPECT_FLOAT_EQ(t.r(3), 3000.0f);
    EXPECT_FLOAT_EQ(t.r(4), 4000.0f);
    EXPECT_FLOAT_EQ(t.r(5), 300.0f);
    EXPECT_FLOAT_EQ(t.r(6), 200.0f);
    EXPECT_EQ(t.i(7), 1);
    EXPECT_EQ(t.i(8), 1);
    EXPECT_FLOAT_EQ(t.r(9), 0.0f);
}

TEST_F(FootingDrawing, ABlankNameShowsTheTypeNumberInFull)
{
    // Three digits are written out as well, not as a field of asterisks.
    for (const int32_t k : {7, 12, 123, 500}) {
        recorder_.clear();
        TwoSteps(k, 2);
        DRW_DJ(5);
        const auto texts = Of("TEXT");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text(1), std::to_string(k));
        EXPECT_EQ(texts[0].i(0), static_cast<long long>(std::to_string(k).size()));
    }
}

TEST_F(FootingDrawing, LinkedNodesTypesOutsideTheTableAndOtherViewsDrawNoFooting)
{
    Node(3, 0, 0);
    TwoSteps(1, 2);
    Footing(3, -5);  // node 3 lies under the footing of node 5
    DRW_DJ(3);
    EXPECT_TRUE(recorder_.calls.empty());
    DRW_DJ(0);
    EXPECT_EQ(Of("FOOTOUTLINE").size(), 1u);  // node 5 only
    EXPECT_TRUE(Of("FLUSHITEM").empty());
    recorder_.clear();
    Footing(3, 501);
    DRW_DJ(3);
    DRW_DJ(8001);
    DRW_DJ(INT32_MIN);
    EXPECT_TRUE(recorder_.calls.empty());
    // View mode 0: the pen is set and the element shown, nothing drawn.
    CDRAWSTATE.VIEWMODE = 0;
    DRW_DJ(5);
    EXPECT_EQ(Drawn(), (Ops{"SETPEN", "FLUSHITEM"}));
}

TEST_F(FootingDrawing, ErasingRedrawsInColourZeroAndErasingAllRegeneratesTheView)
{
    TwoSteps(1, 2);
    ERASE_DJ(0);
    EXPECT_EQ(Drawn(), (Ops{"REGENVIEW"}));
    recorder_.clear();
    ERASE_DJ(5);
    EXPECT_EQ(PenColours(), (std::vector<long long>{0, 0}));
    EXPECT_EQ(Drawn().back(), "FLUSHITEM");
    recorder_.clear();
    ERASE_DJ(-5);
    EXPECT_EQ(PenColours(), (std::vector<long long>{14, 14}));
}

TEST_F(FootingDrawing, AStepped3dFootingIsTwoBoxesStandingOnEachOther)
{
    CDRAWSTATE.VIEWMODE = 3;
    TwoSteps(1, 2);
    DRW_DJ(5);
    const auto faces = Of("FACE3D");
    ASSERT_EQ(faces.size(), 12u);
    EXPECT_TRUE(Of("TEXT").empty());
    // Box 1: 2000 x 2000 from -1500 to -1200; box 2: 1200 x 1200 from -1200 to -900.
    EXPECT_EQ(Corner(faces[0], 0), (std::array<double, 3>{2000, 3000, -1500}));
    EXPECT_EQ(Corner(faces[1], 2), (std::array<double, 3>{4000, 5000, -1200}));
    EXPECT_EQ(Corner(faces[6], 0), (std::array<double, 3>{2400, 3400, -1200}));
    EXPECT_EQ(Corner(faces[7], 2), (std::array<double, 3>{3600, 4600, -900}));
    EXPECT_EQ(Drawn().back(), "FLUSHITEM");
}

TEST_F(FootingDrawing, ACone3dFootingIsABaseBoxAndAFrustumToTheTopStep)
{
    CDRAWSTATE.VIEWMODE = 3;
    TwoSteps(1, 0);
    DRW_DJ(5);
    const auto faces = Of("FACE3D");
    ASSERT_EQ(faces.size(), 12u);
    EXPECT_EQ(Corner(faces[1], 0), (std::array<double, 3>{2000, 3000, -1200}));
    // The frustum: the 2000 outline at -1200 below, the 1200 outline at -900 above.
    EXPECT_EQ(Corner(faces[6], 0), (std::array<double, 3>{2000, 3000, -1200}));
    EXPECT_EQ(Corner(faces[7], 0), (std::array<double, 3>{2400, 3400, -900}));
    EXPECT_EQ(Corner(faces[8], 2), (std::array<double, 3>{2400, 4600, -900}));  // side (1, 4, 8, 5)
}

TEST(Djkindchar, NamesTheKindCodesAndLeavesOthersAlone)
{
    const std::vector<std::pair<int32_t, std::u8string>> names{
        {0, u8"锥形现浇"}, {1, u8"锥形预制"}, {2, u8"阶形现浇"}, {3, u8"阶形预制"}, {4, u8"锥形短柱"},
        {5, u8"锥形高杯"}, {6, u8"阶形短柱"}, {7, u8"阶形高杯"}, {100, u8"桩基承台"}};
    for (const auto& [code, name] : names) {
        char field[20];
        std::memset(field, 'x', sizeof field);
        int32_t nch = -1;
        DJKINDCHAR(code, field, sizeof field, nch);
        EXPECT_EQ(nch, 8) << code;
        EXPECT_EQ(gbk_to_utf8(field, 8), utf8(name.c_str())) << code;
        EXPECT_EQ(std::string(field + 8, 12), std::string(12, ' '));
    }
    char field[12] = {'A', 'B', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    int32_t nch = -1;
    DJKINDCHAR(8, field, sizeof field, nch);
    EXPECT_EQ(std::string(field, 2), "AB");
    EXPECT_EQ(nch, 2);
    // A field shorter than a name takes what fits.
    char small[4];
    DJKINDCHAR(100, small, sizeof small, nch);
    EXPECT_EQ(nch, 4);
}

TEST_F(FootingDrawing, KindNamesStandAtEveryColumnNodeAndAKindWithoutANameShowsNothing)
{
    Node(1, 0, 0);
    Node(2, 6000, 0);
    Node(3, 9000, 0);
    SetNodeColumn(1, 1);
    SetNodeColumn(2, 2);
    CDJKIND.kind[0] = 100;
    CDJKIND.kind[1] = 9;  // no name: nothing, not the name written before
    CDJKIND.kind[4] = 2;  // node 5 has no column
    DRW_DJKIND(0);
    EXPECT_EQ(Drawn(), (Ops{"KINDTEXTBEGIN", "SETPEN", "HZTEXT", "SETPEN"}));
    const LoggedCall t = Of("HZTEXT")[0];
    // The name's 8 bytes in the routine's 80-byte field of blanks.
    EXPECT_EQ(t.text(1), utf8(u8"桩基承台") + std::string(72, ' '));
    EXPECT_EQ(t.i(0), 8);
    EXPECT_FLOAT_EQ(t.r(3), 0.0f);
    EXPECT_FLOAT_EQ(t.r(5), 300.0f);
    EXPECT_FLOAT_EQ(t.r(6), 200.0f);
    EXPECT_EQ(t.i(7), 1);
    EXPECT_EQ(t.i(8), 3);
    const LoggedCall pen = Of("SETPEN")[0];
    EXPECT_EQ(pen.i(0), 91);
    EXPECT_EQ(pen.i(3), 15);
    EXPECT_EQ(pen.i(4), 1);
    // Nodes past the tables.
    recorder_.clear();
    DRW_DJKIND(8000);
    DRW_DJKIND(9000);
    EXPECT_EQ(Drawn(), (Ops{"KINDTEXTBEGIN", "KINDTEXTBEGIN"}));
    // One node, in 3-D too, erased.
    recorder_.clear();
    CDRAWSTATE.VIEWMODE = 3;
    DRW_DJKIND(-1);
    EXPECT_EQ(Drawn(), (Ops{"KINDTEXTBEGIN", "SETPEN", "HZTEXT", "FLUSHITEM"}));
    EXPECT_EQ(PenColours(), (std::vector<long long>{0}));
}

}  // namespace
