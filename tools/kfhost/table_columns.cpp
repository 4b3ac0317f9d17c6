/*
 * Labels the columns of one numeric row, where the labels after the fixed leading columns shift
 * with counts that the row itself holds. Each entry point makes a ColumnNames as long as the row,
 * writes names into it by column number and returns the finished vector. A running column number
 * passes from one block of names to the next, so a changed count moves the labels behind it. The
 * order of writes matters, because a later name replaces an earlier one in the same column.
 */
#include "table_columns.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kfhost {
namespace {

// Names a row's columns, 1-based; a name past the row's end is dropped.
class ColumnNames {
public:
    explicit ColumnNames(std::size_t columns) : names_(columns) {}

    void name(int column, const std::string& text)
    {
        // The lower bound is tested before the cast, since a negative column would become a huge
        // unsigned number. Dropping names here lets the layouts below run past a short row without
        // checks of their own.
        if (column >= 1 && static_cast<std::size_t>(column) <= names_.size()) names_[column - 1] = text;
    }

    // Names `count` (x, y) pairs from `column` on as PREFIXk_x, PREFIXk_y;
    // returns the column after them.
    int pairs(int column, int count, const std::string& prefix)
    {
        // The column advances even where names are dropped, so the result depends only on `column`
        // and `count`: 6 pairs from column 24 return 36.
        for (int k = 1; k <= count; ++k, column += 2) {
            name(column, prefix + std::to_string(k) + "_x");
            name(column + 1, prefix + std::to_string(k) + "_y");
        }
        return column;
    }

    // Moves the vector out, so this is the last call on an object.
    std::vector<std::string> done() { return std::move(names_); }

private:
    std::vector<std::string> names_;
};

// A count held in a table column, held to 0..limit.
int count_at(const std::vector<double>& row, int column, int limit)
{
    if (column < 1 || static_cast<std::size_t>(column) > row.size()) return 0;
    // The sign is discarded, so a count stored as -2 reads as 2. Clamping before the cast keeps a
    // large value from overflowing int.
    const double v = std::nearbyint(std::fabs(row[static_cast<std::size_t>(column) - 1]));
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(limit)));
}

constexpr int kPileColumns = 40;
constexpr int kCapColumns = 140;

void name_square_pile(ColumnNames& names, const std::vector<double>& row)
{
    names.name(2, "side");
    names.name(4, "main_bar");
    names.name(5, "second_bar");
    names.name(6, "stirrups");
    names.name(8, "nodes");
    names.name(14, "geology_level");
    const int nodes = count_at(row, 8, kPileColumns - 8);
    for (int k = 1; k <= nodes; ++k) names.name(8 + k, "node" + std::to_string(k));
}

void name_round_pile(ColumnNames& names, const std::vector<double>& row)
{
    names.name(2, "diameter");
    names.name(4, "bar_projection");
    names.name(5, "head_height");
    names.name(6, "cover");
    names.name(7, "bar_groups");
    names.name(8, "stirrup_zones");
    const int groups = count_at(row, 7, kPileColumns);
    const int zones = count_at(row, 8, kPileColumns);
    // With 2 bar groups and 1 stirrup zone, the bars take columns 9 to 12, the stirrups 13 and 14,
    // and joint_figure falls on 15.
    int column = 9;
    for (int g = 1; g <= groups; ++g, column += 2) {
        names.name(column, "bars" + std::to_string(g));
        names.name(column + 1, "bars" + std::to_string(g) + "_length");
    }
    for (int z = 1; z <= zones; ++z, column += 2) {
        names.name(column, "stirrups" + std::to_string(z));
        names.name(column + 1, "stirrups" + std::to_string(z) + "_length");
    }
    for (const char* after : {"joint_figure", "base_width", "base_taper", "base_straight", "base_rise", "geology_level",
                              "joint_switch", "capping_ratio", "stirrup_style"})
        names.name(column++, after);
}

