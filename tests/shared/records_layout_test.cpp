// The detail records' binary layout as seen through their exported storage,
// and the checked table access.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstddef>
#include <cstring>

#include "shared/cctcol.h"
#include "shared/cdetailpara.h"
#include "shared/cdrawstate.h"
#include "shared/ckfdat.h"
#include "shared/cproject.h"

namespace {

// Works on addresses alone, so a test can compare a member's place with a literal offset without
// reading the record.
std::ptrdiff_t byte_offset(const void* record, const void* field)
{
    return static_cast<const char*>(field) - static_cast<const char*>(record);
}

TEST(RecordsLayout, TableCellsLieColumnByColumn)
{
    struct Case {
        int row, col;
        std::ptrdiff_t offset;
    };
    // Row i, column k at base + 4(i-1) + 396(k-1).
    const Case cap_cases[] = {{1, 1, 0x5A8}, {2, 1, 0x5AC}, {1, 2, 0x5A8 + 396}, {99, 140, 0x5A8 + 4 * 98 + 396 * 139}};
    // The cases count rows and columns from one, while cell is indexed from zero with the column
    // first. The far corner (99, 140) thus lies 392 + 55044 bytes past the table's start.
    for (const auto& c : cap_cases) {
        EXPECT_EQ(byte_offset(&CKFDAT, &CKFDAT.CTP.cell[c.col - 1][c.row - 1]), c.offset) << c.row << "," << c.col;
    }
    // The pile table has the same 396-byte column step: row 3 of column 40 is 8 + 15444 bytes in.
    const Case pile_cases[] = {{1, 1, 0xDE38}, {3, 40, 0xDE38 + 8 + 396 * 39}};
    for (const auto& c : pile_cases) {
        EXPECT_EQ(byte_offset(&CKFDAT, &CKFDAT.PTP.cell[c.col - 1][c.row - 1]), c.offset) << c.row << "," << c.col;
    }
    // Step heights of the JS1 rows: row fastest, 400 bytes per step.
    EXPECT_EQ(byte_offset(&CKFDAT, &CKFDAT.JS1STEPH.cell[1][0]), 0x12264 + 400);
    EXPECT_EQ(byte_offset(&CKFDAT, &CKFDAT.LAYLEV.cell[2]), 0x1E0 + 8);
}

// The column records start 396 bytes into CCTCOL and are 32 bytes apart. A step in cap moves one
// record and a step in slot moves 99, so (99, 10) lies 98 + 891 = 989 records past (1, 1).
TEST(RecordsLayout, CapColumnsRunCapRowFastest)
{
    EXPECT_EQ(byte_offset(&CCTCOL, CCTCOL.column(1, 1)), 4 * 99);
    EXPECT_EQ(byte_offset(&CCTCOL, CCTCOL.column(2, 1)), 4 * 99 + 32);
    EXPECT_EQ(byte_offset(&CCTCOL, CCTCOL.column(1, 2)), 4 * 99 + 32 * 99);
    EXPECT_EQ(byte_offset(&CCTCOL, CCTCOL.column(99, 10)), 4 * 99 + 32 * (98 + 9 * 99));
}

TEST(RecordsLayout, HostReadsRecordsUnderTheirNames)
{
    // dlsym looks the plain symbol name up in the loaded modules and gives null when it is not
    // exported, so a renamed or hidden record fails here.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "CKFDAT"), static_cast<void*>(&CKFDAT));
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "CPROJECT"), static_cast<void*>(&CPROJECT));
}

TEST(RecordsLayout, RecordsAreZeroWhenLoaded)
{
    // Nothing in the module runs at load, so the stored records start as zeros.
    const auto all_zero = [](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i)
            if (b[i] != 0) return false;
        return true;
    };
    // Holds as long as no earlier test in the same process has written to these globals.
    EXPECT_TRUE(all_zero(&CKFDAT, sizeof CKFDAT));
    EXPECT_TRUE(all_zero(&CPROJECT, sizeof CPROJECT));
    EXPECT_TRUE(all_zero(&CDETAILPARA, sizeof CDETAILPARA));
    EXPECT_TRUE(all_zero(&CCTCOL, sizeof CCTCOL));
    EXPECT_TRUE(all_zero(&CDRAWSTATE, sizeof CDRAWSTATE));
}

// Each table is checked with indices just inside and just outside it.
class CheckedTable : public ::testing::Test {
protected:
    // gtest makes a new fixture object for each test, so the table starts zeroed each time.
    CapTypeTable table{};
};

TEST_F(CheckedTable, InsideReadsBackWhatWasWritten)
{
    struct Case {
        int row, col;
    };
    for (const auto& c : {Case{1, 1}, Case{99, 1}, Case{1, 140}, Case{99, 140}, Case{50, 70}}) {
        table.set(c.row, c.col, 7.5f);
        EXPECT_FLOAT_EQ(table.get(c.row, c.col), 7.5f) << c.row << "," << c.col;
    }
}

TEST_F(CheckedTable, OutsideReadsZeroAndWritesNothing)
{
    struct Case {
        int row, col;
    };
    const Case outside[] = {{0, 1}, {100, 1}, {-1, 5}, {1, 0}, {1, 141}, {99, 141}, {0, 0}, {-2147483647 - 1, 1}};
    // Without a range check, row 100 of column 1 would be the memory of row 1 of column 2. The
    // fill of 3 makes such a stray write visible.
    for (auto& cell : table.cell)
        for (auto& v : cell) v = 3.0f;
    for (const auto& c : outside) {
        table.set(c.row, c.col, 9.0f);
        EXPECT_EQ(table.get(c.row, c.col), 0.0f) << c.row << "," << c.col;
    }
    for (const auto& cell : table.cell)
        for (float v : cell) ASSERT_EQ(v, 3.0f);
}

TEST(CheckedList, BoundsAreOneToSize)
{
    FixedList<float, 20> list{};
    list.set(1, 1.0f);
    list.set(20, 20.0f);
    list.set(0, 5.0f);
    list.set(21, 5.0f);
    EXPECT_EQ(list.get(1), 1.0f);
    EXPECT_EQ(list.get(20), 20.0f);
    EXPECT_EQ(list.get(0), 0.0f);
    EXPECT_EQ(list.get(21), 0.0f);
    float sum = 0.0f;
    for (float v : list.cell) sum += v;
    // The sum is 1 + 20, so the writes of 5 at 0 and 21 left no trace in the cells.
    EXPECT_EQ(sum, 21.0f);
}

TEST(CheckedCapColumns, OutsideGivesNoRecord)
{
    struct Case {
        int cap, slot;
    };
    // By address alone, cap 100 of slot 1 would be cap 1 of slot 2, so each index needs its own
    // range check.
    for (const auto& c : {Case{0, 1}, Case{100, 1}, Case{1, 0}, Case{1, 11}, Case{-3, 2}}) {
        EXPECT_EQ(CCTCOL.column(c.cap, c.slot), nullptr) << c.cap << "," << c.slot;
    }
    EXPECT_NE(CCTCOL.column(99, 10), nullptr);
}

} // namespace
