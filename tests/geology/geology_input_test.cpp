// DZZL through the stand-in host's script: the proposed file, the mesh moved
// (with the cursor followed) and turned, Esc at each step, and an input that
// ends when the script runs out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "geology/dzzl.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "plothost/script.h"
#include "rt/text_field.h"
#include "shared/cdzdata.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"

namespace {

// Boreholes at (0,0), (10,0), (10,8) and (0,8) m, two elements given
// clockwise, one layer.
const char* const kSite =
    "4 2 1 0.0\n"
    "1 1 3 2\n"
    "2 1 4 3\n"
    "4\n"
    "1 0.0 0.0 0.0 -1.0\n"
    "1 -5.0 8000 19 0.5 20 10\n"
    "2 10.0 0.0 0.0 -1.0\n"
    "1 -6.0 8000 19 0.5 20 10\n"
    "3 10.0 8.0 0.0 -1.0\n"
    "1 -7.0 8000 19 0.5 20 10\n"
    "4 0.0 8.0 0.0 -1.0\n"
    "1 -8.0 8000 19 0.5 20 10\n";

class GeologyInput : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        std::memset(&CDZDATA, 0, sizeof CDZDATA);
        std::memset(&CDZPROP, 0, sizeof CDZPROP);
        std::memset(&CDZFILE, 0, sizeof CDZFILE);
        rt::set_field(CDZFILE.DZNAME, "");
        PlotHostOptions options;
        options.work_dir = dir_;
        plot = std::make_unique<PlotHost>(options);
        host = std::make_unique<RecordingHost>(plot.get());
        installed = std::make_unique<ScopedHost>(host.get());
    }
    void TearDown() override
    {
        installed.reset();
        TempFolderTest::TearDown();
    }

    void run(std::initializer_list<const char*> answers)
    {
        for (const char* a : answers) plot->script().push(a);
        DZZL();
    }

    // F.DZ in the work folder, proposed as the file loaded last (the name
    // proposed is kept from one input to the next otherwise).
    void propose_site()
    {
        put_file("F.DZ", kSite);
        const std::string name = path("F.DZ");
        ASSERT_LE(name.size(), 40u) << "the temporary folder's name is too long for these cases";
        CDZFILE.LOADED = 1;
        rt::set_field(CDZFILE.DZNAME, name);
    }

    std::vector<std::string> prompts() const
    {
        std::vector<std::string> out;
        for (const LoggedCall& c : host->of("PROMPT")) out.emplace_back(rt::trim_trailing(c.text(0)));
        return out;
    }

    void expect_placed(int b, float x, float y) const
    {
        EXPECT_NEAR(CDZDATA.X[b - 1], x, 0.01f) << "borehole " << b;
        EXPECT_NEAR(CDZDATA.Y[b - 1], y, 0.01f) << "borehole " << b;
    }

    std::unique_ptr<PlotHost> plot;
    std::unique_ptr<RecordingHost> host;
    std::unique_ptr<ScopedHost> installed;
};

TEST_F(GeologyInput, ReadsTheProposedFileAndLeavesByTheMenu)
{
    // Loaded with no name: the work folder's F.DZ is proposed.
    put_file("F.DZ", kSite);
    CDZFILE.LOADED = 1;
    run({"menu 1"});
    EXPECT_EQ(CDZFILE.LOADED, 1);
    const std::string name = path("F.DZ");
    EXPECT_EQ(rt::field_text(CDZFILE.DZNAME), name.substr(0, 40));
    EXPECT_EQ(CDZDATA.NP, 4);
    expect_placed(3, 10000.0f, 8000.0f);
    // Begun and ended with the host, the switches saved and restored, the
    // mesh erased and its layer deleted.
    const std::vector<std::string> names = host->names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(host->of("GRIDEDIT").front().i(0), 1);
    EXPECT_EQ(host->of("GRIDEDIT").back().i(0), 0);
    EXPECT_EQ(names.back(), "REGENVIEW");
    EXPECT_EQ(host->of("DELLAYER").back().i(0), 44);
    const auto pens = host->of("SETPEN");
    ASSERT_FALSE(pens.empty());
    EXPECT_EQ(pens.back().i(3), 0);  // erased
    EXPECT_EQ(pens.front().i(0), 44);
    EXPECT_EQ(pens.front().i(3), 12);
    EXPECT_EQ(host->of("MENU").front().text(1).substr(0, 3), utf8(u8"退"));
    EXPECT_EQ(prompts().front(), utf8(u8"平移和旋转地质网格平面图 \\"));
}

