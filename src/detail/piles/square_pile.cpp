/*
 * Draws the complete detail sheet of a precast square pile from one table row. DRW_SQPILE reads
 * the row into a SquarePile, stops before any drawing if the figures are unusable, and then hands
 * the same constant record to one function per view or layer. These functions return nothing to
 * each other; they agree only through shared coordinates, such as x0 for the head end and 4000 for
 * the tip's point, so moving one view means moving its cage, bars and dimensions too. They also
 * share the host's current pen, which is why it is chosen again after calls that change it.
 */
#include "detail/piles/square_pile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "detail/annotation/axis_dimension.h"
#include "detail/annotation/bar_labels.h"
#include "detail/common/module_message.h"
#include "detail/piles/pile_drawing.h"
#include "detail/piles/pile_row.h"
#include "host/ph.h"
#include "rt/truth.h"
#include "shared/ckfdat.h"

namespace {

constexpr int kMaxNodes = 5;
constexpr float kMaxSide = 10000.0f;
// Cosine of 30 degrees, the slope of both bar directions in the oblique view of the mesh.
constexpr float kHalfRoot3 = 0.8660254f;
constexpr float kSides[] = {-1.0f, 1.0f};

// The values of the row the detail is drawn from.
struct SquarePile {
    float a = 0.0f, h = 0.0f;   // side, half side
    float LEN = 0.0f;
    float d1 = 0.0f, d2 = 0.0f;  // main bars, second bar set (none when 0)
    int32_t stirrup_d = 0, stirrup_p = 0;
    std::vector<float> nodes;    // from the pile top, mm
    int32_t m = 0;               // mesh count
    float c = 0.0f, e = 0.0f;    // cage width, bar offset from the axis

