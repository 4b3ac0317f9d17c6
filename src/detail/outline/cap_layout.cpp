/*
 * Reads one cap-type row of CTP and leaves its pile centres, grid lists and cover values in the
 * shared block CKFDAT. CTLAYOUT first works out the counts, because they shift the columns of
 * everything behind them, and then takes the piles from coordinate pairs, round rings or polygon
 * rings. Positions from all three sources go through one PileSink, which numbers them and stops at
 * the pile limit. The ring functions read their counts and radii from GXGAP and GYGAP, so
 * copy_grid has to run before them.
 */
#include "detail/outline/cap_layout.h"

#include <algorithm>
#include <cmath>

#include "detail/common/detail_geometry.h"
#include "detail/outline/cap_row.h"
#include "shared/ckfdat.h"

namespace {

// Places the piles one after the other into PILEX, PILEY, up to the limit.
class PileSink {
public:
    PileSink(float x0, float y0, float angle) : axes_(x0, y0, angle), x0_(x0), y0_(y0), angle_(angle) {}

    bool full() const { return placed_ >= ckfdat::kCapPiles; }
    int32_t placed() const { return placed_; }

    // A pile at (dx, dy) in the cap's own axes.
    void add_local(float dx, float dy) { add(axes_.x(dx, dy), axes_.y(dx, dy)); }
    // A pile at radius r in direction t (before the turn) about the centre.
    void add_polar(float r, float t)
    {
        // Adding the angle to the direction turns the whole ring about the centre, matching what
        // CapAxes does for local points.
        add(x0_ + r * std::cos(t + angle_), y0_ + r * std::sin(t + angle_));
    }
    void add_centre() { add(x0_, y0_); }

private:
    void add(float x, float y)
    {
        // The limit is enforced here as well as in the callers' loops, so no path can write past
        // the end of PILEX and PILEY.
        if (full()) return;
        ++placed_;
        CKFDAT.PILEX.set(placed_, x);
        CKFDAT.PILEY.set(placed_, y);
    }

    CapAxes axes_;
    float x0_, y0_, angle_;
    int32_t placed_ = 0;
};

// The grid lists of the sized form: NX values GX from column first, then NY
// values GY.
struct Grid {
    // Counts as the row gives them, not cut to the list size, because the columns behind the grid
    // values are found by adding them.
    int32_t nx = 0;
    int32_t ny = 0;
    int32_t first = 0;
};

// Number of values that fit a grid list; a negative count becomes 0, which makes the loops using
// it run zero times.
int32_t stored(int32_t n) { return std::clamp(n, 0, ckfdat::kGridValues); }

void copy_grid(const CapRow& row, const Grid& g)
{
    for (int32_t j = 1; j <= stored(g.nx); ++j) CKFDAT.GXGAP.set(j, row.col(g.first + j - 1));
    // The y values start behind all nx columns, including those too many to be stored.
    for (int32_t j = 1; j <= stored(g.ny); ++j) CKFDAT.GYGAP.set(j, row.col(g.first + g.nx + j - 1));
}

void running_sums(const GridList& gaps, int32_t n, GridList& pos)
{
    // The first position is the first gap, not 0: gaps 2, 3, 4 give positions 2, 5, 9.
    float sum = 0.0f;
    for (int32_t j = 1; j <= stored(n); ++j) {
        sum += gaps.get(j);
        pos.set(j, sum);
    }
}

void copy_list(const GridList& from, int32_t n, GridList& to)
{
    for (int32_t j = 1; j <= stored(n); ++j) to.set(j, from.get(j));
}

void pairs(const CapRow& row, int32_t first, int32_t count, PileSink& piles)
{
    for (int32_t p = 1; p <= count && !piles.full(); ++p) {
        piles.add_local(row.col(first + 2 * (p - 1)), row.col(first + 2 * (p - 1) + 1));
    }
}

void round_rings(int32_t rings, PileSink& piles)
{
    for (int32_t r = 1; r <= stored(rings); ++r) {
        // In a ring the grid lists change meaning: GXGAP holds the number of piles and GYGAP the
        // radius.
        const int32_t n = rt::NINT(CKFDAT.GXGAP.get(r));
        const float radius = CKFDAT.GYGAP.get(r);
        for (int32_t k = 1; k <= n && !piles.full(); ++k) {
            // With n = 4 the directions are 1.5, 1.0, 0.5 and 0.0 times pi: below, left, above,
            // right.
            const float t = (1.5f - 2.0f * static_cast<float>(k - 1) / static_cast<float>(n)) * kDetailPi;
            piles.add_polar(radius, t);
        }
    }
}

void polygon_rings(int32_t rings, int32_t nk, PileSink& piles)
{
    // Half the angle that one side spans at the centre, 30 degrees for a hexagon.
    const float half = kDetailPi / static_cast<float>(nk);
    for (int32_t r = 1; r <= stored(rings); ++r) {
        // Piles per side. The integer division drops a remainder, so 13 piles on 6 sides give 2
        // per side and 12 in the ring.
        const int32_t n = rt::NINT(CKFDAT.GXGAP.get(r)) / nk;
        const float r0 = CKFDAT.GYGAP.get(r);
        const float side = 2.0f * r0 * std::sin(half);
        const float apothem = r0 * std::cos(half);
        // Each pass puts one pile on every side before m moves on, so the corners are filled first
        // when the pile limit cuts the ring short.
        for (int32_t m = 1; m <= n && !piles.full(); ++m) {
            float radius = r0;
            float delta = half;
            if (m > 1) {
                // Signed distance from the middle of the side, starting at side / 2 in the corner.
                // With n = 2, the pile m = 2 has t = 0 and stands at mid-side, at the apothem
                // distance.
                const float t = side / 2.0f - static_cast<float>(m - 1) * side / static_cast<float>(n);
                radius = std::sqrt(t * t + apothem * apothem);
                // A ring of radius 0 has all its piles at the centre.
                delta = (apothem == 0.0f) ? 0.0f : std::atan(t / apothem);
            }
            for (int32_t k = 1; k <= nk && !piles.full(); ++k) {
                // Despite its name this is the direction of the middle of side k; subtracting
                // delta = half gives the corner itself.
                const float corner = (1.5f - 2.0f * static_cast<float>(k - 1) / static_cast<float>(nk)) * kDetailPi;
                piles.add_polar(radius, corner - delta);
            }
        }
    }
}

void cover_and_cushion(const CapRow& row, const Grid& g, int32_t np)
{
    // Both forms keep these values right behind the pile pairs, so np must be the row's full count
    // and not the limited NPILE. A sized row with one step, two grid values each way and 4 piles
    // gives 21 + 3 + 4 + 8 = 36.
    const int32_t column = (row.col(2) > 0.001f)
                               ? 21 + row.k0() + g.nx + g.ny + 2 * np
                               : 18 + (2 * row.sides() + 3) * row.steps() + 2 * np;
    const float cover = row.col(column);
    CKFDAT.BARCOVER = (cover < 0.01f) ? 50.0f : cover;
    CKFDAT.CUSHION = row.col(column + 1);
}

}  // namespace

