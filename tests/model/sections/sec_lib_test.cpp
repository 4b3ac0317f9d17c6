// The section library and its routine-callable entries: parametric sections,
// polygon sections found by id, the wall and beam tables and what components
// read of their sections.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/registry/forcallc_registry.h"
#include "model/registry/forcallc_sections.h"
#include "model/registry/hz_cmpnt.h"
#include "model/sections/poly_sec_store.h"
#include "model/sections/sec_lib.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/model_ctjbrick.h"

namespace {

// Section ids of this file's parametric sections, apart from other tests'.
constexpr int32_t kId = 501;
constexpr int32_t kOther = 502;

// Fixes wall code 24 and level -1.5 and leaves both end heights at 0, so a test states just the
// values that decide its shape. The argument given as 99 is not among those GETTJSECDATA hands
// back.
void MakeSection(int32_t id, int32_t type, int32_t b, int32_t h, int32_t h1 = 0, int32_t b1 = 0, int32_t zj = 0,
                 int32_t ec = 0)
{
    SETTJSECDATA(id, 24, type, b, h, h1, b1, -1.5f, ec, zj, 0, 0, 0, 99, 0, 0);
}

// Only the components and the brick record are put back after a test. The section library is not
// reset here, so tests overwrite their ids or zero a table before they count on its contents.
class SecLibTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        theHzCmpnts.RemoveAll();
        CTJBRICK = {};
    }
    PlotHost host_;
    // Declared after host_, so it is built after it and destroyed before it; the pointer it is
    // given stays valid throughout.
    ScopedHost scope_{&host_};
};

TEST_F(SecLibTest, ShapeValuesByType)
{
    // Almost every argument has its own value, so two swapped fields would show. The call takes
    // type, width, height, while the shape values run wall code, width, level, type, height.
    SETTJSECDATA(kId, 1200012, 4, 1200, 300, 800, 400, -1.5f, 20, 7, 8, 9, 10, 99, 200, 210);
    std::array<float, 15> wa{};
    GETTJSECWA(kId, wa.data());
    EXPECT_EQ(wa, (std::array<float, 15>{1200012, 1200, -1.5f, 4, 300, 7, 8, 800, 9, 10, 400, 20, 200, 210, 1}));

    // For type 2 the b1 argument, 6060, lands in wa[5], where type 4 had zj. The zj argument moves
    // to wa[6] as 1500 / 1000 = 1.5.
    SETTJSECDATA(kId, 24, 2, 1000, 300, 0, 6060, -1.5f, 0, 1500, 0, 0, 0, 99, 0, 0);
    GETTJSECWA(kId, wa.data());
    EXPECT_EQ(wa[5], 6060);
    EXPECT_FLOAT_EQ(wa[6], 1.5f);  // the ratio, given in thousandths

    // A type 6 height of 250 reads back as 150 in wa[4], while 180 is kept as given.
    for (const auto& [h, wa5] : {std::pair{250, 150.0f}, {180, 180.0f}}) {
        MakeSection(kId, 6, 600, h);
        GETTJSECWA(kId, wa.data());
        EXPECT_EQ(wa[4], wa5) << h;
    }
    // The array still holds the last section's values here, so the zeros must be written by the
    // call itself.
    GETTJSECWA(4242, wa.data());  // no such section
    EXPECT_EQ(wa, (std::array<float, 15>{}));
}

