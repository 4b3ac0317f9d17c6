// Outlines of the strip-footing section kinds, measured as the section
// drawing and the section classes measure them.  The stand-in host gives the
// brick step code 6060 the step sizes 60 and 60.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/registry/forcallc_sections.h"
#include "model/registry/tj_end_heights.h"
#include "model/sections/flag_check.h"
#include "model/sections/tj_brick_section.h"
#include "model/sections/tj_rc_section.h"
#include "model/sections/tj_rubble_section.h"
#include "model/sections/tj_section_data.h"
#include "model/sections/tj_wall_width.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/model_ctjbrick.h"

namespace {

using Points = std::vector<std::pair<float, float>>;
using Wa = std::array<float, kShapeValues + 1>;

// WA with the given positions (from 1) set, the others 0.
Wa MakeWa(std::initializer_list<std::pair<int, float>> values)
{
    Wa wa{};
    // Positions count from 1 as in WA(8), so position 12 is wa[11].
    for (const auto& [k, v] : values) wa[static_cast<std::size_t>(k - 1)] = v;
    return wa;
}

// The stand-in host without its tidying, so that an outline comes back as
// the routines hand it to PH_CLEANPOLY.
class UntidyHost : public PlotHost {
public:
    // Leaves the points as they are and only records the call, so tests see repeated points and
    // can tell whether tidying was asked for, and with what tolerance.
    void CLEANPOLY(int32_t& /*n*/, float* /*x*/, float* /*y*/, const float& tol) override
    {
        ++cleaned;
        last_tol = tol;
    }
    int cleaned = 0;
    float last_tol = 0;
};

// An outline routine's result in buffers of exactly the size the caller
// provides, so that a write past them is caught.
struct Buffers {
    std::vector<float> x = std::vector<float>(kTjOutlinePoints);
    std::vector<float> y = std::vector<float>(kTjOutlinePoints);
    // Starts at -1, so a routine that never sets the count yields no points.
    int32_t n = -1;