    // The margin treats a tiny value in the table cell as no second set.
    bool second_bars() const { return d2 > 0.001f; }
};

SquarePile read_square(int ipt, int32_t layer)
{
    const auto cell = [ipt](int col) { return CKFDAT.PTP.get(ipt, col); };
    SquarePile p;
    p.a = cell(2);
    p.h = p.a / 2.0f;
    p.LEN = pile_row::layer_adjusted_length(cell(3), layer, cell(14));
    p.d1 = cell(4);
    p.d2 = cell(5);
    const float code = std::fabs(cell(6));
    p.stirrup_d = rt::NINT(code);
    // The code holds the diameter before the point and the spacing in thousandths after it: 8.2
    // gives 8 and 200. Rounding is needed because the float fraction can fall just short of 0.2.
    p.stirrup_p = rt::NINT((code - std::trunc(code)) * 1000.0f);
    const int listed = std::max(rt::INT(cell(8)), 0);
    if (listed > kMaxNodes)
        module_message("桩型" + std::to_string(ipt) + ": 接桩节点多于" + std::to_string(kMaxNodes) + "个, 只画前" +
                       std::to_string(kMaxNodes) + "个 \\");
    // The nodes fill columns 9 to 13, and column 14 already serves the length above, so kMaxNodes
    // cannot grow without a change in the table's layout.
    for (int i = 1; i <= std::min(listed, kMaxNodes); ++i) p.nodes.push_back(cell(8 + i));
    // Number of 50 mm spaces, so the mesh has m + 1 bars each way. A side of 400 gives 6.01, cut
    // to 6; the added 0.01 keeps a quotient just under a whole number from losing a space. Sides
    // up to 100 give 0.
    p.m = std::max(rt::INT((p.a - 100.0f) / 50.0f + 0.01f), 0);
    p.c = p.a - 64.0f;
    // For a side of 400 and bars of 20, the cage is 336 wide and the bar centres lie 158 from the
    // axis, so the bars touch the cage line from inside.
    p.e = (p.c - p.d1) / 2.0f;
    return p;
}

// The gate for the whole detail: a side that is zero, negative, over kMaxSide or not a number
// stops it, and so does a length or bar diameter that is not finite.
bool usable(const SquarePile& p)
{
    return std::isfinite(p.a) && p.a > 0.0f && p.a <= kMaxSide && std::isfinite(p.LEN) && std::isfinite(p.d1) &&
           std::isfinite(p.d2);
}

// With code 0 the A values are the measured ends and the B values place the dimension; with code
// 90 the two pairs swap roles.
void dim(float a1, float a2, float b1, float b2, int32_t code, float s) { DIM2(a1, a2, b1, b2, 40, 1, code, s); }

// A chain of dimensions over the consecutive stretches of XS along y = B1,
// its line towards B2.
void dim_chain(std::initializer_list<float> xs, float b1, float b2, float s)
{
    // N values give N - 1 dimensions. The list must hold at least one value, since the test looks
    // one place ahead.
    for (auto x = xs.begin(); x + 1 != xs.end(); ++x) dim(*x, *(x + 1), b1, b2, 0, s);
}

void upright_chain(std::initializer_list<float> ys, float a1, float a2, float s)
{
    for (auto y = ys.begin(); y + 1 != ys.end(); ++y) DIM2(a1, a2, *y, *(y + 1), 40, 1, 90, s);
}

void polyline(std::initializer_list<float> xs, std::initializer_list<float> ys)
{
    const std::vector<float> x(xs), y(ys);
    // The shorter list sets the point count, so lists of unequal length are never read past their
    // end.
    const int32_t n = static_cast<int32_t>(std::min(x.size(), y.size()));
    PH_POLYLINE(n, x.data(), y.data());
}

// The six points of the break-line symbol from A1 to A2 on the line C:
// along the symbol from 6 H before A1 to 6 H past A2, and across it, with the
// zigzag 2 H to either side of the middle.
struct BreakSymbol {
    std::array<float, 6> along, across;
};
BreakSymbol break_symbol(float a1, float a2, float c, float h)
{
    const float m = (a1 + a2) / 2.0f;
    // From A1 = -200 to A2 = 200 on C = 1000 with H = 10, the along values are -260, -10, -5, 5,
    // 10, 260 and the across values 1000, 1000, 1020, 980, 1000, 1000.
    return {{a1 - 6 * h, m - h, m - 0.5f * h, m + 0.5f * h, m + h, a2 + 6 * h}, {c, c, c + 2 * h, c - 2 * h, c, c}};
}

void draw_break(const std::array<float, 6>& x, const std::array<float, 6>& y)
{
    // This replaces the caller's pen and does not restore it, so a caller that goes on drawing
    // must choose its own again.
    pile_pen::set(5, 1, 1, 7, 1);
    const int32_t n = 6;
    PH_POLYLINE(n, x.data(), y.data());
}

// Upright stirrups from -E to E at X0, X0 + STEP, ... (COUNT of them).
void stirrups(float x0, float step, int count, float e)
{
    for (int i = 0; i < count; ++i) PH_LINE(x0 + step * i, -e, x0 + step * i, e);
}

// Any fraction of a millimetre is cut off, not rounded.
void number(float v, float x, float y, float s) { pile_length_text(rt::INT(v), x, y, s); }

void section(const SquarePile& p, float s)
{
    const float h = p.h;
    pile_pen::outline();
    // The square is centred on the origin with its corners cut by 25; the ninth point repeats the
    // first to close the outline.
    polyline({25 - h, -h, -h, 25 - h, h - 25, h, h, h - 25, 25 - h}, {-h, 25 - h, h - 25, h, h, h - 25, 25 - h, -h, -h});
    dim(h, -h, h + 300.0f, h + 600.0f, 0, s);
    dim(h + 300.0f, h + 600.0f, -h, h, 90, s);
}

void head(const SquarePile& p, float x0, float s)
{
    const float h = p.h;
    pile_pen::outline();
    // The head end is at x0 and the piece is cut at -600 - h, always 2700 further on because x0 is
    // -3300 - h. The lower edge is missing from this polyline and follows as a separate line.
    polyline({x0 + 25, x0, x0, x0 + 25, -600 - h}, {-h, 25 - h, h - 25, h, h});
    PH_LINE(x0 + 25.0f, -h, -600.0f - h, -h);
    BRK_LINE(-h, h, -600.0f - h, s);
    dim_chain({x0, x0 + 200, x0 + 1000, x0 + 2000}, -400.0f - h, -700.0f - h, s);
    const float ty = -750.0f - h - 3.0f * s;
    TXT_BARSP(6, 50, x0 + 500.0f, ty, 0.0f, 1, s);
    TXT_BARSP(6, 100, x0 + 1500.0f, ty, 0.0f, 1, s);
    // The two end zones carry fixed labels; the row's own stirrup code labels the middle stretch,
    // at x = 0 between the head and the tip.
    TXT_BARSP(p.stirrup_d, p.stirrup_p, 0.0f, ty, 0.0f, 1, s);
    pile_pen::cage();
    const float m = static_cast<float>(p.m);
    for (const float x : {x0 + 35.0f, x0 + 85.0f, x0 + 135.0f})
        for (int32_t i = 0; i <= p.m; ++i) PH_DISC(x, -25.0f * m + 50.0f * i, 10.0f, 1);
    polyline({x0 + 270, x0 + 50, x0 + 50, x0 + 270}, {-20 - 25 * m, -20 - 25 * m, 20 + 25 * m, 20 + 25 * m});
    // The three stirrup zones join without a gap or a double: 50 to 1000, 1100 to 2000 and 2200 to
    // 2600 from the head end, the last one 100 short of the break line.
    stirrups(x0 + 50.0f, 50.0f, 20, p.e);
    stirrups(x0 + 1100.0f, 100.0f, 10, p.e);
    stirrups(x0 + 2200.0f, 200.0f, 3, p.e);
}

void tip_outline(const SquarePile& p, float s)
{
    const float h = p.h;
    pile_pen::outline();
    PH_LINE(4000.0f, -55.0f, 4010.0f, -55.0f);
    PH_LINE(4000.0f, 55.0f, 4010.0f, 55.0f);
    PH_LINE(4010.0f, -55.0f, 4010.0f, 55.0f);
    dim(4110.0f, 4310.0f, -55.0f, 0.0f, 90, s);
    dim(4110.0f, 4310.0f, 55.0f, 0.0f, 90, s);
    pile_pen::outline();
    // The full width holds up to 3400 and then tapers to 110 at 4000, where it meets the end piece
    // drawn above.
    polyline({1000, 3400, 4000, 4000, 3400, 1000}, {-h, -h, -55, 55, h, h});
    BRK_LINE(-h, h, 1000.0f, s);
    // BRK_LINE has left the break-line pen active, so the outline pen is chosen again for the rod.
    pile_pen::outline();
    // The rod is drawn in two stretches, 3300 to 4000 inside the concrete and 4010 to 4100
    // outside, leaving out the end piece between them.
    for (const float y : {18.0f, -18.0f}) {
        PH_LINE(4010.0f, y, 4100.0f, y);
        PH_LINE(4000.0f, y, 3300.0f, y);
    }
    PH_LINE(4100.0f, 18.0f, 4100.0f, -18.0f);
    PH_LINE(3300.0f, 18.0f, 3300.0f, -18.0f);
}

// The tip's dimensions, and the overall length under both elevations.  The
// pile's length is its concrete from the head to the point of the tip (the
// overview draws it so, and the part between the two full-size ends is
// LEN - 4300): the overall line ends at the tip's point, and the tip rod
// beyond it has a dimension of its own in the chain.
void lengths(const SquarePile& p, float x0, float s)
{
    const float h = p.h;
    dim_chain({1700, 2700, 3300, 3400, 4000, 4100}, -400.0f - h, -700.0f - h, s);
    const float ty = -750.0f - h - 3.0f * s;
    TXT_BARSP(6, 100, 2200.0f, ty, 0.0f, 1, s);
    TXT_BARSP(6, 50, 3000.0f, ty, 0.0f, 1, s);
    const float y1 = -700.0f - h, y2 = -1000.0f - h;
    const float point = 4000.0f;
    PH_LINE(x0 + 2000.0f, y1, 1700.0f, y1);
    PH_LINE(x0, y2, point, y2);
    PH_LINE(x0, y1, x0, y2);
    PH_LINE(point, y1, point, y2);
    number(p.LEN, 0.0f, y2, s);
    // 4300 is the 2000 dimensioned at the head plus the 2300 from 1700 to the tip's point, so a
    // length of 12000 leaves 7700 for the middle.
    number(p.LEN - 4300.0f, 0.0f, y1, s);
    pile_pen::annotation_wide();
    pile_slash(x0, y2, s, false);
    pile_slash(point, y2, s, false);
}

void tip_cage(const SquarePile& p)
{
    // In the tip the bars close in on the rod: with d1 = 20, r is 30, which puts the bar's face at
    // 20, just clear of the rod's face at 18.
    const float e = p.e, r = p.d1 / 2.0f + 20.0f;
    pile_pen::bar();
    for (const float sd : kSides) {
        polyline({1000, 3400, 3900, 4000}, {sd * e, sd * e, sd * r, sd * r});
        polyline({3400, 3700, 3800}, {sd * e, sd * r, sd * r});
    }
    // In this side view the other second-set bars fall on the lines of the corner bars, so only
    // the one on the axis adds a line.
    if (p.second_bars()) PH_LINE(1000.0f, 0.0f, 3800.0f, 0.0f);
    pile_pen::cage();
    stirrups(2750.0f, 50.0f, 14, e);
    // Ten equal steps bring the stirrup's half height from e down to 20. With e = 158, t is 13.8,
    // so the first stirrup reaches 144.2 and the ninth 33.8.
    const float t = (e - 20.0f) / 10.0f;
    for (int i = 1; i <= 9; ++i) {
        const float x = 3400.0f + 50.0f * i, yi = e - i * t, next = e - (i + 1) * t;
        PH_LINE(x, -yi, x, yi);
        // The slanted line ends at the height of the next stirrup, which makes the tapered part
        // read as a continuous winding.
        PH_LINE(x, -yi, x + 50.0f, next);
    }
    stirrups(1800.0f, 100.0f, 10, e);
    stirrups(1100.0f, 200.0f, 4, e);
}

void section_cage(const SquarePile& p, float s)
{
    // Here c is half the cage width, while p.c is the full width.
    const float c = p.c / 2.0f, e = p.e;
    pile_pen::cage();
    polyline({-c, -c, c, c, -c}, {-c, c, c, -c, -c});
    // The second set stands at the middle of each side and gets a diamond-shaped stirrup through
    // those points.
    if (p.second_bars()) polyline({0, -c, 0, c, 0}, {-c, 0, c, 0, -c});
    pile_pen::bar();
    // The dot radius follows the size unit and not the bar diameter, so thick and thin bars look
    // alike in the section.
    const float dot = s / 4.0f;
    for (const auto& [x, y] : {std::pair{-e, -e}, {-e, e}, {e, e}, {e, -e}}) PH_DISC(x, y, dot, 1);
    if (p.second_bars())
        for (const auto& [x, y] : {std::pair{-e, 0.0f}, {0.0f, e}, {e, 0.0f}, {0.0f, -e}}) PH_DISC(x, y, dot, 1);
    const int32_t d1 = rt::INT(p.d1), d2 = rt::INT(p.d2);
    pile_pen::annotation();
    PH_LINE(-e, e, -e - 200.0f, e + 200.0f);
    PH_LINE(e, e, e - 200.0f, e + 200.0f);
    PH_LINE(-e - 400.0f, e + 200.0f, e - 200.0f, e + 200.0f);
    // Each label covers one pair of corner bars, upper here and lower further down, so the two
    // labels of 2 add up to the four bars.
    TXT_BARN(2, d1, -e - 200.0f, e + 200.0f, 2, 0.0f, s);
    PH_LINE(-e, -e, -e + 200.0f, -e - 200.0f);
    PH_LINE(e, -e, e + 200.0f, -e - 200.0f);
    PH_LINE(e + 600.0f, -e - 200.0f, -e + 200.0f, -e - 200.0f);
    TXT_BARN(2, d1, e + 400.0f, -e - 200.0f, 2, 0.0f, s);
    if (!p.second_bars()) return;
    // The second set is also labelled in pairs: the bottom and left bars share this label, the top
    // and right bars the other.
    PH_LINE(0.0f, -e, -200.0f, -e - 200.0f);
    PH_LINE(-e, 0.0f, -2.0f * e - 200.0f, -e - 200.0f);
    PH_LINE(-2.0f * e - 600.0f, -e - 200.0f, -200.0f, -e - 200.0f);
    TXT_BARN(2, d2, -2.0f * e - 400.0f, -e - 200.0f, 2, 0.0f, s);
    PH_LINE(0.0f, e, 200.0f, e + 200.0f);
    PH_LINE(e, 0.0f, 2.0f * e + 200.0f, e + 200.0f);
    PH_LINE(200.0f, e + 200.0f, 2.0f * e + 400.0f, e + 200.0f);
    TXT_BARN(2, d2, 2.0f * e + 200.0f, e + 200.0f, 2, 0.0f, s);
}

void head_bars(const SquarePile& p, float x0)
{
    pile_pen::bar();
    // The bars begin 150 from the head end, just behind the last mesh layer at 135.
    PH_LINE(x0 + 150.0f, -p.e, -600.0f - p.h, -p.e);
    PH_LINE(x0 + 150.0f, p.e, -600.0f - p.h, p.e);
    if (p.second_bars()) PH_LINE(x0 + 150.0f, 0.0f, -600.0f - p.h, 0.0f);
}

// The head mesh: its U-bars in an oblique view and its grid in plan.
void head_mesh(const SquarePile& p, float s)
{
    // b is the full bar length, with an overhang of 20 at both ends: m = 6 gives 340 over a grid
    // of 300. The plan starts at four times the side, so it moves right as the pile gets wider.
    const float m = static_cast<float>(p.m), b = 50.0f * m + 40.0f, a4 = 4.0f * p.a;
    const float bx = b * kHalfRoot3;
    for (int32_t k = 0; k <= p.m; ++k) {
        // Each next bar moves 50 along a line rising at 30 degrees, which is 43.3 across and 25
        // up.
        const float i = 50.0f * k, x = i * kHalfRoot3, v = 25.0f * k;
        PH_SETCOLOR(113);
        polyline({x, x, x + bx, x + bx}, {v - 2000, v - 1750, v - 1750 - b / 2, v - 2000 - b / 2});
        PH_LINE(a4 - 20.0f, i - 2000.0f, a4 + 50.0f * m + 20.0f, i - 2000.0f);
        PH_SETCOLOR(115);
        // The second set runs the other way, shifted by 10 and 20 so that its lines do not
        // coincide with the first.
        polyline({x + 10, x + 10, x + 10 + bx, x + 10 + bx}, {-2020 - v, -1770 - v, -1770 - v + b / 2, -2020 - v + b / 2});
        PH_LINE(a4 + i, -2020.0f, a4 + i, 50.0f * m - 1980.0f);
    }
    dim_chain({a4 - 20, a4, a4 + 50 * m, a4 + 50 * m + 20}, -2300.0f, -2600.0f, s);
    upright_chain({-2020, -2000, 50 * m - 2000, 50 * m - 1980}, a4 + 50.0f * m + 300.0f, a4 + 50.0f * m + 600.0f, s);
}

// The whole pile at a tenth of its length, with its nodes and their spans.
void overview(const SquarePile& p, float s)
{
    const float a = p.a, L = p.LEN, xe = L / 10.0f - 3300.0f;
    pile_pen::outline();
    // The last 60 form the tip, a tenth of the 600 taper in the full-size view, and the point lies
    // at half the width.
    polyline({-3300, -3300, L / 10 - 3360, xe, L / 10 - 3360, -3300},
             {-3400, a / 10 - 3400, a / 10 - 3400, a / 20 - 3400, -3400, -3400});
    const float yt = a / 10.0f - 3400.0f;
    const std::vector<float>& P = p.nodes;
    const std::size_t n = P.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float x = -3300.0f + P[i] / 10.0f;
        PH_SETCOLOR(109);
        PH_CIRCLE(x, yt, s);
        PH_LINE(x, yt + 50.0f, x, yt + 260.0f);
        pile_pen::annotation_wide();
        pile_slash(x, yt + 200.0f, s, false);
        pile_pen::annotation();
        // Dividing the sum by 20 gives the middle of the span at a tenth of the length: nodes at
        // 4000 and 8000 put the text 4000 at x = -2700. Spans are positive when the nodes are
        // listed from the top down.
        if (i + 1 < n) number(P[i + 1] - P[i], (P[i] + P[i + 1]) / 20.0f - 3300.0f, yt + 200.0f, s);
    }
    std::vector<float> rows{yt + 400.0f};
    // The lower dimension row exists only when there are nodes to divide the length.
    if (n > 0) rows.push_back(yt + 200.0f);
    pile_pen::annotation();
    for (const float x : {-3300.0f, xe}) PH_LINE(x, yt + 50.0f, x, yt + 460.0f);
    for (const float y : rows) PH_LINE(-3300.0f - s, y, xe + s, y);
    pile_pen::annotation_wide();
    for (const float y : rows)
        for (const float x : {-3300.0f, xe}) pile_slash(x, y, s, false);
    pile_pen::annotation();
    number(L, L / 20.0f - 3300.0f, yt + 400.0f, s);
    // The first and last spans below read P[0] and P[n - 1], so they need at least one node. For L
    // = 12000 with nodes at 4000 and 8000, both are 4000.
    if (n == 0) return;
    number(P[0], P[0] / 20.0f - 3300.0f, yt + 200.0f, s);
    number(L - P[n - 1], (L + P[n - 1]) / 20.0f - 3300.0f, yt + 200.0f, s);
}

