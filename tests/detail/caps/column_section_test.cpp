// The columns standing on a cap through the recording host, call by call:
// the tie, the bars, every leader, collector and label of a rectangular
// column section (straight, off-centre and turned), a round column's tie and
// bars on its circle, the starter bars in the cap's section, and the
// outlines in plan and section with the break line.  The expected drawing
// is built here from the column's geometry, independent of the drawing code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "detail/caps/cap_column_drawing.h"
#include "plothost/canvas.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/cctcol.h"
#include "shared/cdetailpara.h"
#include "shared/cdrawstate.h"
#include "shared/cproject.h"
#include "support/recording_host.h"
#include "support/review_folder.h"

namespace {

constexpr double kS = 30.0;
const std::string kGlyph = "\xEF\xBF\xBD";   // the grade glyph as the log shows it

struct Pt {
    double x = 0, y = 0;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(double k, Pt a) { return {k * a.x, k * a.y}; }

// One drawing call: its operation, its numbers in order, its text.
struct Call {
    std::string op;
    std::vector<double> v;
    std::string text;
};

std::string Show(const Call& c)
{
    std::string s = c.op;
    for (double x : c.v) s += ' ' + std::to_string(x);
    if (!c.text.empty()) s += " '" + c.text + "'";
    return s;
}

// The drawing calls of the log (pens, strokes, dots and texts), without the
// geometry queries.
std::vector<Call> Drawn(const RecordingHost& host)
{
    std::vector<Call> out;
    for (const LoggedCall& c : host.calls) {
        if (c.op == "SETPEN") {
            out.push_back({c.op, {double(c.i(0)), double(c.i(1)), double(c.i(2)), double(c.i(3)), double(c.i(4))}, ""});
        } else if (c.op == "LINE") {
            out.push_back({c.op, {c.r(0), c.r(1), c.r(2), c.r(3)}, ""});
        } else if (c.op == "POLYLINE") {
            Call p{c.op, c.array(1), ""};
            p.v.insert(p.v.end(), c.array(2).begin(), c.array(2).end());
            out.push_back(p);
        } else if (c.op == "DISC") {
            out.push_back({c.op, {c.r(0), c.r(1), c.r(2), double(c.i(3))}, ""});
        } else if (c.op == "CIRCLE") {
            out.push_back({c.op, {c.r(0), c.r(1), c.r(2)}, ""});
        } else if (c.op == "TEXT") {
            out.push_back({c.op, {c.r(3), c.r(4), c.r(5), c.r(6), double(c.i(7)), double(c.i(8)), c.r(9)}, c.text(1)});
        }
    }
    return out;
}

// The expected drawing, written down step by step.
class Sheet {
public:
    std::vector<Call> calls;

    void pen(int layer, int ltype, int width, int colour, int tag)
    {
        calls.push_back({"SETPEN", {double(layer), double(ltype), double(width), double(colour), double(tag)}, ""});
    }
    void line(Pt a, Pt b) { calls.push_back({"LINE", {a.x, a.y, b.x, b.y}, ""}); }
    void dot(Pt p) { calls.push_back({"DISC", {p.x, p.y, 0.25 * kS, 1}, ""}); }
    void circle(Pt c, double r) { calls.push_back({"CIRCLE", {c.x, c.y, r}, ""}); }
    void polyline(const std::vector<Pt>& pts)
    {
        Call c{"POLYLINE", {}, ""};
        for (const Pt& p : pts) c.v.push_back(p.x);
        for (const Pt& p : pts) c.v.push_back(p.y);
        calls.push_back(c);
    }
    // A bar label by count: the annotation pen, then count, glyph and
    // diameter, 2 S wide and 3 S high, centred on its base line.
    void label(int n, int d, Pt at, double angle)
    {
        pen(120, 1, 1, 7, 1);
        calls.push_back({"TEXT", {at.x, at.y, 2 * kS, 3 * kS, 2, 1, angle}, std::to_string(n) + kGlyph + std::to_string(d)});
    }

