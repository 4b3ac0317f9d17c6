// Reading one row of the cap-type table CTP: the shape, the steps and the
// column numbers of the lists that follow them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "rt/truth.h"
#include "shared/ckfdat.h"

class CapRow {
public:
    explicit CapRow(int32_t row) : row_(row) {}

    // Column k of the row; 0.0 outside the table.
    float col(int32_t k) const { return CKFDAT.CTP.get(row_, k); }
    // A count or code from column k, nearest integer, kept within the row's
    // columns so that the column arithmetic stays inside the table.
    int32_t count(int32_t k) const { return clamp_count(rt::NINT(col(k))); }

    // Number of sides NK: 0 round, 1 or 2 rectangular, 3 and more polygonal.
    int32_t sides() const { return clamp_count(rt::NINT(std::fabs(col(1)))); }
    // Number of steps NS.
    int32_t steps() const { return clamp_count(rt::NINT(std::fabs(col(2)))); }
    // k0 = 3·NS, the shift of the columns behind the step sizes.
    int32_t k0() const { return 3 * steps(); }

    float first_size(int32_t step) const { return col(10 + step); }
    float second_size(int32_t step) const { return col(10 + steps() + step); }

    int32_t pile_count() const { return count(14 + k0()); }

    // First column of the vertex list of a step (vertex-list form).
    int32_t vertex_column(int32_t step) const { return 18 + k0() + 2 * sides() * (step - 1); }

private:
    static int32_t clamp_count(int32_t n) { return std::clamp(n, -ckfdat::kCapColumns, ckfdat::kCapColumns); }

    int32_t row_;
};
