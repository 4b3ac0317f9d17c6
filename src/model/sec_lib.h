// CHzSecLib: the section tables that components name by their section id.
// Rows are addressed directly by the section number (row 0 exists and is not
// used by the numbering); a row outside its table reads as zeros and is never
// written.  The parametric strip-footing sections join this library with the
// strip-footing section code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct FBeamSec {
    int32_t w;       // width, mm
    int32_t h;       // height, mm
    int32_t b;       // rib width, mm
    int32_t e;       // height at which the full width begins, mm
    int32_t f;       // height of the rib's straight part, mm
    float level;     // bottom level, m
    int32_t rib_offset;  // mm
    bool operator==(const FBeamSec&) const = default;
};
static_assert(sizeof(FBeamSec) == 28);
static_assert(offsetof(FBeamSec, level) == 20);

struct LBeamSec {
    int32_t width;
    int32_t height;
    int32_t value3;
    int32_t value4;
    float level;     // top level, m
    bool operator==(const LBeamSec&) const = default;
};
static_assert(sizeof(LBeamSec) == 20);

struct QBeamSec {
    int32_t width;
    int32_t height;
    int32_t bars;      // longitudinal-bar code
    int32_t stirrups;  // stirrup code
    float level;       // top level, m
    bool operator==(const QBeamSec&) const = default;
};
static_assert(sizeof(QBeamSec) == 20);

class CHzSecLib {
public:
    static constexpr int32_t kFBeamRows = 300;
    static constexpr int32_t kLBeamRows = 200;
    static constexpr int32_t kQBeamRows = 200;

    CHzSecLib() = default;
    virtual ~CHzSecLib() = default;
    CHzSecLib(const CHzSecLib&) = delete;
    CHzSecLib& operator=(const CHzSecLib&) = delete;

    FBeamSec FBeamRow(int32_t i) const { return Read(fbeam_, i); }
    QBeamSec QBeamRow(int32_t i) const { return Read(qbeam_, i); }
    LBeamSec LBeamRow(int32_t i) const { return Read(lbeam_, i); }
    // Row i = the values; when the count is below i it rises by one.
    void SetFBeamRow(int32_t i, const FBeamSec& row) { Write(fbeam_, fbeam_count_, i, row); }
    void SetLBeamRow(int32_t i, const LBeamSec& row) { Write(lbeam_, lbeam_count_, i, row); }
    void SetQBeamRow(int32_t i, const QBeamSec& row) { Write(qbeam_, qbeam_count_, i, row); }
    int32_t FBeamCount() const { return fbeam_count_; }
    int32_t LBeamCount() const { return lbeam_count_; }
    int32_t QBeamCount() const { return qbeam_count_; }

private:
    template <class Row, std::size_t N>
    static Row Read(const std::array<Row, N>& table, int32_t i)
    {
        return i >= 0 && static_cast<std::size_t>(i) < N ? table[static_cast<std::size_t>(i)] : Row{};
    }
    template <class Row, std::size_t N>
    static void Write(std::array<Row, N>& table, int32_t& count, int32_t i, const Row& row)
    {
        if (i < 0 || static_cast<std::size_t>(i) >= N) return;
        table[static_cast<std::size_t>(i)] = row;
        if (count < i) ++count;
    }

    int32_t fbeam_count_ = 0;
    int32_t lbeam_count_ = 0;
    int32_t qbeam_count_ = 0;
    std::array<FBeamSec, kFBeamRows> fbeam_{};
    std::array<LBeamSec, kLBeamRows> lbeam_{};
    std::array<QBeamSec, kQBeamRows> qbeam_{};
};