    // The section of a rectangular column B by H at C turned by A degrees.
    void column_section(Pt c, double b, double h, double a_deg, int d1, int d2, int d3, int n1, int n2, int n3)
    {
        const double a = a_deg * 3.14159 / 180.0;
        // P + (du, dv): along u first, then along v.
        const auto at = [a](Pt p, double du, double dv) {
            const double v = a + 1.5708;
            return Pt{p.x + du * std::cos(a) + dv * std::cos(v), p.y + du * std::sin(a) + dv * std::sin(v)};
        };
        struct Corners {
            Pt c1, c2, c3, c4;
        };
        const auto corners = [&](double inset) {
            const double hb = (b - inset) / 2, hh = (h - inset) / 2;
            return Corners{at(c, -hb, -hh), at(c, -hb, hh), at(c, hb, -hh), at(c, hb, hh)};
        };

        pen(6, 1, 2, 12, 1);
        const Corners t = corners(2 * kS);
        polyline({t.c1, t.c3, t.c4, t.c2, t.c1});
        const Corners k = corners(2.5 * kS);
        for (const Pt p : {k.c1, k.c2, k.c3, k.c4}) dot(p);

        pen(120, 1, 1, 7, 1);
        const Pt l1 = at(k.c1, -4 * kS, 0), l2 = at(k.c2, -4 * kS, 0);
        line(k.c1, l1);
        line(k.c2, l2);
        line(l2, at(l1, 0, -5 * kS));
        label(n1, d1, at(k.c1, -4.2 * kS, -3 * kS), a_deg + 90);
        const Pt r3 = at(k.c3, 6 * kS, 0), r4 = at(k.c4, 6 * kS, 0);
        line(k.c3, r3);
        line(k.c4, r4);
        line(r3, at(r4, 0, 6 * kS));
        label(n1, d1, at(k.c4, 5.8 * kS, 5 * kS), a_deg + 90);

        if (n2 > 0) {
            const Pt step = (1.0 / (n2 + 1)) * (k.c2 - k.c1);
            const Leaders e = side(k.c1, k.c3, step, n2, {-9 * kS, 0}, {11 * kS, 0}, at);
            line(e.last_a, at(k.c1, -9 * kS, -5 * kS));
            line(e.first_b, at(k.c4, 11 * kS, 5 * kS));
            label(n2, d2, at(k.c1, -9.2 * kS, -3 * kS), a_deg + 90);
            label(n2, d2, at(e.last_b, -0.2 * kS, 5 * kS), a_deg + 90);
        }
        if (n3 > 0) {
            const Pt step = (1.0 / (n3 + 1)) * (k.c3 - k.c1);
            const Leaders e = side(k.c1, k.c2, step, n3, {0, -8 * kS}, {0, 5 * kS}, at);
            line(e.last_b, at(k.c2, -6 * kS, 5 * kS));
            line(e.first_a, at(e.last_a, 8 * kS, 0));
            label(n3, d3, at(k.c2, -3 * kS, 5.2 * kS), a_deg);
            label(n3, d3, at(e.last_a, 5 * kS, 0.2 * kS), a_deg);
        }
    }