TEST_F(GeologyInput, MoveFollowsTheCursorAndTurnReplacesTheAngle)
{
    propose_site();
    // Move from (0,0) over (1000,500) to (5000,3000); turn by 30 about
    // (5000,3000), then by 90 about the same point; leave.
    run({"menu 2", "point 0 0", "track 1000 500", "point 5000 3000", "menu 3", "point 5000 3000", "real 30",
         "menu 3", "point 5000 3000", "real 90", "menu 1"});
    EXPECT_FLOAT_EQ(CDZFILE.DZX0, -5000.0f);
    EXPECT_FLOAT_EQ(CDZFILE.DZY0, -3000.0f);
    EXPECT_FLOAT_EQ(CDZFILE.DZXC, 5000.0f);
    EXPECT_FLOAT_EQ(CDZFILE.DZYC, 3000.0f);
    EXPECT_FLOAT_EQ(CDZFILE.DZANG, 90.0f);
    // Read at (x, y), shifted to (x + 5000, y + 3000) and turned by 90
    // about (5000, 3000): (5000 - y, 3000 + x).
    expect_placed(1, 5000.0f, 3000.0f);
    expect_placed(2, 5000.0f, 13000.0f);
    expect_placed(3, -3000.0f, 13000.0f);
    // The pick that followed the cursor was asked with key 2 and drawn in
    // exclusive-or mode.
    const auto picks = host->of("GETPOINT2");
    ASSERT_GE(picks.size(), 3u);
    EXPECT_EQ(picks[1].i(5), 2);
    EXPECT_EQ(picks[1].r(1), 0.0);   // the rubber line from the base point
    EXPECT_EQ(picks[2].r(1), 1000.0);  // then from the cursor's last place
    EXPECT_EQ(host->of("XORMODE")[1].i(0), 1);
}

TEST_F(GeologyInput, EscDuringAMovePutsThePlacementBack)
{
    propose_site();
    CDZFILE.DZXC = 100.0f;
    CDZFILE.DZY0 = 200.0f;
    run({"menu 2", "point 0 0", "track 4000 4000", "esc", "menu 1"});
    EXPECT_EQ(CDZFILE.DZXC, 100.0f);
    EXPECT_EQ(CDZFILE.DZYC, 0.0f);
    EXPECT_EQ(CDZFILE.DZX0, 0.0f);
    EXPECT_EQ(CDZFILE.DZY0, 200.0f);
    expect_placed(2, 10000.0f, -200.0f);
}

TEST_F(GeologyInput, EscAtTheCentreOrTheAngleLeavesTheTurnAsItWas)
{
    propose_site();
    CDZFILE.DZANG = 15.0f;
    run({"menu 3", "esc", "menu 3", "point 1000 1000", "esc", "menu 1"});
    EXPECT_EQ(CDZFILE.DZANG, 15.0f);
    EXPECT_EQ(CDZFILE.DZXC, 0.0f);
    // The help item shows help topic 0 and comes back to the menu.
    run({"menu 4", "menu 1"});
    ASSERT_EQ(host->of("HELP").size(), 1u);
    EXPECT_EQ(host->of("HELP")[0].i(0), 0);
}

TEST_F(GeologyInput, InputEndsWhenTheScriptRunsOut)
{
    // With no answer left the menu answers Esc, which leaves the input.
    propose_site();
    run({"menu 2", "point 0 0"});
    EXPECT_EQ(CDZFILE.LOADED, 1);
    EXPECT_EQ(host->names().back(), "REGENVIEW");
    EXPECT_EQ(host->of("GRIDEDIT").back().i(0), 0);
}

TEST_F(GeologyInput, MissingFileIsReportedOnceAndTheInputEnds)
{
    // The file dialog cannot change the name, so the missing name it hands
    // back again ends the input instead of asking for ever.
    rt::set_field(CDZFILE.DZNAME, "old.dz");
    run({});
    EXPECT_EQ(prompts(), std::vector<std::string>{utf8(u8"没有以上地质资料数据文件,请重新输入 \\")});
    EXPECT_EQ(rt::field_text(CDZFILE.DZNAME), "");
    EXPECT_EQ(CDZFILE.LOADED, 0);
    EXPECT_TRUE(host->of("MENU").empty());
    EXPECT_EQ(host->names().back(), "REGENVIEW");
}

} // namespace
