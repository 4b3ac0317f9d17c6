/*
 * Walks the model's columns in order and keeps those with a known section size, a valid node and a
 * position inside the cap's first step. Each kept column is turned into the cap's axes, packed
 * into 16-bit fields and stored in CCTCOL, and the box around the packed records goes back to the
 * caller. The row's count is cleared first and set again only after the loop, so an early return
 * leaves it at zero.
 */
#include "detail/setup/cap_columns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "detail/common/detail_geometry.h"
#include "detail/setup/setup_records.h"
#include "host/kf_records.h"
#include "host/ph.h"
#include "model/rafts/raft_records.h"
#include "rt/truth.h"
#include "shared/cctcol.h"

namespace {

constexpr float kNoSize = 0.01f;

int16_t short_of(double v)
{
    // Clamping comes before the cast because converting an out-of-range floating value to an
    // integer is undefined; 40000 is stored as 32767.
    return static_cast<int16_t>(std::clamp<double>(v, std::numeric_limits<int16_t>::min(),
                                                   std::numeric_limits<int16_t>::max()));
}

// The inside test of a cap's first step: strictly inside the circle of a
// round cap, or inside the turned outline through the host.
class CapFootprint {
public:
    CapFootprint(int32_t ict, const KfCapType& cap, const CapPlacement& p) : p_(p), round_(cap.shape == 0)
    {
        if (round_)
            radius_ = cap.round_diameter(1) / 2.0f;
        else
            outline_ = host_step_outline(ict, 1, p.x0, p.y0, p.angle);
    }

    bool holds(float x, float y) const
    {
        if (round_) return std::hypot(x - p_.x0, y - p_.y0) < radius_;
        // An outline with fewer than three corners encloses nothing, so such a cap gets no
        // columns.
        if (outline_.n < 3) return false;
        int32_t inside = 0;
        PH_PTINPOLY2(outline_.n, outline_.x.data(), outline_.y.data(), x, y, inside);
        return inside == 1;
    }

private:
    CapPlacement p_;
    bool round_;
    float radius_ = 0.0f;
    HostStepOutline outline_;
};

// Where column j stands, when its node is one of the model's.
bool column_position(int32_t j, const KfColumn& column, float& x, float& y)
{
    if (!NodeAt(column.node)) return false;
    // The host routine receives bare pointers to the first elements, so the count is held within
    // the array size.
    const int32_t count = std::clamp(CRVGJBZ.count, 0, kf::kMaxColumns);
    PH_COLUMNPOS(j, x, y, &CRVGJBZ.columns[0].node, &CXY_RV_FDT.xy[0].x, count);
    return true;
}

CtColumn column_record(int32_t j, const KfColumn& column, const KfSectionSize& size, float x, float y,
                       const CapPlacement& p)
{
    CtColumn rec{};
    rec.column = short_of(j);
    rec.section = column.section;
    rec.b = short_of(std::trunc(size.width));
    rec.h = short_of(std::trunc(size.height));
    float u = 0.0f, v = 0.0f;
    ROTPT(p.angle, x - p.x0, y - p.y0, u, v);
    rec.x = short_of(std::trunc(u));
    rec.y = short_of(std::trunc(v));
    // The column angle is in degrees and the cap's turn in radians; a column at 90 on a cap turned
    // by 30 degrees is stored as 60.
    rec.angle = short_of(rt::NINT(column.angle - RAD2DEG(p.angle)));
    return rec;
}

// Running extents, started by the first column that has a size.
class Extent {
public:
    void widen(const CtColumn& c)
    {
        // A missing side borrows the other, so 0 x 500 counts as 500 x 500; only a column with
        // both sides zero is left out of the box.
        const float b = c.b != 0 ? c.b : c.h;
        const float h = c.h != 0 ? c.h : b;
        if (std::fabs(b) < kNoSize && std::fabs(h) < kNoSize) return;
        const float t = DEG2RAD(static_cast<float>(c.angle));
        // At a quarter turn the sides swap: b = 400, h = 600 gives half extents of 300 and 200.
        const float hx = std::max(std::fabs(b * std::cos(t)), std::fabs(h * std::sin(t))) / 2.0f;
        const float hy = std::max(std::fabs(h * std::cos(t)), std::fabs(b * std::sin(t))) / 2.0f;
        take(c.x - hx, c.y - hy);
        take(c.x + hx, c.y + hy);
    }

    ColumnBox box() const
    {
        if (!started_) return {};
        return {xmax_ - xmin_, ymax_ - ymin_, (xmax_ + xmin_) / 2.0f, (ymax_ + ymin_) / 2.0f};
    }

private:
    void take(float x, float y)
    {
        // Seeding from the first point keeps the cap centre out of the box: one column from 1000
        // to 1400 gives a width of 400, not 1400.
        if (!started_) {
            xmin_ = xmax_ = x;
            ymin_ = ymax_ = y;
            started_ = true;
        }
        xmin_ = std::min(xmin_, x);
        xmax_ = std::max(xmax_, x);
        ymin_ = std::min(ymin_, y);
        ymax_ = std::max(ymax_, y);
    }

    bool started_ = false;
    float xmin_ = 0.0f, xmax_ = 0.0f, ymin_ = 0.0f, ymax_ = 0.0f;
};

} // namespace

ColumnBox record_cap_columns(int32_t C, int32_t ICT, const CapPlacement& P)
{
    CCTCOL.NCTCOL.set(C, 0);
    const KfCapType* cap = CDAIS.type(ICT);
    if (cap == nullptr || !CCTCOL_t::holds(C, 1)) return {};
    const CapFootprint footprint(ICT, *cap, P);
    Extent extent;
    int32_t count = 0;
    const int32_t columns = std::clamp(CRVGJBZ.count, 0, kf::kMaxColumns);
    for (int32_t j = 1; j <= columns && count < cctcol::kSlots; ++j) {
        const KfColumn& column = *CRVGJBZ.column(j);
        const KfSectionSize* size = CRVGJ.size(column.section);
        if (column.section <= 0 || size == nullptr) continue;
        float x = 0.0f, y = 0.0f;
        // The order matters: x and y are set by column_position before the footprint reads them.
        if (!column_position(j, column, x, y) || !footprint.holds(x, y)) continue;
        // The count grows only after every test has passed, so the slots fill without gaps.
        CtColumn& slot = *CCTCOL.column(C, ++count);
        slot = column_record(j, column, *size, x, y, P);
        extent.widen(slot);
    }
    CCTCOL.NCTCOL.set(C, count);
    return extent.box();
}
