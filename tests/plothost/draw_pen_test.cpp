// Pens: read-back with layer 9999, colours, and dash patterns of line types.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "host/ph.h"
#include "plothost/draw_fixture.h"
#include "plothost/pen.h"

namespace {

using PenTest = DrawTest;

// Passes the read code as the layer, so PH_SETPEN writes the current pen into its arguments
// instead of storing them. They must therefore be variables, and they start at -1 so that a field
// left unwritten shows up in the comparison.
Pen read_back()
{
    int32_t layer = kReadPenLayer, ltype = -1, width = -1, colour = -1, tag = -1;
    PH_SETPEN(layer, ltype, width, colour, tag);
    return {layer, ltype, width, colour, tag};
}

// A pen whose layer equals kReadPenLayer cannot be set this way: the call would read instead.
void set_pen(Pen pen) { PH_SETPEN(pen.layer, pen.ltype, pen.width, pen.colour, pen.tag); }

bool operator==(const Pen& a, const Pen& b)
{
    return a.layer == b.layer && a.ltype == b.ltype && a.width == b.width && a.colour == b.colour && a.tag == b.tag;
}

TEST_F(PenTest, LayerCode9999WritesTheCurrentPenBack)
{
    const Pen initial = read_back();
    EXPECT_TRUE(initial == Pen{}) << "the host starts with the default pen";
    // Negative and out-of-table codes must come back exactly as given; they are interpreted only
    // when a pen is drawn with.
    for (const Pen& pen : {Pen{120, 1, 1, 7, 1}, Pen{69, 8, 3, 5, 79}, Pen{0, 3, 0, 0, 0}, Pen{-4, -2, 9, 115, 2}}) {
        set_pen(pen);
        EXPECT_TRUE(read_back() == pen) << pen.layer;
    }
}

TEST_F(PenTest, ReadBackLeavesThePenAsItWas)
{
    set_pen({5, 2, 2, 4, 3});
    // The result is dropped on purpose: the second read would reveal it if this one had stored the
    // read code or the -1 placeholders.
    read_back();
    EXPECT_TRUE(read_back() == (Pen{5, 2, 2, 4, 3}));
}

TEST_F(PenTest, SetColourChangesOnlyTheColour)
{
    set_pen({5, 2, 2, 4, 3});
    PH_SETCOLOR(115);
    EXPECT_TRUE(read_back() == (Pen{5, 2, 2, 115, 3}));
}

TEST(PenLook, ColourCodesMapToThePalette)
{
    struct Case {
        int32_t code;
        uint32_t rgb;
    };
    // Codes past 15 wrap round: 16 gives 1 + 15 % 15 = 1 and 19 gives 4. 115 has a colour of its
    // own instead of wrapping to 10, and -4 looks like 4.
    for (const Case& c : {Case{1, 0x0000AA}, Case{4, 0xAA0000}, Case{7, 0x000000}, Case{14, 0xAAAA00},
                          Case{15, 0x000000}, Case{115, 0x007A6E}, Case{16, 0x0000AA}, Case{19, 0xAA0000},
                          Case{-4, 0xAA0000}, Case{100, colour_rgb(1 + 99 % 15)}}) {
        EXPECT_EQ(colour_rgb(c.code), c.rgb) << c.code;
    }
}

TEST(PenLook, WidthCodesAndMicrometresMapToPaperWidths)
{
    struct Case {
        int32_t code;
        double mm;
    };
    // Codes up to 9 pick a fixed width, with 6 and 9 both giving 1.0. From 10 on the code is in
    // micrometres, held between 0.05 and 2.0 mm, so 10 gives 0.05 and 5000 gives 2.0.
    for (const Case& c : {Case{-1, 0.18}, Case{0, 0.18}, Case{1, 0.18}, Case{2, 0.25}, Case{3, 0.35}, Case{4, 0.5},
                          Case{5, 0.7}, Case{6, 1.0}, Case{9, 1.0}, Case{10, 0.05}, Case{99, 0.099},
                          Case{180, 0.18}, Case{250, 0.25}, Case{5000, 2.0}, Case{INT32_MAX, 2.0}}) {
        EXPECT_DOUBLE_EQ(line_width_mm(c.code), c.mm) << c.code;
    }
}

TEST(PenLook, DashPatternsBecomeOnOffLengths)
{
    const double nan = std::nan("");
    struct Case {
        std::vector<double> pattern;
        std::vector<double> lengths;
        double offset;
    };
    // Positive entries are dashes, negative ones gaps, and the result has to start with a dash. In
    // {1, -1, 2} the last dash runs into the first on repeating, giving 3 on and 1 off; offset 2
    // starts with the remaining 1 of that dash.
    const Case cases[] = {
        {{30, -3, 2, -3}, {30, 3, 2, 3}, 0.0},  // dash-dot
        {{3, -2, 3, -2}, {3, 2, 3, 2}, 0.0},    // dashed
        {{-3, 5}, {5, 3}, 5.0},                 // starts with a gap
        {{5, 5, -2}, {10, 2}, 0.0},             // equal signs join
        {{1, -1, 2}, {3, 1}, 2.0},              // ends in a dash
        {{4, 0, -4}, {4, 4}, 0.0},              // zero lengths drop out
        {{5}, {}, 0.0},                         // all dash: solid
        {{}, {}, 0.0},
        {{0, 0}, {}, 0.0},
        {{3, nan, -2}, {}, 0.0},
    };
    for (const Case& c : cases) {
        const OnOffDashes d = on_off_dashes(c.pattern);
        EXPECT_EQ(d.lengths, c.lengths) << c.pattern.size();
        EXPECT_DOUBLE_EQ(d.offset, c.offset) << c.pattern.size();
    }
}

TEST_F(PenTest, LineTypesDrawWithTheirDefinedPattern)
{
    const std::array<float, 4> dash_dot{30.0f, -3.0f, 2.0f, -3.0f};
    PH_DEFLTYPE(2, 4, dash_dot.data());
    const std::array<float, 40> too_long{};
    PH_DEFLTYPE(4, 40, too_long.data());  // ignored: no such pattern

    PH_OPENDRAW("DASHES", 6, 6);
    for (int32_t ltype : {1, 2, 4, 5}) {
        set_pen({1, ltype, 1, 7, 0});
        PH_LINE(0.0f, 10.0f * ltype, 100.0f, 10.0f * ltype);
    }
    // The drawing is closed before its file is read back.
    PH_CLOSEDRAW();
    const std::string svg = read(host_.canvas().files_written().at(0));
    std::size_t n = 0;
    for (std::size_t at = svg.find("stroke-dasharray"); at != std::string::npos;
         at = svg.find("stroke-dasharray", at + 1))
        ++n;
    EXPECT_EQ(n, 1u) << "only line type 2 has a pattern; types 4 and 5 draw solid";
    EXPECT_NE(svg.find("stroke-dasharray=\"30 3 2 3\""), std::string::npos);
}

TEST_F(PenTest, PensCarryOverToTheNextDrawing)
{
    PH_OPENDRAW("ONE", 3, 6);
    set_pen({7, 3, 4, 2, 1});
    PH_CLOSEDRAW();
    PH_OPENDRAW("TWO", 3, 6);
    // The pen belongs to the host, not to a drawing, so neither closing nor opening one resets it.
    EXPECT_TRUE(read_back() == (Pen{7, 3, 4, 2, 1}));
}

}  // namespace