// The first and second size of a cap's step by shape code.
std::pair<std::string, std::string> step_sizes(int shape)
{
    if (shape == 0) return {"diameter", "second_diameter"};
    if (shape == 3) return {"side1", "side2"};
    // Takes -2, -1, 1 and 2, as 0 has already returned; -3 or 4 gets the general names.
    if (std::abs(shape) <= 2) return {"x", "y"};
    return {"size1", "size2"};
}

} // namespace

std::vector<std::string> pile_column_names(const std::vector<double>& row)
{
    ColumnNames names(row.size());
    names.name(1, "code");
    names.name(3, "length");
    // The last two digits of the code's whole part choose the layout, whatever the sign: 201 and
    // -101 are square, 102 is round.
    const bool square = !row.empty() && static_cast<long>(std::fabs(row[0])) % 100 == 1;
    if (square)
        name_square_pile(names, row);
    else
        name_round_pile(names, row);
    // Written after the layout so that these names win: with 32 nodes, node30 to node32 land on
    // columns 38 to 40 and are replaced here.
    names.name(38, "word3");
    names.name(39, "top_level");
    names.name(40, "host_type");
    return names.done();
}

std::vector<std::string> cap_column_names(const std::vector<double>& row)
{
    ColumnNames names(row.size());
    names.name(1, "shape");
    names.name(2, "steps");
    names.name(3, "height");
    names.name(4, "bottom_level");
    names.name(5, "socket");
    names.name(9, "bars_x");
    names.name(10, "bars_y");
    if (row.size() < 2) return names.done();
    const int shape = static_cast<int>(std::nearbyint(row[0]));
    const int steps = count_at(row, 2, kCapColumns / 3);
    // The sign of the step count carries this choice, which is why count_at drops it for the
    // number itself.
    const bool listed = row[1] < 0.0;   // outlines given as vertex lists (round and polygonal caps)
    const auto [size1, size2] = step_sizes(shape);
    for (int s = 1; s <= steps; ++s) {
        const std::string step = "step" + std::to_string(s) + "_";
        // Values are grouped by kind, not by step: with 2 steps the first sizes are in columns 11
        // and 12, the second sizes in 13 and 14, the heights in 15 and 16.
        names.name(10 + s, step + size1);
        names.name(10 + steps + s, step + size2);
        names.name(10 + 2 * steps + s, step + "height");
    }
    // Replaces the second size that the loop has just written to column 12, so it must follow the
    // loop.
    if (listed && steps == 1) names.name(12, "column_rotation");
    const int base = 10 + 3 * steps;
    names.name(base + 1, "column_x");
    names.name(base + 2, "column_y");
    names.name(base + 4, "piles");
    names.name(base + 5, "pile_type");
    const int piles = count_at(row, base + 4, kCapColumns / 2);
    int column = base + 8;
    if (listed) {
        names.name(base + 6, "column_size_x");
        names.name(base + 7, "column_size_y");
        // Here the shape code doubles as the corner count of each outline. Shape 6 with 2 steps
        // fills columns 24 to 35 and 36 to 47, and the piles start at 48.
        const int corners = shape > 0 ? std::min(shape, kCapColumns / 2) : 0;
        for (int s = 1; s <= steps; ++s) column = names.pairs(column, corners, "step" + std::to_string(s) + "_corner");
    } else {
        names.name(base + 6, "grid_nx");
        names.name(base + 7, "grid_ny");
        const int nx = count_at(row, base + 6, kCapColumns);
        const int ny = count_at(row, base + 7, kCapColumns);
        if (shape == 3) {
            names.name(column++, "ring_piles");
            names.name(column++, "ring_radius");
        } else {
            // With 2 steps, nx 2 and ny 3, the x names take columns 24 and 25, the y names 26 to
            // 28, the column's size and rotation 29 to 31, and the piles start at 32.
            for (int k = 1; k <= nx; ++k) names.name(column++, "grid_x" + std::to_string(k));
            for (int k = 1; k <= ny; ++k) names.name(column++, "grid_y" + std::to_string(k));
        }
        for (const char* after : {"column_size_x", "column_size_y", "column_rotation"}) names.name(column++, after);
    }
    column = names.pairs(column, piles, "pile");
    names.name(column, "bar_cover");
    names.name(column + 1, "cushion");
    return names.done();
}

} // namespace kfhost
