// The sheet frame and its title block: sheet sizes, the borders, the title
// block from the template BTL.txt and from the block BTL.T through the
// host's block operations, and the integer text.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "draw/sheet_frame.h"
#include "draw/title_block.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"
#include "system/system.h"

namespace {

struct SizeCase {
    float sheet, f;
    float w, h, m, f_after;
};

class PaperSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PaperSize, SizesOfTheSheet)
{
    const SizeCase& c = GetParam();
    float w = -1, h = -1, m = -1, f = c.f;
    int32_t z = -1;
    PAPERSIZE(c.sheet, w, h, m, z, f);
    EXPECT_FLOAT_EQ(w, c.w);
    EXPECT_FLOAT_EQ(h, c.h);
    EXPECT_FLOAT_EQ(m, c.m);
    EXPECT_FLOAT_EQ(f, c.f_after);
    EXPECT_EQ(z, 0);
}

INSTANTIATE_TEST_SUITE_P(Sheets, PaperSize,
                         ::testing::Values(SizeCase{0, 0.5f, 1154, 821, 10, 0.5f},       // A0 is not lengthened
                                           SizeCase{1.5f, 0, 1209, 574, 10, 0},          // W x 1.5
                                           SizeCase{3, 1.5f, 390, 430.5f, 5, 0.5f},      // F reduced, H x 1.5
                                           SizeCase{2.05f, 0, 559, 400, 10, 0},          // near 2: no fraction
                                           SizeCase{2, 2.0f, 559, 800, 10, 1.0f},        // 2.0 becomes 1.0
                                           SizeCase{3, 1.25f, 390, 358.75f, 5, 0.25f}));

TEST(PaperSizeOutside, OtherSheetsSetNoSizes)
{
    float w = -1, h = -1, m = -1, f = 0;
    int32_t z = -1;
    PAPERSIZE(4.0f, w, h, m, z, f);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(h, -1);
    EXPECT_EQ(m, -1);
}

struct IntCase {
    int32_t n;
    int field;
    std::string text;
    int32_t len;
};

class IntegerToText : public ::testing::TestWithParam<IntCase> {};

// Every number is written with its sign and its length always set; one
// longer than the field fills it with asterisks.
TEST_P(IntegerToText, WritesTheNumberAndItsLength)
{
    const IntCase& c = GetParam();
    char text[16];
    std::memset(text, 'x', sizeof text);
    int32_t len = -7;
    ITOTXT(c.n, text, c.field, len);
    EXPECT_EQ(len, c.len);
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(c.field)), c.text);
    EXPECT_EQ(text[c.field], 'x');  // nothing past the field
}

INSTANTIATE_TEST_SUITE_P(Numbers, IntegerToText,
                         ::testing::Values(IntCase{42, 7, "42     ", 2}, IntCase{0, 7, "0      ", 1},
                                           IntCase{-5, 7, "-5     ", 2}, IntCase{999999, 7, "999999 ", 6},
                                           IntCase{1000000, 7, "1000000", 7}, IntCase{-999999, 7, "-999999", 7},
                                           IntCase{12345678, 7, "*******", 7},
                                           IntCase{-2147483647 - 1, 11, "-2147483648", 11}));

// Each test in a folder of its own as the current folder, the recorder over
// the stand-in host, whose configuration folder is the test's folder unless
// a test installs another.
class SheetFrame : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        previous_ = sys::current_folder();
        std::filesystem::current_path(dir_);
        UsePlotHost(dir_.string());
    }
    void TearDown() override
    {
        installed_.reset();
        std::filesystem::current_path(previous_);
        TempFolderTest::TearDown();
    }
    void UsePlotHost(const std::string& config_dir)
    {
        installed_.reset();
        PlotHostOptions options;
        options.output_dir = dir_;
        options.config_dir = config_dir;
        plot_ = std::make_unique<PlotHost>(options);
        host_ = std::make_unique<RecordingHost>(plot_.get());
        installed_ = std::make_unique<ScopedHost>(host_.get());
    }
    std::vector<LoggedCall> Of(const std::string& op) const { return host_->of(op); }
    std::vector<std::string> Names() const { return host_->names(); }
    std::vector<std::vector<double>> Polylines() const
    {
        std::vector<std::vector<double>> out;
        for (const LoggedCall& c : Of("POLYLINE")) {
            std::vector<double> p;
            for (std::size_t k = 0; k < c.array(1).size(); ++k) p.push_back(c.array(1)[k]), p.push_back(c.array(2)[k]);
            out.push_back(p);
        }
        return out;
    }

    std::string previous_;
    std::unique_ptr<PlotHost> plot_;
    std::unique_ptr<RecordingHost> host_;
    std::unique_ptr<ScopedHost> installed_;
};

