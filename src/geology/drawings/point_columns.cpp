/*
 * Turns picked plan points into a row of soil columns. DRAWP first fills one column of the CDZSECT
 * level table per point and widens ZMAX and ZMIN as it goes; only then can it open the drawing,
 * whose height and origin come from that range. Each column is then drawn from the table by way of
 * CKFDAT.LAYLEV, which is overwritten every time and so ends with the last point's levels.
 */
#include "geology/drawings/point_columns.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "geology/data/dz_tables.h"
#include "geology/data/message.h"
#include "geology/drawings/soil_column.h"
#include "geology/drawings/soil_sheet.h"
#include "geology/placement/shape.h"
#include "host/ph.h"
#include "rt/edit_descriptors.h"
#include "shared/cdzsect.h"
#include "shared/ckfdat.h"

namespace {

constexpr int32_t kPickColour = 107, kDrawingColour = 115;
constexpr float kTickStep = 5.0f, kOnBorehole = 0.01f;

struct PlanPoint {
    float x = 0.0f, y = 0.0f;
};

// The points picked until Esc; a pick past the list's size ends the picking
// with a message.
int pick_points(PlanPoint (&points)[kMostPoints])
{
    soil_prompt("在平面图中点取位置,按[Esc]键退出 \\");
    PH_SETCOLOR(kPickColour);
    int n = 0;
    for (;;) {
        float x = 0.0f, y = 0.0f;
        int32_t key = 0;
        PH_GETPOINT(0, 0.0f, 0.0f, x, y, key);
        // Key 1 ends the picking and 0 takes the point; any other key just asks again.
        if (key == 1) break;
        if (key != 0) continue;
        // Tested after the pick, so the message comes with the 21st point, and the 20 already held
        // are still drawn.
        if (n == kMostPoints) {
            show_problem("最多点取20个位置,多点的位置不画 \\");
            break;
        }
        points[n++] = {x, y};
    }
    return n;
}

// The first borehole within 0.01 of (x, y), 0 when none.
int borehole_at(float x, float y)
{
    // Where several boreholes lie that close, the lowest number wins.
    for (int b = 1; b <= dz::boreholes_held(); ++b)
        if (std::hypot(CDZDATA.X[b - 1] - x, CDZDATA.Y[b - 1] - y) <= kOnBorehole) return b;
    return 0;
}

// Column I of the section table from the point's borehole or the mesh.
void column_levels(int i, const PlanPoint& p)
{
    const int nl = dz::layers_held();
    float levels[dzsect::kLevels] = {};
    // A point on a borehole takes that borehole's own levels; only other points go through SHAPE.
    if (const int b = borehole_at(p.x, p.y); b != 0) {
        for (int k = 0; k <= nl; ++k) levels[k] = dz::level(b, k);
    } else {
        int32_t count = 0;
        SHAPE(p.x, p.y, count, levels, CKFDAT.LAYLEV2);
    }
    // Every row is written, the unused ones with the zeros set above, so nothing of an earlier
    // drawing stays in this column.
    for (int k = 1; k <= dzsect::kLevels; ++k) CDZSECT.LEV[k - 1][i - 1] = levels[k - 1];
    CDZSECT.ZMAX = std::max(CDZSECT.ZMAX, levels[0]);
    CDZSECT.ZMIN = std::min(CDZSECT.ZMIN, levels[nl]);
}

int32_t tick_side(int i, int n)
{
    // The first column is tested first, so a single column has its ticks on the left only.
    if (i == 1) return 1;
    return i == n ? 3 : 0;
}

void draw_column(int i, int n, int32_t mode, float s)
{
    const float h = CDZSECT.H;
    // The N columns share a width of H that starts at H / 3: with H = 30 and N = 3, column 2 runs
    // from 20 to 30.
    const float left = h / 3.0f + static_cast<float>(i - 1) * h / static_cast<float>(n);
    const float right = h / 3.0f + static_cast<float>(i) * h / static_cast<float>(n);
    // A column's levels do not lie next to each other in the section table, while SOIL_COL reads a
    // plain run of values.
    for (int k = 1; k <= dzsect::kLevels; ++k) CKFDAT.LAYLEV.set(k, CDZSECT.LEV[k - 1][i - 1]);
    const int32_t nl = dz::layers_held();
    SOIL_COL(nl, CKFDAT.LAYLEV.data(), left, right, CDZSECT.ZMIN, CDZSECT.ZMAX, kTickStep, tick_side(i, n), mode,
             CDZDATA.KSOIL, s);
    // Two characters are enough, as at most 20 points are kept.
    const std::string number = rt::format_I(i, 2);
    const float size = h / 40.0f;
    PH_TEXT(2, number.data(), 2, (left + right) / 2.0f, CDZSECT.LEV[0][i - 1] * s, size, size, 2, 1, 0.0f);
}

} // namespace

void DRAWP(const int32_t& sheet, const int32_t& mode, const float& s)
{
    PlanPoint points[kMostPoints];
    const int n = pick_points(points);
    if (n == 0) return;
    CDZSECT.N = n;
    // Both start far outside on the wrong side, so the first column's levels replace them.
    CDZSECT.ZMAX = -10000.0f;
    CDZSECT.ZMIN = 10000.0f;
    for (int i = 1; i <= n; ++i) column_levels(i, points[i - 1]);
    open_soil_drawing(sheet, s, kDrawingColour);
    for (int i = 1; i <= n; ++i) draw_column(i, n, mode, s);  // leaves colour 211 for the title
    draw_soil_title(sheet, "点地质柱状图", s);
}
