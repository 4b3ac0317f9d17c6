/*
 * Searches the filled global records for geometry that hardly fits together and collects the
 * findings as texts, without changing a record. Cap types are examined on their own first, their
 * piles against the outline, each other and the steps; then come the placed caps against the
 * columns on their nodes, and last the loose piles. A step is rebuilt from the records as an
 * outline, or as a bare diameter for a round cap, and the checks measure that. Records count from
 * 1 while the warnings count from 0, hence the "- 1" wherever an item is named.
 */
#include "kfmain/plausibility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "host/kf_records.h"

namespace kfproject {
namespace {

struct Point {
    double x, y;
};

// Rounds to whole millimetres, so a size of 2.4 shows as "2". A coordinate near the float limit
// has 39 digits and is cut to the 31 characters that fit.
std::string mm(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
}

// Step s (1-based) of a cap type: its outline, or its diameter for a round cap.
struct Step {
    std::vector<Point> corners;   // empty for a round step
    double diameter = 0.0;

    // The least width across the step.
    double across() const
    {
        if (corners.empty()) return diameter;
        // The measure is the shorter side of the box parallel to the axes: a rectangle of 3000 by
        // 1200 gives 1200, and a square of side 1000 standing on a corner gives 1414.
        double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Point& c : corners) {
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
        return std::min(x1 - x0, y1 - y0);
    }