TEST_F(SheetFrame, BordersWithTheBindingMargin)
{
    DRWFRAME(100, 50, 390, 287, 5, 0);
    const LoggedCall pen = Of("SETPEN").at(0);
    EXPECT_EQ((std::vector<long long>{pen.i(0), pen.i(1), pen.i(2), pen.i(3), pen.i(4)}),
              (std::vector<long long>{310, 1, 1, 7, 1}));
    EXPECT_EQ(Polylines(), (std::vector<std::vector<double>>{
                               {75, 45, 495, 45, 495, 342, 75, 342, 75, 45},
                               {100, 50, 490, 50, 490, 337, 100, 337, 100, 50}}));
    EXPECT_TRUE(Of("LOADBLOCK").empty());
}

TEST_F(SheetFrame, TitleBlockFromTheTemplate)
{
    // Three records passed over, two lines, one double-byte and one
    // single-byte text.
    put_file("BTL.txt",
             "3 2 1 1\n"
             "0 0 1 1\n0,0,2,2\n0 0 3 3\n"
             "-180 0 0 0\n"
             "-180 10 0 10\n"
             "'图' -90 5 4 0.8\n"
             "A -20 5 3\n");
    TITLEBLK(490, 50);
    EXPECT_EQ(Names(), (std::vector<std::string>{"SETCOLOR", "SETCOLOR", "LINE", "LINE", "SETCOLOR",
                                                        "HZTEXT", "TEXT"}));
    EXPECT_EQ(Of("SETCOLOR")[0].i(0), 15);
    EXPECT_EQ(Of("SETCOLOR")[1].i(0), 7);
    const LoggedCall line = Of("LINE")[1];
    EXPECT_EQ((std::vector<double>{line.r(0), line.r(1), line.r(2), line.r(3)}),
              (std::vector<double>{310, 60, 490, 60}));
    const LoggedCall hz = Of("HZTEXT")[0];
    EXPECT_EQ(hz.i(0), 2);
    EXPECT_EQ(hz.text(1), utf8(u8"图"));
    EXPECT_FLOAT_EQ(hz.r(3), 400);
    EXPECT_FLOAT_EQ(hz.r(4), 54.5);   // 0.5 below its record's y
    EXPECT_FLOAT_EQ(hz.r(5), 3.2f);   // width: factor x height
    EXPECT_FLOAT_EQ(hz.r(6), 4);
    const LoggedCall t = Of("TEXT")[0];
    EXPECT_EQ(t.text(1), "A");
    EXPECT_FLOAT_EQ(t.r(4), 55);
    EXPECT_FLOAT_EQ(t.r(5), 2.25f);  // 0.75 x height
}

TEST_F(SheetFrame, ExtendedTemplateTakesFactorsAndAngles)
{
    put_file("BTL.txt",
             "0 1 1 1 TITLE-2008\n"
             "-180 0 0 0\n"
             "'图' -90 5 4 0.8 90\n"
             "A -20 5 3 0.5 45\n");
    TITLEBLK2(490, 50);
    // The frame pen once, no colours.
    EXPECT_EQ(Names(), (std::vector<std::string>{"SETPEN", "LINE", "HZTEXT", "TEXT"}));
    const LoggedCall hz = Of("HZTEXT")[0];
    EXPECT_FLOAT_EQ(hz.r(4), 55);  // no -0.5 in the extended layout
    EXPECT_FLOAT_EQ(hz.r(9), 90);
    const LoggedCall t = Of("TEXT")[0];
    EXPECT_FLOAT_EQ(t.r(5), 1.5f);
    EXPECT_FLOAT_EQ(t.r(9), 45);
}

