/*
 * Draws a vertical cut through the soil layers along a line picked in plan. The steps of DRAWL
 * depend on each other: the samples go into the CDZSECT table, filling the gaps also sets ZMAX and
 * ZMIN, and opening the drawing turns that range into the height H from which all positions are
 * taken. Leaving the pick, or a line clear of the mesh, ends the routine before a drawing is
 * opened.
 */
#include "geology/drawings/section.h"

#include <algorithm>
#include <string>

#include "geology/data/dz_tables.h"
#include "geology/data/message.h"
#include "geology/drawings/soil_codes.h"
#include "geology/drawings/soil_column.h"
#include "geology/drawings/soil_sheet.h"
#include "geology/placement/shape.h"
#include "host/ph.h"
#include "rt/edit_descriptors.h"
#include "shared/cdzsect.h"

namespace {

constexpr int32_t kPickColour = 107, kLineColour = 104, kEdgeColour = 15;
constexpr int kLast = kSectionSamples;
// Each sample fills one column of the section table, so raising the sample count past the table's
// width must not compile.
static_assert(kSectionSamples <= dzsect::kColumns);

struct Line {
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
};

float lev(int i, int k) { return CDZSECT.LEV[k - 1][i - 1]; }

// The start and the end of the section line; false when the user leaves.
bool pick_line(Line& line)
{
    PH_CLEARPROMPT();
    soil_prompt("在平面图中点取剖面位置,按[Esc]键退出 \\");
    soil_prompt("剖面起点位置 \\");
    PH_SETCOLOR(kPickColour);
    int32_t key = 0;
    PH_GETPOINT2(0, 0.0f, 0.0f, line.x1, line.y1, key);
    // Only key 1 is refused here; any other key accepts the start point.
    if (key == 1) return false;
    soil_prompt("剖面终点位置 \\");
    PH_XORMODE(1);
    // The moving line starts with no length, at the start point.
    line.x2 = line.x1;
    line.y2 = line.y1;
    for (;;) {
        key = 2;
        // In XOR mode drawing the same line twice removes it. The end point may therefore change
        // only after the second PH_LINE, or a stray line would stay on the plan.
        PH_LINE(line.x1, line.y1, line.x2, line.y2);
        float x = line.x2, y = line.y2;
        PH_GETPOINT2(0, line.x2, line.y2, x, y, key);
        PH_LINE(line.x1, line.y1, line.x2, line.y2);
        line.x2 = x;
        line.y2 = y;
        if (key == 1) {
            // XOR mode must be switched off on both ways out, or later drawing would go on
            // inverting the screen.
            PH_XORMODE(0);
            return false;
        }
        if (key == 0) break;
    }
    PH_XORMODE(0);
    PH_SETCOLOR(kLineColour);
    // Drawn once more in normal mode, so that the chosen line stays visible while the user is
    // asked for a key.
    PH_LINE(line.x1, line.y1, line.x2, line.y2);
    soil_prompt("按任意键继续 \\");
    PH_WAITKEY();
    return true;
}

// The samples' levels in the section table; whether any sample lies in an
// element of the mesh.
bool sample_levels(const Line& line)
{
    bool crosses = false;
    CDZSECT.N = kSectionSamples;
    for (int i = 1; i <= kSectionSamples; ++i) {
        // Runs from 0 at the first sample to 1 at the last; sample 11 gets 10 / 20 = 0.5, the
        // middle of the line.
        const float t = static_cast<float>(i - 1) / static_cast<float>(kSectionSamples - 1);
        const float x = line.x1 + (line.x2 - line.x1) * t, y = line.y1 + (line.y2 - line.y1) * t;
        crosses = crosses || element_holding(x, y) != 0;
        // Zeroed anew for each sample, so levels that SHAPE does not set stay 0.0, the value
        // fill_empty_samples looks for.
        float levels[dzsect::kLevels] = {}, second = 0.0f;
        int32_t count = 0;
        SHAPE(x, y, count, levels, second);
        for (int k = 1; k <= dzsect::kLevels; ++k) CDZSECT.LEV[k - 1][i - 1] = levels[k - 1];
    }
    return crosses;
}

void copy_sample(int to, int from)
{
    for (int k = 1; k <= dzsect::kLevels; ++k) CDZSECT.LEV[k - 1][to - 1] = lev(from, k);
}

// Empty samples (top and bottom level both 0.0) take the levels of the next
// sample that is not, or of the last one before them; the range of levels
// comes from the samples that were not empty.
void fill_empty_samples()
{
    const int nl = dz::layers_held();
    bool empty[kSectionSamples + 1] = {};
    // Emptiness is settled for all samples before any is filled, so copied levels neither serve as
    // a source nor enter the range.
    for (int i = 1; i <= kLast; ++i) empty[i] = lev(i, 1) == 0.0f && lev(i, nl + 1) == 0.0f;
    CDZSECT.ZMAX = -10000.0f;
    CDZSECT.ZMIN = 10000.0f;
    for (int i = 1; i <= kLast; ++i) {
        if (!empty[i]) {
            CDZSECT.ZMAX = std::max(CDZSECT.ZMAX, lev(i, 1));
            CDZSECT.ZMIN = std::min(CDZSECT.ZMIN, lev(i, nl + 1));
            continue;
        }
        // Looks towards the end of the line first, then back. With samples 1 to 3, 20 and 21
        // empty, 1 to 3 take the levels of 4, and 20 and 21 those of 19.
        int from = 0;
        for (int j = i + 1; j <= kLast && from == 0; ++j)
            if (!empty[j]) from = j;
        for (int j = i - 1; j >= 1 && from == 0; --j)
            if (!empty[j]) from = j;
        // FROM is still 0 when all samples are empty; the table is then left as it is.
        if (from != 0) copy_sample(i, from);
    }
}

// The 21 samples make 20 steps across a width of H, from H / 3 to 4H / 3; with H = 30, sample 11
// stands at 25.
float sample_x(int i) { return CDZSECT.H / 3.0f + static_cast<float>(i - 1) * CDZSECT.H / 20.0f; }

void level_line(int k, float s)
{
    for (int i = 1; i < kLast; ++i) PH_LINE(sample_x(i), lev(i, k) * s, sample_x(i + 1), lev(i + 1, k) * s);
}

void level_texts(int k, float s)
{
    const float h = CDZSECT.H, size = h / 50.0f;
    const std::string left = rt::format_F(lev(1, k), 6, 1), right = rt::format_F(lev(kLast, k), 6, 2);
    PH_TEXT(6, left.data(), 6, h / 3.0f, lev(1, k) * s, size, size, 1, 2, 0.0f);
    PH_TEXT(6, right.data(), 6, h * 4.0f / 3.0f, lev(kLast, k) * s, size, size, 3, 2, 0.0f);
}

// The band of layer K - 1: along level K from the first sample to the last,
// back along level K - 1.
void draw_band(int k, int32_t mode, float s)
{
    // The outline has 42 points. Sample 1 fills places 0 and 41 and sample 21 places 20 and 21, so
    // the way back runs from right to left and the polygon does not cross itself.
    float x[2 * kLast], y[2 * kLast];
    for (int i = 1; i <= kLast; ++i) {
        x[i - 1] = sample_x(i);
        y[i - 1] = lev(i, k) * s;
        x[2 * kLast - i] = sample_x(i);
        y[2 * kLast - i] = lev(i, k - 1) * s;
    }
    const int32_t colour = layer_colour(k - 1);
    if (mode == 1) {
        PH_SETCOLOR(colour);
        PH_FILLPOLY(2 * kLast, x, y, 1);
    } else if (mode == 2) {
        // Layer K - 1 lies between levels K - 1 and K, hence the code and colour of K - 1.
        hatch_layer(2 * kLast, x, y, dz::soil_code(k - 1), s, colour);
    }
}

} // namespace