TEST_F(SecLibTest, FieldsBackThroughTheGetters)
{
    SETTJSECDATA(kId, 24, 7, 1600, 300, 11, 12, -2.25f, 13, 14, 15, 16, 17, 99, 18, 19);
    std::array<int32_t, 13> v{};
    float level = 0;
    // The level is a float and sits between v[5] and v[6], so it is read apart from the thirteen
    // integers.
    GETTJSECDATA(kId, v[0], v[1], v[2], v[3], v[4], v[5], level, v[6], v[7], v[8], v[9], v[10], v[11], v[12]);
    EXPECT_EQ(v, (std::array<int32_t, 13>{24, 7, 1600, 300, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(level, -2.25f);
    EXPECT_EQ(GetTjSecElv(kId), -2.25f);
    // Each setter changes one field of the stored section. The shape values read further down must
    // follow without another SETTJSECDATA.
    SETTJSECH(kId, 400);
    SETTJSECHENDL(kId, 150);
    SETTJSECHENDR(kId, 160);
    SETTJSECEC(kId, -30);
    SetTjSecBWall(kId, 37);
    EXPECT_EQ(IGETTJSECH(kId), 400);
    EXPECT_EQ(IGETTJSECHENDL(kId), 150);
    EXPECT_EQ(IGETTJSECHENDR(kId), 160);
    EXPECT_EQ(IGETTJSECEC(kId), -30);
    EXPECT_EQ(IGETTJSECBWALL(kId), 37);
    std::array<float, 15> wa{};
    GETTJSECWA(kId, wa.data());
    EXPECT_EQ(wa[0], 37);  // recomputed
    EXPECT_EQ(wa[4], 400);
    // The flag was 1 without ever being passed to SETTJSECDATA; it is the last shape value,
    // wa[14].
    SetTjSecFlag(kId, 0);
    GETTJSECWA(kId, wa.data());
    EXPECT_EQ(wa[14], 0);
    // Ids without a section read as 0 rather than failing, so a caller cannot tell a missing
    // section from one whose field is 0.
    for (const int32_t none : {0, 777, 10001})
        EXPECT_EQ(IGETTJSECB(none) + IGETTJSECH(none) + IGETTJSECKIND(none), 0) << none;
}

TEST_F(SecLibTest, TotalHeightByType)
{
    // For type 4 the total is h1, 800, and not the height of 600.
    MakeSection(kId, 4, 1200, 600, 800);
    EXPECT_EQ(theHzSecLib.FindSection(kId)->GetTotalHeight(), 800);
    MakeSection(kId, 6, 600, 150);  // three brick steps, 120, 60 and 120 high
    EXPECT_EQ(theHzSecLib.FindSection(kId)->GetTotalHeight(), 300);
    // The ratio 1500 / 1000 = 1.5 sets the steps 300 / 1.5 = 200 inside the edge, at 500 - 200 =
    // 300 from the middle. From there to the wall face at 120 are three steps of 60, which rise
    // 120 + 60 + 120 = 300 above the base.
    MakeSection(kId, 2, 1000, 300, 0, 0, 1500);  // base 300, steps to 600
    EXPECT_EQ(theHzSecLib.FindSection(kId)->GetTotalHeight(), 600);
    // Reads the type 2 section just made, as the id was overwritten twice. The rises cover the
    // steps alone and leave out the base of 300.
    const CTjSecParam::Profile& p = theHzSecLib.FindParam(kId)->GetProfile();
    EXPECT_EQ(p.left_rises, (std::vector<float>{120, 60, 120}));
    EXPECT_EQ(p.right_drops, (std::vector<float>{120, 60, 120}));
    EXPECT_EQ(p.right_widths, (std::vector<float>{60, 60, 60}));
    // The level is in metres and the height in millimetres: -1.5 + 600 / 1000 = -0.9.
    EXPECT_EQ(GetHzCmpntTopElv(1, kId), -1.5f + 0.6f);
}

// A section steps its brick part with its own brick code, whatever section
// was last prepared for its drawing.
TEST_F(SecLibTest, OwnBrickCodeWhateverWasPreparedLast)
{
    SETTJSECDATA(kId, 24, 6, 600, 150, 0, 6030, -1.0f, 0, 0, 0, 0, 0, 0, 0, 0);
    const float own = theHzSecLib.FindSection(kId)->GetTotalHeight();
    EXPECT_EQ(own, 150);  // courses of 30
    // The codes stand for a record left empty, one left by another section and a negative one,
    // which elsewhere doubles the steps.
    for (const float last : {0.0f, 6060.0f, -12060.0f}) {
        CTJBRICK.CODE = last;
        // The height does not change; the call has the shape worked out again while the foreign
        // code is in the record.
        SETTJSECH(kId, 150);
        EXPECT_EQ(theHzSecLib.FindSection(kId)->GetTotalHeight(), own) << last;
        TjOutline o;
        theHzSecLib.FindSection(kId)->GetBrickOutline(1, o);
        // The middle of the outline lies on its flat top, so this Y is the total height.
        EXPECT_EQ(o.Y(o.n / 2), 150) << last;
    }
}

TEST_F(SecLibTest, PolygonRangeIsNotParametric)
{
    // 999 is accepted and 1000 refused, so the parametric ids end at 999.
    MakeSection(999, 5, 800, 300);
    EXPECT_EQ(IGETTJSECKIND(999), 5);
    MakeSection(1000, 5, 800, 300);  // refused: it could never be found
    EXPECT_EQ(theHzSecLib.FindParam(1000), nullptr);
    EXPECT_EQ(IGETTJSECKIND(1000), 0);
    // Copying must refuse the same ids as setting, or a section could get in by that way.
    SETTJSECDATAEQUAL(1000, 999);
    EXPECT_EQ(theHzSecLib.FindParam(1000), nullptr);

    int32_t id = 1000;  // a polygon section under 1000 is found in the store
    ASSERT_TRUE(thePolySecStore.SetSection(id, 1, std::vector<int32_t>{2}, std::vector<int32_t>{2},
                                           std::vector<float>{0, 900}, std::vector<float>{0, 0}, "P"));
    // A polygon section reports kind -1, and its width is the extent of its x values, 900 - 0.
    EXPECT_EQ(IGETTJSECKIND(1000), -1);
    EXPECT_EQ(IGETTJSECB(1000), 900);
    EXPECT_EQ(IGETTJSECKIND(999), 5);
    std::array<float, 15> wa{};
    // Filled with 9 so that the zeros expected below can come only from the call.
    wa.fill(9);
    GETTJSECWA(1000, wa.data());
    EXPECT_EQ(wa, (std::array<float, 15>{}));
    SETTJSECH(1000, 5);  // nothing to set
}

TEST_F(SecLibTest, CopiesAndComparisons)
{
    SETTJSECDATA(kId, 24, 3, 1200, 400, 0, 6060, -1.0f, 0, 0, 0, 0, 0, 0, 250, 250);
    // The target comes first and the source second.
    SETTJSECDATAEQUAL(kOther, kId);
    int32_t flag = -1;
    TJSECDATAEQUALORNOT(kOther, kId, flag);
    EXPECT_EQ(flag, 1);
    // One differing field is enough to make two sections unequal.
    SETTJSECEC(kOther, 10);
    TJSECDATAEQUALORNOT(kOther, kId, flag);
    EXPECT_EQ(flag, 0);
    SETTJSECDATAEQUAL(kOther, kOther);  // nothing
    EXPECT_EQ(IGETTJSECEC(kOther), 10);
    SETTJSECDATAEQUAL(kOther, 4343);  // no such section: all zeros, flag 1
    EXPECT_EQ(IGETTJSECB(kOther), 0);
    EXPECT_EQ(theHzSecLib.FindSection(kOther)->GetFlag(), 1);
    // kOther now holds all zeros, yet it does not equal an id that has no section.
    TJSECDATAEQUALORNOT(kOther, 4343, flag);
    EXPECT_EQ(flag, 0);
}

TEST_F(SecLibTest, WallAndFullWallTables)
{
    // Taken first because earlier tests may have filled other positions. Positions 5 and 699 add
    // two; 700 is refused and adds none.
    const int32_t count = theHzSecLib.Walls().Count();
    SETWALSECDATA(5, 240.0f);
    EXPECT_EQ(WALL(5), 240.0f);
    SETWALSECDATA(699, 370.0f);
    EXPECT_EQ(WALL(699), 370.0f);
    SETWALSECDATA(700, 1.0f);  // outside: nothing
    EXPECT_EQ(WALL(700), 0.0f);
    EXPECT_EQ(WALL(-1), 0.0f);
    EXPECT_EQ(theHzSecLib.Walls().Count(), count + 2);
    SETFWALSECDATA(3, 300.5f);
    SETFWALLSECDATAEQUAL(4, 3);
    float t = 0;
    GETFWALSECDATA(4, t);
    EXPECT_EQ(t, 300.5f);
    EXPECT_EQ(FWA(4), 300.5f);
}

TEST_F(SecLibTest, BeamTablesAndTheirCounts)
{
    // The counts below are absolute, so the foundation and ground beam tables must start empty.
    SETHZCMPNTSECZERO();
    for (int32_t i = 1; i <= 5; ++i) SETFBEAMDATA(i, 800, 600, 400, 200, 100, -1.5f, 50);
    EXPECT_EQ(theHzSecLib.FBeams().Count(), 5);
    SETFBEAMSECDATAZERO(3);
    EXPECT_EQ(theHzSecLib.FBeams().Count(), 4);
    SETLBEAMDATA(1, 300, 500, 0, 0, -0.5f);
    SETLBEAMDATA(2, 300, 500, 0, 0, -0.5f);
    // Position 3 holds nothing, so zeroing it must not lower the count of 2.
    SETLBEAMSECDATAZERO(3);
    EXPECT_EQ(theHzSecLib.LBeams().Count(), 2);
    int32_t w = 0, h = 0, b = 0, e = 0, f = 0, off = 0, flag = -1;
    float level = 0;
    GETFBEAMDATA(3, w, h, b, e, f, level, off);
    EXPECT_EQ(w + h + b + e + f + off, 0);
    GETFBEAMDATA(2, w, h, b, e, f, level, off);
    EXPECT_EQ((std::array<int32_t, 6>{w, h, b, e, f, off}), (std::array<int32_t, 6>{800, 600, 400, 200, 100, 50}));
    FBEAMSECDATAEQUALORNOT(1, 2, flag);
    EXPECT_EQ(flag, 1);
    // Position 3 was zeroed above and differs from beam 1 until it is copied over again.
    FBEAMSECDATAEQUALORNOT(1, 3, flag);
    EXPECT_EQ(flag, 0);
    SETFBEAMSECDATAEQUAL(3, 1);
    FBEAMSECDATAEQUALORNOT(1, 3, flag);
    EXPECT_EQ(flag, 1);

    SETQBEAMDATA(4, 240, 300, 31416, 20810, -0.5f);
    SETQBEAMSECDATAEQUAL(5, 4);
    int32_t bars = 0, stirrups = 0, v3 = 0, v4 = 0;
    GETQBEAMDATA(5, w, h, bars, stirrups, level);
    EXPECT_EQ((std::array<int32_t, 4>{w, h, bars, stirrups}), (std::array<int32_t, 4>{240, 300, 31416, 20810}));
    EXPECT_EQ(level, -0.5f);
    GETLBEAMDATA(2, w, h, v3, v4, level);
    EXPECT_EQ(w, 300);
    LBEAMSECDATAEQUALORNOT(1, 2, flag);
    EXPECT_EQ(flag, 1);
    QBEAMSECDATAEQUALORNOT(4, 1, flag);
    EXPECT_EQ(flag, 0);
    // The reset below empties the foundation and ground beam tables but leaves the ring beams, so
    // their count must stay the same.
    const int32_t rings = theHzSecLib.QBeams().Count();
    SETHZCMPNTSECZERO();
    EXPECT_EQ(theHzSecLib.FBeams().Count(), 0);
    EXPECT_EQ(theHzSecLib.LBeams().Count(), 0);
    EXPECT_EQ(theHzSecLib.QBeams().Count(), rings);
    // Ring beams are cleared one position at a time. w still holds 300 from the ground beam, so
    // the 0 read next must have been written.
    SETQBEAMSECDATAZERO(5);
    GETQBEAMDATA(5, w, h, bars, stirrups, level);
    EXPECT_EQ(w, 0);
}

TEST_F(SecLibTest, WidthsHeightsAndTopLevelsOfComponents)
{
    MakeSection(kId, 3, 1200, 400);
    SETWALSECDATA(6, 240.9f);
    SETFWALSECDATA(6, 300.2f);
    SETFBEAMDATA(6, 1000, 600, 400, 0, 0, -1.5f, 0);
    SETLBEAMDATA(6, 250, 500, 0, 0, -0.3f);
    SETQBEAMDATA(6, 240, 300, 0, 0, -0.5f);
    struct Case { int32_t kind, section, width, height; float top; };
    // Widths are cut to whole numbers, 240.9 to 240. Kind 3 takes its width from the third value,
    // 400, and its top is -1.5 + 600 / 1000 = -0.9, while kinds 4 and 6 give their level as it is.
    // Kind 5 is 500 by 500 though no section was set for it, and kind 8 gives zeros.
    const Case cases[] = {
        {1, kId, 1200, 400, 0},  // top level checked below
        {2, 6, 240, 0, 0.0f},
        {3, 6, 400, 600, -0.9f},
        {4, 6, 250, 500, -0.3f},
        {5, 6, 500, 500, 0.0f},
        {6, 6, 240, 300, -0.5f},
        {7, 6, 300, 0, 0.0f},
        {8, 6, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(theHzSecLib.GetSecWidth(c.kind, c.section), c.width) << c.kind;
        EXPECT_EQ(theHzSecLib.GetSecHeight(c.kind, c.section), c.height) << c.kind;
        if (c.kind != 1) {
            EXPECT_FLOAT_EQ(GetHzCmpntTopElv(c.kind, c.section), c.top) << c.kind;
        }
        int32_t number = 0, count = 0, value = -1;
        ADDHZCOMPONENTDATA(c.kind, 1, 2, 1, 0, c.section, number, count);
        GETENTITYWORH(c.kind, 1, value);
        // Kinds 3, 4 and 6 answer with their height and the others up to 7 with their width. value
        // starts at -1, so the 0 for kind 8 must be written.
        const bool by_height = c.kind == 3 || c.kind == 4 || c.kind == 6;
        EXPECT_EQ(value, c.kind > 7 ? 0 : by_height ? c.height : c.width) << c.kind;
    }
    // The argument is the component's number, not its section id. The loop added one component of
    // kind 1, so number 2 gives 0.
    EXPECT_EQ(TJWIDTH(1), 1200.0f);
    EXPECT_EQ(TJWIDTH(2), 0.0f);
}

}  // namespace