    // The starter bars of the cap's section.
    void starter_bars(double xa, double xb, double y0, double y1, int n, double ht)
    {
        if (n <= 1) return;
        pen(6, 1, 2, 12, 1);
        const double foot = y0 + 1.5 * kS;
        for (int k = 1; k <= n; ++k) {
            const double x = xa + (k - 1) * (xb - xa) / (n - 1);
            line({x, foot}, {x, y1});
        }
        line({xa, y1}, {xa + 1.5 * kS, y1 - 1.5 * kS});
        line({xb, y1}, {xb - 1.5 * kS, y1 - 1.5 * kS});
        line({xa, foot}, {xa - 3 * kS, foot});
        line({xb, foot}, {xb + 3 * kS, foot});
        line({xa, y0 + ht - 100}, {xb, y0 + ht - 100});
        line({xa, y0 + 2.5 * kS}, {xb, y0 + 2.5 * kS});
        pen(6, 1, 1, 7, 1);
        calls.push_back({"TEXT", {xb + 50, y0 + 2.5 * kS, 0.7 * 3 * kS, 3 * kS, 3, 1, 0}, "100"});
    }

private:
    struct Leaders {
        Pt first_a, last_a, first_b, last_b;
    };
    // N bars on each of two opposite faces from A and from B, then a leader
    // from each (LEAD_A, LEAD_B as (du, dv)).
    template <class At>
    Leaders side(Pt a, Pt b, Pt step, int n, Pt lead_a, Pt lead_b, const At& at)
    {
        pen(6, 1, 1, 12, 1);
        for (int k = 1; k <= n; ++k) {
            dot(a + k * step);
            dot(b + k * step);
        }
        pen(120, 1, 1, 7, 1);
        Leaders e;
        for (int k = 1; k <= n; ++k) {
            const Pt pa = a + k * step, pb = b + k * step;
            e.last_a = at(pa, lead_a.x, lead_a.y);
            e.last_b = at(pb, lead_b.x, lead_b.y);
            if (k == 1) {
                e.first_a = e.last_a;
                e.first_b = e.last_b;
            }
            line(pa, e.last_a);
            line(pb, e.last_b);
        }
        return e;
    }
};

void ExpectSame(const std::vector<Call>& drawn, const std::vector<Call>& expected)
{
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const Call& d = drawn[k];
        const Call& e = expected[k];
        SCOPED_TRACE("call " + std::to_string(k) + ": expected " + Show(e) + ", drawn " + Show(d));
        ASSERT_EQ(d.op, e.op);
        EXPECT_EQ(d.text, e.text);
        ASSERT_EQ(d.v.size(), e.v.size());
        for (std::size_t i = 0; i < d.v.size(); ++i) EXPECT_NEAR(d.v[i], e.v[i], 0.02) << "value " << i;
    }
}

class ColumnSection : public ::testing::Test {
protected:
    ColumnSection() : host_(&plot_), scoped_(&host_) {}

    void SetUp() override
    {
        CPROJECT.CTSCALE = static_cast<float>(kS);
        CDRAWSTATE = CDRAWSTATE_t{};
        CCTCOL = CCTCOL_t{};
        CDETAILPARA.LTCOL = 0;
        CDETAILPARA.LTBAR = 1;
    }
    void TearDown() override
    {
        CPROJECT = CPROJECT_t{};
        CCTCOL = CCTCOL_t{};
        CDETAILPARA = CDETAILPARA_t{};
    }