// The lifting loop at full size in a short piece of the pile.
void lifting_point(const SquarePile& p, float s)
{
    // The piece is centred under the middle of the overview, so it shifts sideways with the pile's
    // length.
    const float h = p.h, e = p.e, x = p.LEN / 20.0f - 3300.0f, y = -1800.0f;
    pile_pen::annotation();
    for (const float sd : kSides) PH_LINE(x - 500.0f, y + sd * h, x + 500.0f, y + sd * h);
    for (const float sd : kSides) BRK_LINE(y - h, y + h, x + sd * 500.0f, s);
    pile_pen::bar();
    for (const float sd : kSides) PH_LINE(x - 500.0f, y + sd * e, x + 500.0f, y + sd * e);
    if (p.second_bars()) PH_LINE(x - 500.0f, y, x + 500.0f, y);
    // The feet of the loop lie 20 above the centre line of the lower bar, which is at y - e.
    const float foot = -1780.0f - e;
    for (const float sd : kSides) {
        PH_LINE(x + sd * 40.0f, -1740.0f + h, x + sd * 40.0f, foot);
        PH_LINE(x + sd * 40.0f, foot, x + sd * 290.0f, foot);
    }
    // The legs stop 60 above the pile's upper face and the half circle adds its radius of 40,
    // which makes the 100 dimensioned below.
    PH_ARC(x, -1740.0f + h, 40.0f, 0.0f, 180.0f);
    PH_ARC(x - 290.0f, -1760.0f - e, 20.0f, 90.0f, 270.0f);
    PH_ARC(x + 290.0f, -1760.0f - e, 20.0f, 270.0f, 90.0f);
    dim_chain({x - 290, x - 40, x + 40, x + 290}, -1900.0f - h, -2200.0f - h, s);
    dim(x - 100.0f, x - 300.0f, -1700.0f + h, -1800.0f + h, 90, s);
    TXT_BARN(1, 25, x, -1650.0f + h, 1, 0.0f, s);
}

} // namespace

void BRK_LINE(const float& A1, const float& A2, const float& C, const float& H)
{
    const BreakSymbol p = break_symbol(A1, A2, C, H);
    // The upright symbol takes the across values as x; BRK_LINEV passes the same two arrays the
    // other way round.
    draw_break(p.across, p.along);
}

void BRK_LINEV(const float& A1, const float& A2, const float& C, const float& H)
{
    const BreakSymbol p = break_symbol(A1, A2, C, H);
    draw_break(p.along, p.across);
}

void DRW_SQPILE(const int32_t& IPT, const float& SC, const int32_t& L)
{
    const SquarePile p = read_square(IPT, L);
    if (!usable(p)) return;
    const float x0 = -3300.0f - p.h;
    section(p, SC);
    head(p, x0, SC);
    tip_outline(p, SC);
    lengths(p, x0, SC);
    tip_cage(p);
    section_cage(p, SC);
    head_bars(p, x0);
    head_mesh(p, SC);
    overview(p, SC);
    lifting_point(p, SC);
}
