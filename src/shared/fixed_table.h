// Checked access to the fixed tables inside the shared records.
//
// The records keep their binary layout, so a table is a plain array inside
// them.  Row and column numbers count from 1, as everywhere in the records;
// they often come from files or from other records, so every access checks
// them: a number outside the table reads 0 and a write there does nothing.
#pragma once

#include <cstddef>

// A list of N values numbered 1..N.
template <typename T, int N>
struct FixedList {
    T cell[N];

    static constexpr int size() { return N; }
    static constexpr bool holds(int i) { return i >= 1 && i <= N; }

    T get(int i) const { return holds(i) ? cell[i - 1] : T{}; }
    void set(int i, T v)
    {
        if (holds(i)) cell[i - 1] = v;
    }
    // The first value, for handing the whole list to a routine.
    T* data() { return cell; }
    const T* data() const { return cell; }
};

// A table of ROWS x COLS reals stored column by column (the row number runs
// fastest): row i, column k lies at 4*(i-1) + 4*ROWS*(k-1) from its start.
template <int ROWS, int COLS>
struct FixedTable {
    float cell[COLS][ROWS];

    static constexpr int rows() { return ROWS; }
    static constexpr int cols() { return COLS; }
    static constexpr bool holds(int i, int k) { return i >= 1 && i <= ROWS && k >= 1 && k <= COLS; }

    float get(int i, int k) const { return holds(i, k) ? cell[k - 1][i - 1] : 0.0f; }
    void set(int i, int k, float v)
    {
        if (holds(i, k)) cell[k - 1][i - 1] = v;
    }
};
