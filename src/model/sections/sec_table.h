// SecTable: one table of the section library.  Rows are addressed directly by
// the section number (row 0 exists and is not used by the numbering); a row
// outside the table reads as zeros and is never written.  The count rises by
// one when a row above it is written and falls by one when a row at or below
// it is cleared; it limits no lookup.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

template <class Row, std::size_t N>
class SecTable {
public:
    static constexpr int32_t kRows = static_cast<int32_t>(N);

    static bool Holds(int32_t i) { return i >= 0 && i < kRows; }

    Row Get(int32_t i) const { return Holds(i) ? rows_[Index(i)] : Row{}; }
    void Set(int32_t i, const Row& row)
    {
        if (!Holds(i)) return;
        rows_[Index(i)] = row;
        if (count_ < i) ++count_;
    }
    // Row i = zeros.
    void Clear(int32_t i)
    {
        if (!Holds(i)) return;
        rows_[Index(i)] = Row{};
        if (count_ >= i) --count_;
    }
    // Row p = row q.
    void Copy(int32_t p, int32_t q) { Set(p, Get(q)); }
    // Whether rows p and q hold equal values.
    bool Same(int32_t p, int32_t q) const { return Get(p) == Get(q); }
    int32_t Count() const { return count_; }
    void ResetCount() { count_ = 0; }

private:
    static std::size_t Index(int32_t i) { return static_cast<std::size_t>(i); }

    int32_t count_ = 0;
    std::array<Row, N> rows_{};
};