TEST_F(SheetFrame, OrdinaryTemplateThroughTheSecondReader)
{
    put_file("BTL.txt", "0 1 0 0\n-180 0 0 0\n");
    TITLEBLK2(0, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"SETPEN", "LINE"}));
}

TEST_F(SheetFrame, TemplateMissingOrBrokenDrawsWhatItRead)
{
    TITLEBLK(0, 0);
    EXPECT_TRUE(host_->calls.empty());
    // A line record that is not numbers ends the drawing there.
    put_file("BTL.txt", "0 2 0 0\n-180 0 0 0\n-180 x 0 10\n");
    TITLEBLK(0, 0);
    EXPECT_EQ(Of("LINE").size(), 1u);
    // A count that is no whole number within the integer range is no header.
    put_file("BTL.txt", "0 1e30 0 0\n-180 0 0 0\n");
    TITLEBLK(0, 0);
    TITLEBLK2(0, 0);
    EXPECT_EQ(Of("LINE").size(), 1u);
}

TEST_F(SheetFrame, TitleBlockPlacedThroughTheHostsBlockOperations)
{
    UsePlotHost(dir_.string());
    put_file("BTL.T", "line -180 0 0 0\nline -180 0 -180 40\ntext -90 20 5 工程名称\n");
    DRWFRAME(100, 50, 390, 287, 5, 1);
    const std::vector<LoggedCall> load = Of("LOADBLOCK");
    ASSERT_EQ(load.size(), 1u);
    EXPECT_EQ(load[0].text(0), "BTL.T");
    EXPECT_EQ(load[0].i(2), 998);
    const std::vector<LoggedCall> insert = Of("INSERTBLOCK");
    ASSERT_EQ(insert.size(), 1u);
    EXPECT_EQ(insert[0].i(0), 998);
    EXPECT_EQ(insert[0].i(1), 1);
    EXPECT_FLOAT_EQ(insert[0].r(2), 9999.0f);
    // The block's lower right corner (0, 0) at the frame's (490, 50).
    EXPECT_EQ(insert[0].array(5), (std::vector<double>{490, 50, 0, 1, 1, 1, 0, 0, 0}));
}

TEST_F(SheetFrame, BlockFromTheConfigurationFolder)
{
    const std::string config = path("cfg");
    std::filesystem::create_directory(config);
    put_file("cfg/BTL.T", "line 0 0 100 30\n");
    UsePlotHost(config);
    INSERT_BTL(10, 20);
    const std::vector<LoggedCall> load = Of("LOADBLOCK");
    ASSERT_EQ(load.size(), 1u);
    EXPECT_EQ(load[0].text(0), config + "/BTL.T");
    // Extent 0..100 by 0..30: the corner (100, 0) goes to (10, 20).
    EXPECT_EQ(Of("INSERTBLOCK").at(0).array(5), (std::vector<double>{-90, 20, 0, 1, 1, 1, 0, 0, 0}));
}

// A configuration folder too long for the host's path of 80 characters
// places no block and says so; the path is never written past its field.
TEST_F(SheetFrame, ConfigurationFolderTooLongMeansNoBlockWithAMessage)
{
    std::string config = dir_.string() + "/";
    while (config.size() < 76) config += "d";
    std::filesystem::create_directories(config);
    UsePlotHost(config);
    INSERT_BTL(0, 0);
    EXPECT_TRUE(Of("LOADBLOCK").empty());
    EXPECT_EQ(Of("MSG").size(), 1u);
}

TEST_F(SheetFrame, BlockTheHostCannotLoadIsNotPlaced)
{
    UsePlotHost(dir_.string());
    put_file("BTL.T", "circle 0 0 5\n");
    INSERT_BTL(0, 0);
    EXPECT_EQ(Of("LOADBLOCK").size(), 1u);
    EXPECT_TRUE(Of("INSERTBLOCK").empty());
}

}  // namespace