void DRAWL(const int32_t& sheet, const int32_t& mode, const float& s)
{
    Line line;
    if (!pick_line(line)) return;
    if (!sample_levels(line)) {
        show_problem("剖面线不经过地质网格,不画剖面 \\");
        return;
    }
    fill_empty_samples();
    open_soil_drawing(sheet, s, 0);
    const int nl = dz::layers_held();
    const float h = CDZSECT.H;
    for (int k = 1; k <= nl + 1; ++k) {
        // Set on every pass, because a filled band leaves its layer colour in force.
        PH_SETCOLOR(kEdgeColour);
        level_texts(k, s);
        // Level 1 has no layer above it; it gets its texts here and its line together with level
        // 2.
        if (k < 2) continue;
        level_line(k, s);
        if (k == 2) level_line(1, s);
        draw_band(k, mode, s);
    }
    PH_LINE(h / 3.0f, lev(1, 1) * s, h / 3.0f, lev(1, nl + 1) * s);
    PH_LINE(1.333f * h, lev(kLast, 1) * s, 1.333f * h, lev(kLast, nl + 1) * s);
    draw_soil_title(sheet, "地质剖面图", s);
    // The whole section counts as one wide column, so the mark stands a quarter of the way across.
    draw_zero_mark(h / 3.0f, h / 3.0f + h, s, h / 30.0f);
}
