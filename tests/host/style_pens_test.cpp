// Pens and text sizes by style name, over the built-in style table and over
// a style file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/draw_style.h"
#include "host/ph.h"
#include "host/style_file.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "support/recording_host.h"

namespace {

class StylePens : public ::testing::Test {
protected:
    void load(const std::string& contents) { ASSERT_TRUE(styles.load(contents)); }

    StyleFile styles;
    RecordingHost host;
    ScopedHost installed{&host};
};

struct WidthCase {
    float mm;
    int32_t pen;
};

class PenWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(PenWidth, ConvertsMillimetresAndNeverGivesZero)
{
    EXPECT_EQ(pen_width(GetParam().mm), GetParam().pen) << GetParam().mm;
}

INSTANTIATE_TEST_SUITE_P(Widths, PenWidth,
                         ::testing::Values(WidthCase{0.0004f, 1}, WidthCase{0.0005f, 1},
                                           WidthCase{0.25f, 250}, WidthCase{0.0f, 1},
                                           WidthCase{0.0016f, 2}, WidthCase{1.0e30f, 2147483520},
                                           WidthCase{-1.0e30f, -2147483520}));

TEST_F(StylePens, SetLayerPenSetsTheLayersPenWithTagZero)
{
    load("layer 桩 12 5 3 0.3\n");
    SETLAYERPEN("桩", 2);
    // The current pen is read back first, then the layer's pen is set.
    ASSERT_EQ(host.names(), (std::vector<std::string>{"SETPEN", "SETPEN"}));
    EXPECT_EQ(host.calls[0].i(0), 9999);
    const LoggedCall& pen = host.calls[1];
    EXPECT_EQ(pen.i(0), 12);   // layer
    EXPECT_EQ(pen.i(1), 3);    // line type
    EXPECT_EQ(pen.i(2), 300);  // width
    EXPECT_EQ(pen.i(3), 5);    // colour
    EXPECT_EQ(pen.i(4), 0);    // tag
}

TEST_F(StylePens, NameEndsAtItsLengthOrItsNul)
{
    load("layer 桩 12 5 3 0.3\n");
    const char field[4] = {'\xD7', '\xAE', ' ', ' '};  // "桩" in a blank field, no NUL
    // Only the two bytes of the name count when the length says so.
    SETLAYERPEN(field, 2);
    // A NUL inside the length ends the name.
    SETLAYERPEN("桩\0xx", 5);
    // The one-argument form takes the literal's length.
    SETLAYERPEN("桩");
    for (const LoggedCall& c : host.of("SETPEN"))
        if (c.i(0) != 9999) {
            EXPECT_EQ(c.i(0), 12);
        }
    // The whole blank-padded field is another name: the unknown-name answer.
    SETLAYERPEN(field, 4);
    EXPECT_EQ(host.of("SETPEN").back().i(0), 0);
}

TEST_F(StylePens, UnknownLayerGivesZerosWithThinnestWidthWhenNoHostAnswers)
{
    SETLAYERPEN("未知");
    const LoggedCall& pen = host.calls.at(1);
    EXPECT_EQ(pen.i(0), 0);
    EXPECT_EQ(pen.i(1), 0);
    EXPECT_EQ(pen.i(2), 1);
    EXPECT_EQ(pen.i(3), 0);
}

// The lookups start from the host's current pen, so a layer the library does
// not know draws with that pen rather than with whatever the results held.
TEST(StylePensOverAHost, UnknownLayerKeepsTheCurrentPen)
{
    PlotHost plot;
    RecordingHost host{&plot};
    ScopedHost installed{&host};
    int32_t layer = 61, ltype = 2, width = 350, colour = 5, tag = 1;
    PH_SETPEN(layer, ltype, width, colour, tag);
    SETLAYERPEN("未知");
    const LoggedCall& pen = host.calls.back();
    EXPECT_EQ(pen.i(0), 61);
    EXPECT_EQ(pen.i(1), 2);
    EXPECT_EQ(pen.i(2), 350);
    EXPECT_EQ(pen.i(3), 5);
    EXPECT_EQ(pen.i(4), 0);
    int32_t rec[5] = {};
    GETLAYERREC("未知", rec);
    EXPECT_EQ(rec[0], 61);
    EXPECT_EQ(rec[1], 2);
    EXPECT_EQ(rec[2], 350);
    EXPECT_EQ(rec[3], 5);
}

TEST_F(StylePens, LayerRecordInPenOrderWithoutDrawing)
{
    load("layer 轴线 45 1 2 0.18\n");
    int32_t rec[5] = {9, 9, 9, 9, 9};
    GETLAYERREC("轴线", rec);
    EXPECT_EQ(rec[0], 45);
    EXPECT_EQ(rec[1], 2);
    EXPECT_EQ(rec[2], 180);
    EXPECT_EQ(rec[3], 1);
    EXPECT_EQ(rec[4], 0);
    // Only the current pen is read back; no pen is set.
    ASSERT_EQ(host.names(), std::vector<std::string>{"SETPEN"});
    EXPECT_EQ(host.calls[0].i(0), 9999);
}

struct SizeCase {
    const char* item;
    float scale;
    float w, h;
};

class TextSizes : public StylePens, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(TextSizes, ScaledFromOneOn)
{
    load("text 字符宽高 构件尺寸 2 3\n"
         "text 字符宽高 说明 4 5\n"
         "text 字符宽高 比例尺 8 9\n");
    const SizeCase& c = GetParam();
    float w = -1.0f, h = -1.0f;
    GETTXTSIZE(c.item, static_cast<int>(std::strlen(c.item)), w, h, c.scale);
    EXPECT_FLOAT_EQ(w, c.w);
    EXPECT_FLOAT_EQ(h, c.h);
}

INSTANTIATE_TEST_SUITE_P(Items, TextSizes,
                         ::testing::Values(SizeCase{"构件尺寸", 0.99f, 2.0f, 3.0f},
                                           SizeCase{"构件尺寸", 1.0f, 2.0f, 3.0f},
                                           SizeCase{"构件尺寸", 100.0f, 200.0f, 300.0f},
                                           SizeCase{"构件尺寸", -5.0f, 2.0f, 3.0f},
                                           // the scale item is asked as the notes item
                                           SizeCase{"比例尺", 0.0f, 4.0f, 5.0f},
                                           SizeCase{"比例尺", 10.0f, 40.0f, 50.0f},
                                           SizeCase{"未知", 30.0f, 0.0f, 0.0f}));

TEST_F(StylePens, DimensionItemSize)
{
    load("text 尺寸标注 尺寸起止符号 1.5 7\n");
    float s = -1.0f;
    GETDIMTXTSIZE("尺寸起止符号", s, 0.5f);
    EXPECT_FLOAT_EQ(s, 1.5f);
    GETDIMTXTSIZE("尺寸起止符号", s, 30.0f);
    EXPECT_FLOAT_EQ(s, 45.0f);
    // The same name in the text-size category is another entry.
    float w = -1.0f, h = -1.0f;
    GETTXTSIZE("尺寸起止符号", w, h, 1.0f);
    EXPECT_EQ(w, 0.0f);
}

}  // namespace
