/*
 * Draws the cross-sections of a round pile in a column going down and returns where each one lies
 * and which bar points it shows. draw_sections lays out group 1 evenly on the circle from
 * bar_circle, then walks the later groups, which pick their points from the last section drawn
 * above them. A later bar therefore stands directly under a bar of the section above. The circle
 * helper draws with whatever pen is current, so a pen has to be chosen before it is called.
 */
#include "detail/piles/pile_sections.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "detail/annotation/bar_labels.h"
#include "detail/common/detail_geometry.h"
#include "detail/piles/pile_drawing.h"
#include "host/ph.h"

namespace pile_sections {
namespace {

using pile_row::BarGroup;
using pile_row::PileRow;

constexpr float kSectionStep = 2.5f;   // diameters from one section to the next
// The small negative margin keeps the bars at the far left and right, whose computed sine may come
// out just below zero through rounding.
constexpr float kFront = -0.01f;       // bars with y from here up show in the elevation

void circle(float y, float diameter) { PH_CIRCLE(0.0f, y, diameter / 2.0f); }

// Bars of the first group, evenly round the bar circle from the left through
// the top.
std::vector<BarPoint> first_positions(int32_t count, float w2)
{
    std::vector<BarPoint> p;
    for (int32_t k = 0; k < count; ++k) {
        // With count 4 and w2 800 the points are (-400, 0), (0, 400), (400, 0) and (0, -400), up
        // to rounding. A count of zero never reaches this division and gives an empty list.
        const float a = 2.0f * kDetailPi * static_cast<float>(k) / static_cast<float>(count);
        p.push_back({-std::cos(a) * w2 / 2.0f, std::sin(a) * w2 / 2.0f});
    }
    return p;
}

// Bars of a later group on the positions of the group above: bar k takes
// the position whose number is nearest to 1 + k n / count (ties to the lower
// number).  A group cannot show more bars than the group above holds.
std::vector<BarPoint> later_positions(const std::vector<BarPoint>& above, int32_t count)
{
    const int n = static_cast<int>(above.size());
    std::vector<BarPoint> p;
    for (int32_t k = 0; k < std::min<int32_t>(count, n); ++k) {
        const float v = 1.0f + static_cast<float>(k) * static_cast<float>(n) / static_cast<float>(count);
        // Subtracting a half before rounding up sends ties down. With 8 positions above and 3
        // bars, v is 1, 3.67 and 6.33, which gives positions 1, 4 and 6; with 6 above and 4 bars,
        // the tie at 2.5 gives 2.
        const int number = std::clamp(static_cast<int>(std::ceil(v - 0.5f)), 1, n);
        p.push_back(above[static_cast<std::size_t>(number - 1)]);
    }
    return p;
}

void dots(const std::vector<BarPoint>& bars, float y0, int32_t diameter)
{
    pile_pen::cage();
    for (const BarPoint& b : bars) PH_DISC(b.x, y0 + b.y, static_cast<float>(diameter) / 2.0f, 1);
}

// The first group's bars above the head, and their dots in the section.
void first_bars(const PileRow& row, const std::vector<BarPoint>& bars, float y0, int32_t diameter)
{
    for (const BarPoint& b : bars) {
        if (b.y >= kFront) {
            pile_pen::bar();
            PH_LINE(b.x, row.PA + row.PB, b.x, 0.0f);
        }
        pile_pen::cage();
        PH_DISC(b.x, y0 + b.y, static_cast<float>(diameter) / 2.0f, 1);
    }
}

// Leader from the middle bar and the count label.
void bar_label(const std::vector<BarPoint>& bars, const BarGroup& g, float y0, float s)
{
    if (bars.empty()) return;
    // The list can be shorter than g.count when the section above holds fewer bars, so the middle
    // index is capped at the last point. The label still states g.count.
    const BarPoint& b = bars[std::min(bars.size() - 1, static_cast<std::size_t>(g.count / 2))];
    const float px = b.x, py = y0 + b.y;
    pile_pen::annotation();
    const float x[] = {px, px + 100.0f, px + 500.0f};
    const float y[] = {py, py + 100.0f, py + 100.0f};
    PH_POLYLINE(3, x, y);
    TXT_BARN(g.count, g.diameter, px + 300.0f, py + 100.0f, g.grade, 0.0f, s);
}

void title_line(float y0, float D)
{
    pile_pen::section_mark();
    PH_LINE(-300.0f, y0 - 1.1f * D, 300.0f, y0 - 1.1f * D);
}

void hollow_pattern(const PileRow& row, float y0)
{
    const float r = row.D / 2.0f - row.wall;
    // A wall as thick as the radius leaves no hollow; the negated test also stops on a NaN.
    if (!(r > 0.0f)) return;
    PH_CIRCLE(0.0f, y0, r);
    pile_pen::outline_wide();
    switch (row.hollow) {
    case 2: PH_LINE(0.0f, y0 - r, 0.0f, y0 + r); break;
    case 4:
        PH_LINE(0.0f, y0 - r, 0.0f, y0 + r);
        PH_LINE(-r, y0, r, y0);
        break;
    case 9: {
        // The factor puts the ends of all four lines on the inner circle: they lie at (1.5a, 0.5a)
        // from the centre, a distance of 1.581a, or about r. For r = 300, a is 189.9.
        const float a = 0.6329f * r;
        for (const float side : {-0.5f, 0.5f}) {
            PH_LINE(-1.5f * a, y0 + side * a, 1.5f * a, y0 + side * a);
            PH_LINE(side * a, y0 - 1.5f * a, side * a, y0 + 1.5f * a);
        }
        break;
    }
    default: break;
    }
}

} // namespace

float stirrup_circle(const PileRow& row)
{
    // Without a stirrup zone the diameter counts as zero. D 800, cover 50 and a stirrup of 8 give
    // 708.
    const float stirrup = row.nz >= 1 ? static_cast<float>(row.zone(1).diameter) : 0.0f;
    return row.D - 2.0f * row.cover + stirrup;
}

float bar_circle(const PileRow& row)
{
    const float bar = row.nseg >= 1 ? static_cast<float>(row.group(1).diameter) : 0.0f;
    // The outer edge of a bar touches the stirrup circle: 708 less a bar of 20 gives 688.
    return stirrup_circle(row) - bar;
}

std::string number_text(int32_t n)
{
    char text[16];
    int32_t nchar = 0;
    PH_REAL2STR(n, text, sizeof text, nchar);
    // The clamp keeps the length inside the buffer whatever count the host reports.
    return std::string(text, static_cast<std::size_t>(std::clamp<int32_t>(nchar, 0, sizeof text)));
}

Sections draw_sections(const PileRow& row, float s, float H)
{
    Sections out;
    const float w1 = stirrup_circle(row);
    float y0 = -(row.D + H);

    pile_pen::outline();
    circle(y0, row.D);
    if (row.kind == pile_row::kHollow) hollow_pattern(row, y0);
    // Section 1 counts as drawn even when group 1 has no bars; it then shows the outline and title
    // alone.
    out.drawn[0] = true;
    out.centre[0] = y0;
    const BarGroup& g1 = row.group(1);
    if (row.nseg >= 1 && g1.has_bars()) {
        pile_pen::cage();
        circle(y0, w1);
        out.bars[0] = first_positions(g1.count, bar_circle(row));
        first_bars(row, out.bars[0], y0, g1.diameter);
        bar_label(out.bars[0], g1, y0, s);
    }
    title_line(y0, row.D);
    pile_text("1 - 1", 0.0f, y0 - row.D, s);

    // This points at the last section that has bars, not simply at group j - 1. The arrays in out
    // have a fixed size, so the pointer stays valid while later entries are filled.
    const std::vector<BarPoint>* above = &out.bars[0];
    for (int j = 2; j <= row.nseg; ++j) {
        const BarGroup& g = row.group(j);
        // A skipped group leaves y0 and above untouched, so the next section closes up with no gap
        // but keeps its own number, as in 1 - 1 followed by 3 - 3. If group 1 shows no bars, no
        // later section is drawn.
        if (g.empty || !g.has_bars() || above->empty()) continue;
        y0 -= kSectionStep * row.D;
        const std::size_t i = static_cast<std::size_t>(j - 1);
        out.drawn[i] = true;
        out.centre[i] = y0;
        out.bars[i] = later_positions(*above, g.count);
        above = &out.bars[i];
        pile_pen::cage();
        circle(y0, w1);
        dots(out.bars[i], y0, g.diameter);
        pile_pen::outline();
        circle(y0, row.D);
        bar_label(out.bars[i], g, y0, s);
        title_line(y0, row.D);
        const std::string number = number_text(j);
        pile_text("-", 0.0f, y0 - row.D, s);
        pile_text(number, -4.0f * s, y0 - row.D, s);
        pile_text(number, 4.0f * s, y0 - row.D, s);
    }
    return out;
}

} // namespace pile_sections