    Points points() const
    {
        Points p;
        for (int32_t k = 0; k < n; ++k) p.emplace_back(x[static_cast<std::size_t>(k)], y[static_cast<std::size_t>(k)]);
        return p;
    }
};

// WA is taken by value because TJBRICKSECTION can write into it; a test that needs the written
// value must call the routine itself. The code goes through the shared record and stays there
// until TearDown.
Points Brick(Wa wa, float code = 6060.0f)
{
    CTJBRICK.CODE = code;
    Buffers b;
    TJBRICKSECTION(0, wa.data(), b.x.data(), b.y.data(), b.n);
    return b.points();
}

Points Rubble(const Wa& wa)
{
    Buffers b;
    TJRUBBLESECTION(wa.data(), b.x.data(), b.y.data(), b.n);
    return b.points();
}

Points Concrete(const Wa& wa)
{
    Buffers b;
    TJRCSECTION(0, wa.data(), b.x.data(), b.y.data(), b.n);
    return b.points();
}

class TjOutlineTest : public ::testing::Test {
protected:
    // Clears both the code and the flag, since a flag left at 1 would widen the walls of later
    // tests.
    void TearDown() override
    {
        CTJBRICK = {};
    }
    UntidyHost host_;
    ScopedHost scope_{&host_};
};

TEST_F(TjOutlineTest, PackedWallWidth)
{
    struct Case { float code; int32_t i1, i2, i3; float t; };
    // The code packs centimetres: the part above 100000 is i1, the last two digits are i2 and the
    // hundreds between are i3. 3702412 gives 370, 120 and 240, in all 730. The largest integer,
    // 2147483647, splits into 21474, 836 and 47, hence 214740, 8360 and 470.
    const Case cases[] = {
        {12 * 100000 + 12, 120, 120, 0, 240},
        {24, 0, 240, 0, 240},
        {37.0f * 100000 + 24 * 100 + 12, 370, 120, 240, 730},
        {23.6f, 0, 240, 0, 240},        // rounded first
        {-24, 0, -240, 0, -240},        // the remainder keeps the sign
        {1.0e20f, 214740, 470, 8360, 223570},  // beyond the integers: the largest one
        {NAN, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t i1 = -1, i2 = -1, i3 = -1;
        float t = -1;
        GETDOUBLEDATA(c.code, i1, i2, i3, t);
        using Parts = std::array<int32_t, 3>;
        EXPECT_EQ((Parts{i1, i2, i3}), (Parts{c.i1, c.i2, c.i3})) << c.code;
        EXPECT_EQ(t, c.t) << c.code;
    }
}

TEST_F(TjOutlineTest, WallWidthAndEccentricityStayWithinTheFooting)
{
    struct Case { const char* name; Wa wa; float w, ec; };
    // The eccentricity may reach (600 - 240) / 2 = 180 to either side, so -500 becomes -180. When
    // the footing is narrower than the wall, (240 - 200) / 2 = 20 is used instead with the sign of
    // the value given, and 0 counts as positive.
    const Case cases[] = {
        {"room enough", MakeWa({{1, 24}, {2, 600}, {12, 60}}), 240, 60},
        {"cut back to the room", MakeWa({{1, 24}, {2, 600}, {12, -500}}), 240, -180},
        {"narrower than its wall", MakeWa({{1, 24}, {2, 200}}), 240, 20},
        {"narrower, eccentric to the left", MakeWa({{1, 24}, {2, 200}, {12, -5}}), 240, -20},
    };
    for (const Case& c : cases) {
        float w = -1, ec = -1;
        GETWALLWIDTHEC(c.wa.data(), w, ec, rt::kTrue);
        EXPECT_EQ(w, c.w) << c.name;
        EXPECT_EQ(ec, c.ec) << c.name;
    }
    // The brick flag widens the wall by two of its steps, only when asked.
    CTJBRICK.FLAG = 1;
    const Wa wa = MakeWa({{1, 24}, {2, 1000}, {4, 6}, {6, 6060}});
    float w = 0, ec = 0;
    GETWALLWIDTHEC(wa.data(), w, ec, rt::kTrue);
    EXPECT_EQ(w, 360);
    GETWALLWIDTHEC(wa.data(), w, ec, rt::kFalse);
    EXPECT_EQ(w, 240);
}

// The steps as the running width grows, walked one at a time.
float WalkedStep(float w, float a, float b)
{
    // The walk starts at four times b. Below that the step is half of what is missing: for 180
    // with b = 60, (240 - 180) / 2 = 30.
    float s = 4 * b;
    if (w < s) return (s - w) / 2;
    float step = a;
    // The step last taken decides whether the walk goes on, and the width then grows by the next
    // one. For w = 250, a = 60, b = 30 it runs 120, 180, 300 and stops with a step of 60.
    for (int k = 0; s + 2 * step <= w; ++k) {
        step = k % 2 == 0 ? b : a;
        s += 2 * step;
    }
    return step;
}

TEST_F(TjOutlineTest, BrickStepWidths)
{
    for (const auto& [w, step] : {std::pair{120.f, 60.f}, {180.f, 30.f}, {240.f, 60.f}, {360.f, 60.f}, {370.f, 60.f}}) {
        float s = -1;
        WALLFOOT(w, 6060.0f, s);
        EXPECT_EQ(s, step) << w;
    }
    // The last two digits of the code are b and the digits before them a, so 12060 means 120 and
    // 60. The sweep by 7 meets widths below the start, on both kinds of step and between them.
    for (const float code : {6030.0f, 3060.0f, 12060.0f, 5024.0f})
        for (float w = 0; w < 3000; w += 7) {
            float s = -1;
            WALLFOOT(w, code, s);
            const auto a = static_cast<float>(static_cast<int>(code) / 100);
            const auto b = static_cast<float>(static_cast<int>(code) % 100);
            // The values are whole or half numbers, which a float holds exactly, so they can be
            // compared without a tolerance.
            ASSERT_EQ(s, WalkedStep(w, a, b)) << code << " at " << w;
        }
}

TEST_F(TjOutlineTest, BrickStepsOfBrickAndBasedSections)
{
    // Half the footing is 300 and half the wall 120, which leaves three steps of 60. They rise
    // 120, 60 and 120 to a top at 300. Outlines run from the lower left over the top to the lower
    // right.
    const Wa kind6 = MakeWa({{1, 24}, {2, 600}, {4, 6}, {5, 150}});
    EXPECT_EQ(Brick(kind6), (Points{{-300, 0}, {-300, 120}, {-240, 120}, {-240, 180}, {-180, 180}, {-180, 300},
                                    {-120, 300}, {120, 300}, {180, 300}, {180, 180}, {240, 180}, {240, 120},
                                    {300, 120}, {300, 0}}));
    // A negative code makes every step two courses high.
    const Points doubled = Brick(kind6, -6060.0f);
    // The size is checked first because the points are then read by index. The middle step now
    // rises 120 instead of 60, which lifts this point from 180 to 240 and the top from 300 to 360.
    ASSERT_EQ(doubled.size(), 14u);
    EXPECT_EQ(doubled[3], std::pair(-240.f, 240.f));
    EXPECT_EQ(doubled[6], std::pair(-120.f, 360.f));

    Wa eccentric = kind6;
    // The footing moves by 60 and the wall stays, leaving two steps on the left and four on the
    // right. The right side rises 120 + 60 + 120 + 60 = 360, and the left is carried up to the
    // same top. The repeated point at 120 remains because this host does not tidy.
    eccentric[11] = 60;
    EXPECT_EQ(Brick(eccentric), (Points{{-240, 0}, {-240, 120}, {-180, 120}, {-180, 180}, {-120, 180},
                                        {-120, 360}, {120, 360}, {120, 360}, {180, 360}, {180, 300}, {240, 300},
                                        {240, 180}, {300, 180}, {300, 120}, {360, 120}, {360, 0}}));

    // A base 300 high with a ratio of 1.5: the steps end 200 inside the edges.
    const Points kind2 = Brick(MakeWa({{1, 24}, {2, 1000}, {4, 2}, {5, 300}, {7, 1.5f}}));
    EXPECT_EQ(kind2, (Points{{-300, 300}, {-300, 420}, {-240, 420}, {-240, 480}, {-180, 480}, {-180, 600},
                             {-120, 600}, {120, 600}, {180, 600}, {180, 480}, {240, 480}, {240, 420},
                             {300, 420}, {300, 300}}));
    // Kind 5 has no brick steps, so the outline is empty.
    EXPECT_TRUE(Brick(MakeWa({{1, 24}, {2, 1000}, {4, 5}, {5, 300}})).empty());
}

TEST_F(TjOutlineTest, ReinforcedConcreteUnderBrick)
{
    Wa wa = MakeWa({{1, 24}, {2, 1200}, {4, 3}, {5, 400}, {13, 250}, {14, 250}, {15, 1}});
    CTJBRICK.CODE = 6060.0f;
    Buffers b;
    // Called directly because Brick works on a copy of WA. The routine stores half the width of
    // the brick foot, 120 + 60 = 180, in wa[15], and the concrete outline below needs it: its top
    // reaches 180 + 50 = 230. The order of the two calls therefore matters.
    TJBRICKSECTION(0, wa.data(), b.x.data(), b.y.data(), b.n);
    EXPECT_EQ(b.points(), (Points{{-180, 400}, {-180, 520}, {-120, 520}, {120, 520}, {180, 520}, {180, 400}}));
    EXPECT_EQ(wa[15], 180);
    EXPECT_EQ(Concrete(wa), (Points{{-600, 0}, {-600, 250}, {-230, 400}, {230, 400}, {600, 250}, {600, 0}}));
}

TEST_F(TjOutlineTest, BeamOnElasticFoundation)
{
    // The slab is 200 high at its ends and 300 at the rib, which is 400 wide and reaches up to
    // 800.
    Wa wa = MakeWa({{1, 24}, {2, 1200}, {4, 4}, {5, 300}, {8, 800}, {11, 400}, {13, 200}, {14, 200}});
    EXPECT_EQ(Concrete(wa), (Points{{-600, 0}, {-600, 200}, {-200, 300}, {-200, 800}, {200, 800}, {200, 300},
                                    {600, 200}, {600, 0}}));
    // The rib is widened to 240 + 2 * 50 = 340, half of which is 170.
    wa[10] = 200;  // a rib narrower than the wall and 50 either side
    const Points narrow = Concrete(wa);
    ASSERT_EQ(narrow.size(), 8u);
    EXPECT_EQ(narrow[2].first, -170);
    EXPECT_EQ(narrow[5].first, 170);
}

TEST_F(TjOutlineTest, Rubble)
{
    // The rubble footing is handed back untidied, the rubble on concrete tidied.
    EXPECT_EQ(Rubble(MakeWa({{1, 24}, {2, 1000}, {4, 5}, {5, 600}, {6, 200}, {7, 300}, {8, 500}})),
              (Points{{-500, 0}, {-500, 300}, {-300, 300}, {-300, 600}, {-250, 600}, {-250, 900}, {-120, 900},
                      {120, 900}, {250, 900}, {250, 600}, {300, 600}, {300, 300}, {500, 300}, {500, 0}}));
    EXPECT_EQ(host_.cleaned, 0);

    Wa on_concrete = MakeWa({{1, 24}, {2, 1600}, {4, 7}, {5, 300}, {8, 300}, {9, 600}, {10, 1000}, {11, 200},
                             {13, 250}, {14, 200}});
    float ec = -1;
    // Two rubble tops of 600 fit into 1600, so there are two steps. Asking for their number must
    // not tidy anything.
    EXPECT_EQ(KIND7NSP(on_concrete.data(), ec), 2);
    EXPECT_EQ(ec, 0);
    EXPECT_EQ(host_.cleaned, 0);
    // The upper step is 600 / 2 = 300 from the middle and the lower one 200 further, at 500. Both
    // stand on the concrete at 300, and the top is at 1000.
    EXPECT_EQ(Rubble(on_concrete), (Points{{-500, 300}, {-500, 600}, {-300, 600}, {-300, 1000}, {-120, 1000},
                                           {120, 1000}, {300, 1000}, {300, 600}, {500, 600}, {500, 300}}));
    EXPECT_EQ(host_.cleaned, 1);
    EXPECT_EQ(host_.last_tol, 0.5f);
    // The concrete top reaches 50 beyond the rubble, to 550, and its ends keep their own heights,
    // 250 on the left and 200 on the right.
    EXPECT_EQ(Concrete(on_concrete),
              (Points{{-800, 0}, {-800, 250}, {-550, 300}, {550, 300}, {800, 200}, {800, 0}}));
    // 1100 is less than 2 * 600, so the lower step goes and a single block runs from 300 to 1000.
    on_concrete[1] = 1100;  // narrower than two rubble tops: one step
    EXPECT_EQ(KIND7NSP(on_concrete.data(), ec), 1);
    EXPECT_EQ(Rubble(on_concrete), (Points{{-300, 300}, {-300, 1000}, {-120, 1000}, {120, 1000}, {300, 1000},
                                           {300, 300}}));
}

TEST_F(TjOutlineTest, SectionPreparedForItsDrawing)
{
    struct Case {
        const char* name;
        Wa wa;
        float code, tw, topy;
        int32_t n;
    };
    // tw is half the footing width and topy the highest point of the outline. The code comes from
    // WA(6) or, for the reinforced kind, from WA(8); for rubble it is the 200 of WA(6). The
    // reinforced case returns the brick part alone, six points up to 400 + 120 = 520.
    const Case cases[] = {
        {"brick, code 0 taken as 6060", MakeWa({{1, 24}, {2, 600}, {4, 6}, {5, 150}}), 6060, 300, 300, 14},
        {"brick, own code", MakeWa({{1, 24}, {2, 600}, {4, 6}, {5, 150}, {6, 6030}}), 6030, 300, 150, 14},
        {"reinforced, code from WA(8)", MakeWa({{1, 24}, {2, 1200}, {4, 3}, {5, 400}, {8, 6060}, {15, 1}}), 6060,
         600, 520, 6},
        {"based, higher than 199", MakeWa({{1, 24}, {2, 1000}, {4, 2}, {5, 300}, {7, 1.5f}}), 6060, 500, 600, 14},
        {"rubble", MakeWa({{1, 24}, {2, 1000}, {4, 5}, {5, 600}, {6, 200}, {7, 300}, {8, 500}}), 200, 500, 900, 14},
    };
    for (const Case& c : cases) {
        // The routine takes a writable WA, so each case is copied.
        Wa wa = c.wa;
        Buffers b;
        float tw = -1, topy = -1;
        COUNT_TJ_DATA(tw, b.n, b.x.data(), b.y.data(), wa.data(), topy);
        EXPECT_EQ(CTJBRICK.CODE, c.code) << c.name;
        EXPECT_EQ(tw, c.tw) << c.name;
        EXPECT_EQ(topy, c.topy) << c.name;
        EXPECT_EQ(b.n, c.n) << c.name;
    }
    // Kind 4 gives the top of its rib and leaves the outline as it was.
    Wa beam = MakeWa({{2, 1200}, {4, 4}, {8, 800}});
    Buffers b;
    // A count the routine would not produce here, so that an unchanged n can be recognised.
    b.n = 3;
    float tw = -1, topy = -1;
    COUNT_TJ_DATA(tw, b.n, b.x.data(), b.y.data(), beam.data(), topy);
    EXPECT_EQ(b.n, 3);
    EXPECT_EQ(topy, 800);
    EXPECT_EQ(tw, 600);
}

TEST_F(TjOutlineTest, TopAndLeftOfAnOutline)
{
    const Points p = Brick(MakeWa({{1, 24}, {2, 600}, {4, 6}, {5, 150}}));
    std::vector<float> x, y;
    for (const auto& [px, py] : p) {
        x.push_back(px);
        y.push_back(py);
    }
    int32_t i1 = 0, i2 = 0, n = static_cast<int32_t>(p.size());
    // Numbers count from 1. Points 6 to 9 lie at the top height of 300, and i1 and i2 are the
    // first and last of them.
    GETPOLYTOPNO(n, y.data(), i1, i2);
    EXPECT_EQ(i1, 6);
    EXPECT_EQ(i2, 9);
    int32_t left = 0;
    // Point 7, at x = -120, is the last one left of the middle. If every point lies on the left
    // the answer is the last number, and for no points it is 0.
    GETPOLYLEFTNO(n, x.data(), left);
    EXPECT_EQ(left, 7);
    const std::array<float, 3> all_left{-3, -2, -1};
    GETPOLYLEFTNO(3, all_left.data(), left);
    EXPECT_EQ(left, 3);
    GETPOLYLEFTNO(0, all_left.data(), left);
    EXPECT_EQ(left, 0);
    // With a count of 0 the array is not read, so a null pointer will do, and both numbers are 1.
    GETPOLYTOPNO(0, nullptr, i1, i2);
    EXPECT_EQ(i1, 1);
    EXPECT_EQ(i2, 1);
}

TEST_F(TjOutlineTest, EndHeightsOfTheConcretePart)
{
    struct Case { const char* name; int32_t type, b, h, b1; int32_t left, right; };
    // Beyond a wall of 240 the footing reaches (2000 - 240) / 2 = 880 in the first case and 580 in
    // the second. For kind 4 the rib counts, and the slab reaches (3000 - 400) / 2 = 1300 past it.
    const Case cases[] = {
        {"wide overhang, slope limited", 3, 2000, 500, 0, 250, 250},
        {"short overhang, full height", 3, 1400, 500, 0, 500, 500},
        {"slab beyond the rib", 4, 3000, 500, 400, 200, 200},
        {"lime soil left alone", 1, 3000, 500, 0, 7, 7},
    };
    constexpr int32_t id = 9;
    for (const Case& c : cases) {
        // Both end heights start at 7, a value none of the computed cases gives, so an end left
        // alone is told from one that was set. The same id is overwritten for each case.
        SETTJSECDATA(id, 24, c.type, c.b, c.h, 0, c.b1, -1.0f, 0, 0, 0, 0, 0, 0, 7, 7);
        GETTYPECONCRETETJHEND(id, 240.0f);
        EXPECT_EQ(IGETTJSECHENDL(id), c.left) << c.name;
        EXPECT_EQ(IGETTJSECHENDR(id), c.right) << c.name;
    }
    GETTYPECONCRETETJHEND(123, 240.0f);  // no such section: nothing happens
}

TEST_F(TjOutlineTest, FlagsSetInOneListAndNotTheOther)
{
    std::array<int32_t, 15> a{}, b{};
    // Starts at neither truth value, so the first check shows that the result is written even when
    // no flag is set.
    int32_t res = 5;
    JUDGEBZHANDJMIFRIGHT(a.data(), b.data(), res);
    EXPECT_EQ(res, rt::kFalse);
    // Only the value 1 counts as set; 2 does not. The result is true while the first list has a 1
    // where the second has none.
    a[2] = 2;
    JUDGEBZHANDJMIFRIGHT(a.data(), b.data(), res);
    EXPECT_EQ(res, rt::kFalse);
    a[2] = 1;
    JUDGEBZHANDJMIFRIGHT(a.data(), b.data(), res);
    EXPECT_EQ(res, rt::kTrue);
    b[2] = 1;
    JUDGEBZHANDJMIFRIGHT(a.data(), b.data(), res);
    EXPECT_EQ(res, rt::kFalse);
}

// Sections no outline can be stepped or sized for are still drawn: every
// routine ends, stays within its buffer and gives finite points where its
// input was finite.
TEST_F(TjOutlineTest, DegenerateSectionsAreDrawnSafely)
{
    struct Case { const char* name; Wa wa; float code; };
    const Case cases[] = {
        {"brick code 0", MakeWa({{1, 24}, {2, 600}, {4, 6}, {5, 150}}), 0.0f},
        {"steps of 0 and 60", MakeWa({{1, 24}, {2, 600}, {4, 6}, {5, 150}}), 60.0f},
        {"very wide brick footing", MakeWa({{1, 24}, {2, 1.0e9f}, {4, 6}, {5, 150}}), 101.0f},
        {"huge step count under a reinforced footing", MakeWa({{1, 24}, {2, 1200}, {4, 3}, {5, 400}, {15, 1.0e9f}}),
         6060.0f},
        {"rubble without step width", MakeWa({{1, 24}, {2, 1000}, {4, 5}, {5, 600}, {7, 300}}), 0.0f},
        {"very wide rubble", MakeWa({{1, 24}, {2, 1.0e8f}, {4, 5}, {5, 600}, {6, 200}}), 0.0f},
        {"rubble on concrete without step width", MakeWa({{1, 24}, {2, 1600}, {4, 7}, {5, 300}, {9, 600}}), 0.0f},
        {"wall code beyond the integers", MakeWa({{1, 1.0e30f}, {2, 600}, {4, 2}, {5, 150}}), 6060.0f},
        {"not a number", MakeWa({{1, NAN}, {2, NAN}, {4, 6}, {5, NAN}}), NAN},
    };
    for (const Case& c : cases) {
        // Each section goes through all three routines, whatever its kind, because a routine must
        // also end properly on a section meant for another. Only Brick uses the code of the case.
        for (const Points& p : {Brick(c.wa, c.code), Rubble(c.wa), Concrete(c.wa)}) {
            EXPECT_LE(p.size(), static_cast<std::size_t>(kTjOutlinePoints)) << c.name;
            // Points worked out from a value that is not a number need not be finite, so only
            // their count is checked.
            if (std::isnan(c.code) || std::isnan(c.wa[1])) continue;
            for (const auto& [x, y] : p) EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << c.name;
        }
    }
    // Without step sizes a brick section has no step: its top stays on the
    // footing bottom at the wall faces.
    PlotHost tidying;
    // Takes the place of the fixture's host until the end of the test. This host tidies, so the
    // repeated points at height 0 shrink to the two wall faces.
    ScopedHost scope(&tidying);
    EXPECT_EQ(Brick(MakeWa({{1, 24}, {2, 600}, {4, 6}, {5, 150}}), 0.0f), (Points{{-120, 0}, {120, 0}}));
    float step = -1;
    WALLFOOT(240.0f, 0.0f, step);
    EXPECT_EQ(step, 0);
    // Rubble blocks are counted with the step width as used, at least 100.
    EXPECT_EQ(Rubble(MakeWa({{1, 24}, {2, 1000}, {4, 5}, {5, 600}, {7, 300}, {8, 500}})).size(), 18u);
}

TEST_F(TjOutlineTest, NoHostGivesNoBrickStep)
{
    // Hides the fixture's host until the end of the test. The step sizes come from the host, so
    // without one the step is 0.
    ScopedHost none(nullptr);
    float step = -1;
    WALLFOOT(240.0f, 6060.0f, step);
    EXPECT_EQ(step, 0);
    const Points p = Brick(MakeWa({{1, 24}, {2, 600}, {4, 6}, {5, 150}}));
    ASSERT_EQ(p.size(), 6u);  // nothing tidied without a host
    // Steps without size also have no rise, so all six points lie on the footing bottom.
    for (const auto& [x, y] : p) EXPECT_EQ(y, 0) << x;
}

TEST(CtjBrickRecord, FoundUnderItsName)
{
    // Finds the record by its plain name at run time, which works only while the symbol is
    // exported unmangled. A failed lookup gives null, which cannot equal the record's address.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "CTJBRICK"), static_cast<void*>(&CTJBRICK));
}

}  // namespace