void CTLAYOUT(const int32_t& ICAP, const float& X0, const float& Y0, const float& ANGLE)
{
    // All entries are cleared, so a cap with fewer piles than the one before leaves no old centres
    // behind.
    for (int32_t p = 1; p <= ckfdat::kCapPiles; ++p) {
        CKFDAT.PILEX.set(p, 0.0f);
        CKFDAT.PILEY.set(p, 0.0f);
    }

    const CapRow row(ICAP);
    const int32_t k0 = row.k0();
    CKFDAT.CTBOTLEV = row.col(4);
    const int32_t np = std::max(row.pile_count(), 0);
    CKFDAT.NPILE = std::min(np, ckfdat::kCapPiles);
    // For a row without piles, CTPILE, the cover values and the grid lists keep what the previous
    // cap left in them.
    if (np == 0) return;

    CKFDAT.CTPILE = rt::NINT(row.col(15 + k0));
    // A negative step field marks the vertex-list form; steps() takes its magnitude. Such a row
    // has no grid, so both counts stay 0.
    const bool listed = row.col(2) < 0.0f;
    Grid g;
    if (!listed) {
        g.nx = std::max(row.count(16 + k0), 0);
        g.ny = std::max(row.count(17 + k0), 0);
        g.first = 18 + k0;
    }
    CKFDAT.NGX = stored(g.nx);
    CKFDAT.NGY = stored(g.ny);
    cover_and_cushion(row, g, np);

    PileSink piles(X0, Y0, ANGLE);
    if (listed) {
        // The pairs follow the vertices of the last step, where the list of one further step would
        // begin.
        pairs(row, row.vertex_column(row.steps() + 1), np, piles);
        CKFDAT.NPILE = piles.placed();
        return;
    }

    copy_grid(row, g);
    const int32_t nk = row.sides();
    if (nk == 1 || nk == 2) {
        running_sums(CKFDAT.GXGAP, g.nx, CKFDAT.GXPOS);
        running_sums(CKFDAT.GYGAP, g.ny, CKFDAT.GYPOS);
        pairs(row, 21 + k0 + g.nx + g.ny, np, piles);
        CKFDAT.NPILE = piles.placed();
        return;
    }

    if (nk == 0) {
        // Ring counts and radii are not distances along an axis, so they are copied without
        // summing.
        copy_list(CKFDAT.GXGAP, g.nx, CKFDAT.GXPOS);
        copy_list(CKFDAT.GYGAP, g.ny, CKFDAT.GYPOS);
        round_rings(g.nx, piles);
    } else {
        polygon_rings(g.nx, nk, piles);
    }
    // A row of 7 piles with one ring of 6 gets its seventh here. A larger shortfall is not filled,
    // and NPILE then reports the piles actually placed.
    if (piles.placed() == np - 1 && !piles.full()) piles.add_centre();
    CKFDAT.NPILE = piles.placed();
}
