// Which way a text runs from its point by its alignment codes: the host's
// reading of the codes, as every writer and the page fitting see it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "plothost/text_layout.h"

namespace {

struct Box {
    double left, bottom, right, top;  // drawing units, y upwards
};

Box ink_of(int halign, int valign, double angle)
{
    TextShape text{{1000.0, 500.0}, 100.0, 70.0, halign, valign, angle, {{"HH", 0}}};
    const std::optional<std::array<Point, 4>> corners = ink_corners(text);
    EXPECT_TRUE(corners);
    if (!corners) return {};
    Box b{(*corners)[0].x, (*corners)[0].y, (*corners)[0].x, (*corners)[0].y};
    for (const Point& p : *corners) {
        b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y), b.top = std::max(b.top, p.y);
    }
    return b;
}

// "HH" 100 high is about 150 wide; its letters stand a few units in from
// the ends of their advance, and fill 70 or more of the height above the
// base line.
constexpr double kBearing = 15.0;
constexpr double kMinWidth = 120.0;

TEST(TextAlignment, TheHorizontalCodeSaysWhichEndOfTheTextStandsAtItsPoint)
{
    struct Case {
        const char* reading;
        int halign;
        double angle;
    };
    const Case cases[] = {
        {"1: ends at the point, runs back from it", 1, 0.0},
        {"3: starts at the point, runs on from it", 3, 0.0},
        {"2: centred on the point", 2, 0.0},
        {"a code of none of the three starts there", 0, 0.0},
        {"1 turned upwards ends at the point, below it", 1, 90.0},
        {"3 turned upwards starts at the point, above it", 3, 90.0},
        {"3 turned over starts at the point, running left", 3, 180.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading);
        const Box b = ink_of(c.halign, 1, c.angle);
        // Along the text and across it, in drawing units.
        const double from = c.angle == 90.0 ? b.bottom - 500.0 : c.angle == 180.0 ? 1000.0 - b.right : b.left - 1000.0;
        const double to = c.angle == 90.0 ? b.top - 500.0 : c.angle == 180.0 ? 1000.0 - b.left : b.right - 1000.0;
        EXPECT_GE(to - from, kMinWidth);
        switch (c.halign) {
        case 1:
            EXPECT_LE(to, 0.0);
            EXPECT_GE(to, -kBearing);
            break;
        case 2:
            EXPECT_NEAR(from + to, 0.0, 1.0);
            break;
        default:
            EXPECT_GE(from, 0.0);
            EXPECT_LE(from, kBearing);
        }
    }
}

TEST(TextAlignment, TheVerticalCodeSaysWhichEdgeOfTheTextStandsAtItsPoint)
{
    struct Case {
        const char* reading;
        int valign;
        double base;  // y of the base line
    };
    const Case cases[] = {
        {"1: the bottom, the text stands on the point", 1, 500.0},
        {"2: the middle", 2, 450.0},
        {"3: the top, the text hangs from the point", 3, 400.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading);
        const Box b = ink_of(3, c.valign, 0.0);
        EXPECT_NEAR(b.bottom, c.base, 1.0);
        EXPECT_GE(b.top - b.bottom, 70.0);
        EXPECT_LE(b.top, c.base + 100.0);
    }
}

TEST(TextAlignment, ATextRunningFromItsPointGetsTheCodeOfThatEnd)
{
    EXPECT_EQ(halign_running(1), 3);
    EXPECT_EQ(halign_running(-1), 1);
    for (const int direction : {1, -1}) {
        SCOPED_TRACE(direction);
        const Box b = ink_of(halign_running(direction), 1, 0.0);
        if (direction > 0)
            EXPECT_GE(b.left, 1000.0);
        else
            EXPECT_LE(b.right, 1000.0);
    }
}

}  // namespace
