/*
 * Moves the boreholes from their file positions to the building plan and draws the mesh there.
 * Placing starts from XB and YB each time, so repeated calls do not add up. DZPMT2 places before
 * it draws because drawing reads X and Y; it does not store the placement in CDZFILE.
 */
#include "geology/placement/placement.h"

#include <cmath>
#include <string>

#include "geology/data/dz_tables.h"
#include "host/ph.h"
#include "rt/edit_descriptors.h"

namespace {

constexpr float kPi = 3.1415925f;
constexpr float kLabelSize = 400.0f;  // borehole numbers, drawing units
constexpr int32_t kLabelHalign = 3, kLabelValign = 2;  // the host reads the codes

void draw_mesh()
{
    for (int e = 1; e <= dz::elements_held(); ++e) {
        float x[4], y[4];
        for (int k = 0; k < 4; ++k) {
            // Corners run 1, 2, 3, 1 to close the outline.
            const int b = dz::element_borehole(e, k % 3 + 1);
            // An invalid borehole number puts the corner at the origin instead of indexing outside
            // the table.
            x[k] = dz::borehole_ok(b) ? CDZDATA.X[b - 1] : 0.0f;
            y[k] = dz::borehole_ok(b) ? CDZDATA.Y[b - 1] : 0.0f;
        }
        PH_POLYLINE(4, x, y);
    }
    for (int b = 1; b <= dz::boreholes_held(); ++b) {
        const std::string label = rt::format_I(b, 3);
        PH_TEXT(3, label.data(), static_cast<int>(label.size()), CDZDATA.X[b - 1], CDZDATA.Y[b - 1], kLabelSize,
                kLabelSize, kLabelHalign, kLabelValign, 0.0f);
    }
}

} // namespace

Placement stored_placement()
{
    return {CDZFILE.DZX0, CDZFILE.DZY0, CDZFILE.DZXC, CDZFILE.DZYC, CDZFILE.DZANG};
}

void store_placement(const Placement& p)
{
    CDZFILE.DZX0 = p.x0;
    CDZFILE.DZY0 = p.y0;
    CDZFILE.DZXC = p.xc;
    CDZFILE.DZYC = p.yc;
    CDZFILE.DZANG = p.angle;
}

void place_boreholes(const Placement& p)
{
    const float t = p.angle * kPi / 180.0f;
    const float c = std::cos(t), s = std::sin(t);
    for (int b = 1; b <= dz::boreholes_held(); ++b) {
        const float dx = dz::xb(b) - p.x0, dy = dz::yb(b) - p.y0;
        // Shift first, then turn about (xc, yc). With no shift, 90 degrees and centre (10, 0), a
        // borehole at (15, 0) lands at about (10, 5).
        CDZDATA.X[b - 1] = c * dx - s * dy + (1.0f - c) * p.xc + s * p.yc;
        CDZDATA.Y[b - 1] = s * dx + c * dy + (1.0f - c) * p.yc - s * p.xc;
    }
}

void DZPMT2(const float& x0, const float& y0, const float& xc, const float& yc, const float& angle)
{
    place_boreholes({x0, y0, xc, yc, angle});
    draw_mesh();
}