    bool holds(Point p) const
    {
        // A round step is centred on the cap's origin. Half a millimetre is allowed for rounding,
        // so a diameter of 2000 still holds a point 1000.5 from the centre.
        if (corners.empty()) return std::hypot(p.x, p.y) <= diameter / 2.0 + 0.5;
        bool inside = false;   // even-odd rule; a point on a side counts as inside
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point a = corners[i], b = corners[j];
            // The cross product is the side's length times the point's distance from its line, so
            // comparing it with half the length tests for 0.5 mm without a division. The bounds on
            // x and y keep the match to the side itself, not its extension.
            const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            const bool on_side = std::fabs(cross) < 0.5 * std::hypot(b.x - a.x, b.y - a.y) &&
                                 p.x >= std::min(a.x, b.x) - 0.5 && p.x <= std::max(a.x, b.x) + 0.5 &&
                                 p.y >= std::min(a.y, b.y) - 0.5 && p.y <= std::max(a.y, b.y) + 0.5;
            if (on_side) return true;
            // Counts the sides that a ray from the point towards greater x crosses; an odd count
            // means inside. The first test rejects level sides, so the division is never by zero.
            // In a square from 0 to 1000, the point (500, 500) crosses only the side at x = 1000.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    }
};

// s must lie within 1 .. kMaxCapSteps, as it indexes the corner tables directly.
Step step_of(const KfCapType& cap, int s)
{
    Step step;
    const auto k = static_cast<std::size_t>(s - 1);
    if (cap.shape == 0) {
        // A round cap keeps its diameters in the first row of corner_x, one column per step, while
        // a cornered cap has one row per step.
        step.diameter = cap.corner_x[0][k];
        return step;
    }
    // A negative shape has as many corners as its positive counterpart; the bound keeps an odd
    // record from reading past the row.
    const int n = cap.shape == 2 ? 4 : std::min(std::abs(cap.shape), kf::kMaxCapCorners);
    for (int c = 0; c < n; ++c)
        step.corners.push_back({cap.corner_x[k][static_cast<std::size_t>(c)], cap.corner_y[k][static_cast<std::size_t>(c)]});
    return step;
}

// Only size_a counts as the width. An unknown type gives 0, which adds nothing to the overlap and
// step checks.
double pile_size(int type)
{
    const KfPileType* t = CTYPEPILE.type(type);
    return t != nullptr ? t->size_a : 0.0;
}

std::string cap_item(int t) { return "cap_types[" + std::to_string(t - 1) + "]"; }

void check_cap_piles(int t, const KfCapType& cap, std::vector<std::string>& out)
{
    const Step bottom = step_of(cap, 1);
    const int n = std::clamp(cap.pile_count, 0, kf::kMaxCapPiles);
    for (int p = 1; p <= n; ++p) {
        const KfCapPile& a = *cap.pile(p);
        const std::string item = cap_item(t) + ".piles[" + std::to_string(p - 1) + "]";
        // Only the pile's centre is tested, so a pile that sticks out over the edge with its
        // centre inside draws no warning.
        if (!bottom.holds({a.u, a.v}))
            out.push_back(item + ": the pile at (" + mm(a.u) + ", " + mm(a.v) + ") mm lies outside the cap's bottom step");
        // Starting after p meets each pair once and names it under its lower pile.
        for (int q = p + 1; q <= n; ++q) {
            const KfCapPile& b = *cap.pile(q);
            const double apart = std::hypot(a.u - b.u, a.v - b.v);
            // Half of each width must fit between the centres: two piles of 400 need 400 mm, so
            // 350 apart is reported and exactly 400 is not. Both count as round, whatever their
            // kind or angle.
            if (apart < (pile_size(a.type) + pile_size(b.type)) / 2.0)
                out.push_back(item + " and piles[" + std::to_string(q - 1) + "]: the piles overlap (centres " + mm(apart) +
                              " mm apart, piles " + mm(pile_size(a.type)) + " and " + mm(pile_size(b.type)) +
                              " mm across)");
        }
    }
}

// Every step is held against the cap's widest pile. A step given as 1.2 by 1.2 over piles of 400
// is caught this way, as 1.2 is below 400.
void check_cap_steps(int t, const KfCapType& cap, std::vector<std::string>& out)
{
    double largest = 0.0;
    for (int p = 1; p <= std::clamp(cap.pile_count, 0, kf::kMaxCapPiles); ++p)
        largest = std::max(largest, pile_size(cap.pile(p)->type));
    for (int s = 1; s <= std::clamp(cap.step_count, 0, kf::kMaxCapSteps); ++s) {
        const double across = step_of(cap, s).across();
        if (across < largest)
            out.push_back(cap_item(t) + ".steps[" + std::to_string(s - 1) + "]: " + mm(across) +
                          " mm across holds piles of " + mm(largest) + " mm (sizes are in mm)");
    }
}

// The widest size of the columns standing on node `node`.
double column_size_at(int node)
{
    double size = 0.0;
    for (int j = 1; j <= std::clamp(CRVGJBZ.count, 0, kf::kMaxColumns); ++j) {
        const KfColumn* column = CRVGJBZ.column(j);
        if (column == nullptr || column->node != node || column->section <= 0) continue;
        const KfSection* section = CRVGJ.record(column->section);
        // Taking the larger of b and h over all columns on the node makes the result independent
        // of how a column is turned.
        if (section != nullptr) size = std::max({size, static_cast<double>(section->b), static_cast<double>(section->h)});
    }
    return size;
}

void check_placed_caps(std::vector<std::string>& out)
{
    for (int k = 1; k <= std::clamp(CIDAIS.count, 0, kf::kMaxPlacedCaps); ++k) {
        const KfPlacedCap* placed = CIDAIS.cap(k);
        const KfCapType* cap = placed != nullptr ? CDAIS.type(placed->type) : nullptr;
        if (cap == nullptr || cap->step_count < 1) continue;
        // Step 1 is the bottom one, so the last step is the one the column stands on. A node
        // without columns gives a width of 0 and no warning.
        const double top = step_of(*cap, std::min(cap->step_count, kf::kMaxCapSteps)).across();
        const double column = column_size_at(placed->node);
        if (top < column)
            out.push_back("caps[" + std::to_string(k - 1) + "]: the column on node " + std::to_string(placed->node) +
                          " (" + mm(column) + " mm) is wider than the top step of " + cap_item(placed->type) + " (" +
                          mm(top) + " mm across; sizes are in mm)");
    }
}

// All loose piles share one warning, so that a large pile field does not flood the output. With 7
// piles it names piles[0] to piles[4] "and 2 more".
void check_loose_piles(std::vector<std::string>& out)
{
    constexpr int kNamed = 5;
    const int n = std::clamp(CPILE.count, 0, kf::kMaxPiles);
    if (n == 0) return;
    std::string names;
    for (int i = 1; i <= std::min(n, kNamed); ++i) names += (i > 1 ? ", " : "") + std::string("piles[") + std::to_string(i - 1) + "]";
    if (n > kNamed) names += " and " + std::to_string(n - kNamed) + " more";
    out.push_back(names + ": " + (n == 1 ? "a loose pile stands" : "loose piles stand") +
                  " under no cap; each gets a single-pile detail of its own, its top at the underside of the raft "
                  "over it, else at 0.000 m");
}

} // namespace

std::vector<std::string> implausible_items()
{
    std::vector<std::string> out;
    for (int t = 1; t <= std::clamp(CDAIS.count, 0, kf::kMaxCapTypes); ++t) {
        const KfCapType* cap = CDAIS.type(t);
        if (cap == nullptr) continue;
        check_cap_piles(t, *cap, out);
        check_cap_steps(t, *cap, out);
    }
    check_placed_caps(out);
    check_loose_piles(out);
    return out;
}

} // namespace kfproject