    PlotHost plot_;
    RecordingHost host_;
    ScopedHost scoped_;
};

// A column record of cap row 1 and its three bar codes.
struct ColumnCase {
    const char* name;
    int16_t b, h, x, y, angle;
    float v1, v2, v3;
};
void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

// Column SLOT of cap row 1 from case C, the row's column count raised to it.
void Place(const ColumnCase& c, int slot)
{
    CtColumn& col = *CCTCOL.column(1, slot);
    col.b = c.b;
    col.h = c.h;
    col.x = c.x;
    col.y = c.y;
    col.angle = c.angle;
    col.bars.set(1, c.v1);
    col.bars.set(2, c.v2);
    col.bars.set(3, c.v3);
    CCTCOL.NCTCOL.set(1, std::max(CCTCOL.NCTCOL.get(1), slot));
}

class ColumnKinds : public ColumnSection, public ::testing::WithParamInterface<ColumnCase> {};

// The cap's section: underside 3000, 1300 high, starter bars from 50 up.
constexpr float kYBase = 3000, kHTop = 1300, kYDowel = 50, kYTopCap = 4100, kHCap = 1300;

TEST_P(ColumnKinds, EveryLeaderAndLabelAtItsPlace)
{
    const ColumnCase& c = GetParam();
    Place(c, 1);

    const int32_t cap = 1;
    DRW_CTCOL(cap, kYDowel, kYTopCap, kYBase, kHTop, kHCap);

    const auto count = [](float v) { return static_cast<int>(v); };
    const auto diameter = [](float v) { return static_cast<int>(std::lround((v - std::trunc(v)) * 100)); };
    const Pt centre{double(c.x), double(c.y)};
    const double y0 = kYBase + kYDowel, ht = kHTop - kYDowel;
    const double y1 = std::lround(kYBase + kHTop + std::ceil(35.0 * diameter(c.v1) / 50) * 50);
    Sheet sheet;
    if (c.b > 0 && c.h > 0) {
        sheet.column_section(centre, c.b, c.h, c.angle, diameter(c.v1), diameter(c.v2), diameter(c.v3), 2,
                             count(c.v2), count(c.v3));
        sheet.pen(6, 1, 2, 12, 1);
        sheet.starter_bars(c.x - c.b / 2.0 + 30, c.x + c.b / 2.0 - 30, y0, y1, count(c.v3) + 2, ht);
    } else {
        const double d = std::max(c.b, c.h);
        const int m1 = count(c.v1);
        sheet.pen(6, 1, 2, 12, 1);
        sheet.circle(centre, d / 2 - kS);
        const double r = d / 2 - 1.25 * kS;
        for (int k = 0; k < m1; ++k) {
            const double t = k * 2 * 3.1415925 / m1;
            sheet.dot({c.x - r * std::cos(t), c.y + r * std::sin(t)});
        }
        sheet.starter_bars(c.x - d / 2 + 30, c.x + d / 2 - 30, y0, y1, m1 / 2 + 1, ht);
    }
    ExpectSame(Drawn(host_), sheet.calls);
}

// With the column line type 1 and no bars: the outline in plan (a circle, or
// the turned rectangle edge by edge), the faces in the section and the break
// line where the column is cut above the steps.
TEST_P(ColumnKinds, OutlineInPlanAndSection)
{
    const ColumnCase& c = GetParam();
    Place(c, 1);
    CDETAILPARA.LTCOL = 1;
    CDETAILPARA.LTBAR = 0;
    const float hcap = 800;
    DRW_CTCOL(1, kYDowel, kYTopCap, kYBase, kHTop, hcap);

    const Pt centre{double(c.x), double(c.y)};
    const double d = c.b > 0 && c.h > 0 ? c.b : std::max(c.b, c.h);
    const double top = kYBase + kHTop;
    Sheet sheet;
    sheet.pen(2, 1, 1, 14, 1);
    if (c.b > 0 && c.h > 0) {
        const double a = c.angle * 3.1415925 / 180.0, q = a + 1.5708;
        const Pt u{std::cos(a), std::sin(a)}, n{std::cos(q), std::sin(q)};
        const Pt p1 = centre - (c.b / 2.0) * u, p2 = centre + (c.b / 2.0) * u;
        const Pt c1 = p1 - (c.h / 2.0) * n, c2 = p1 + (c.h / 2.0) * n;
        const Pt c3 = p2 - (c.h / 2.0) * n, c4 = p2 + (c.h / 2.0) * n;
        sheet.line(c1, c3);
        sheet.line(c3, c4);
        sheet.line(c4, c2);
        sheet.line(c2, c1);
    } else {
        sheet.circle(centre, d / 2);
    }
    const double xl = c.x - d / 2, xr = c.x + d / 2, m = c.x;
    sheet.line({xl, kYTopCap}, {xl, top});
    sheet.line({xr, kYTopCap}, {xr, top});
    // The break line: the pen read back, drawn thin in colour 7, restored.
    sheet.pen(9999, 0, 0, 0, 0);
    sheet.pen(2, 1, 1, 7, 1);
    sheet.polyline({{xl - 6 * kS, top}, {m - kS, top}, {m - 0.5 * kS, top + 2 * kS}, {m + 0.5 * kS, top - 2 * kS},
                    {m + kS, top}, {xr + 6 * kS, top}});
    sheet.pen(2, 1, 1, 14, 1);
    ExpectSame(Drawn(host_), sheet.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColumnKinds,
    ::testing::Values(ColumnCase{"Rectangular", 600, 400, 0, 0, 0, 4.25f, 2.20f, 3.18f},
                      ColumnCase{"RectangularOffCentre", 500, 700, 400, -250, 0, 4.22f, 3.16f, 1.16f},
                      ColumnCase{"Rotated", 600, 400, -300, 200, 30, 4.25f, 2.20f, 3.18f},
                      ColumnCase{"RotatedAcross", 450, 800, 0, 0, 90, 4.20f, 1.14f, 2.14f},
                      ColumnCase{"CornersOnly", 400, 400, 100, 100, 45, 4.16f, 0.0f, 0.0f},
                      ColumnCase{"Round", 0, 700, 0, 0, 0, 8.25f, 0.0f, 0.0f},
                      ColumnCase{"RoundGivenByWidth", 600, 0, 500, 300, 15, 6.20f, 0.0f, 0.0f}),
    [](const ::testing::TestParamInfo<ColumnCase>& info) { return std::string(info.param.name); });

// The first bar of a round column lies on the left, the others follow over
// the top: with 8 bars the third is straight above the centre.
TEST_F(ColumnSection, RoundColumnBarsStartOnTheLeft)
{
    CtColumn& col = *CCTCOL.column(1, 1);
    col.h = 700;
    col.bars.set(1, 8.25f);
    CCTCOL.NCTCOL.set(1, 1);
    DRW_CTCOL(1, kYDowel, kYTopCap, kYBase, kHTop, kHCap);
    const std::vector<LoggedCall> dots = host_.of("DISC");
    ASSERT_EQ(dots.size(), 8u);
    const double r = 350 - 1.25 * kS;
    EXPECT_NEAR(dots[0].r(0), -r, 0.01);
    EXPECT_NEAR(dots[0].r(1), 0, 0.01);
    EXPECT_NEAR(dots[2].r(0), 0, 0.01);
    EXPECT_NEAR(dots[2].r(1), r, 0.01);
    // Five starter bars rising to RUP50(35 * 25) = 900 above the column top.
    int risers = 0;
    for (const LoggedCall& l : host_.of("LINE"))
        if (std::fabs(l.r(3) - (kYBase + kHTop + 900)) < 0.01 && std::fabs(l.r(0) - l.r(2)) < 0.01) ++risers;
    EXPECT_EQ(risers, 5);
}

// A rectangular, a round and a turned column with their bars and outlines,
// in plan and in the cap's section above it, in PNG for a reviewer.
TEST_F(ColumnSection, KindsRenderedForReview)
{
    const ColumnCase kinds[] = {{"Rectangular", 600, 400, -1300, 0, 0, 4.25f, 2.20f, 3.18f},
                                {"Round", 0, 700, 0, 0, 0, 8.25f, 0.0f, 0.0f},
                                {"Rotated", 600, 400, 1300, 0, 30, 4.25f, 2.20f, 3.18f}};
    int slot = 0;
    for (const ColumnCase& c : kinds) Place(c, ++slot);
    CDETAILPARA.LTCOL = 1;

    PlotHostOptions options;
    options.output_dir = review_folder("column-kinds");
    options.png = true;
    PlotHost plot(options);
    ScopedHost scoped(&plot);
    plot.canvas().name_next_drawing("column-sections");
    plot.canvas().start("COLUMNS.T", std::nullopt);
    const float ybase = 800, ytop = 1600, htop = 1300, hcap = 800;
    DRW_CTCOL(1, kYDowel, ytop, ybase, htop, hcap);
    plot.canvas().finish();
    const std::filesystem::path png = options.output_dir / "column-sections.png";
    ASSERT_TRUE(std::filesystem::exists(png)) << png;
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

}  // namespace
