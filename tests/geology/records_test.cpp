// The geology records' column order, seen through the checked accessors.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "geology/data/dz_tables.h"

namespace {

// Pins the byte layout of the two shared geology records and the range checks of the accessors
// over them. Offsets are byte distances from the start of a record, so the field passed in must
// lie inside that same record.
std::ptrdiff_t offset_in(const void* record, const void* field)
{
    return static_cast<const char*>(field) - static_cast<const char*>(record);
}

TEST(GeologyRecords, TablesRunFirstIndexFastest)
{
    EXPECT_EQ(offset_in(&CDZDATA, &CDZDATA.Z[3][4]), 960 * 3 + 4 * 4);          // Z(5,3)
    EXPECT_EQ(offset_in(&CDZDATA, &CDZDATA.IE[1][9]), 0x930C + 4 * 9 + 1000);   // IE(10,2)
    EXPECT_EQ(offset_in(&CDZDATA, &CDZDATA.AVG[1][2]), 0x8EF8 + 28 * 2 + 8);    // AVG(3,2)
    // Seven properties of 4 bytes make 28 per borehole, and 240 boreholes make 6720 per layer: 3 *
    // 4 + 2 * 28 + 1 * 6720.
    EXPECT_EQ(offset_in(&CDZPROP, &CDZPROP.PROP[1][2][3]), 12 + 28 * 2 + 6720);  // PROP(4,3,2)
}

TEST(GeologyRecords, NumbersOutsideTheTablesReadZeroAndWriteNothing)
{
    std::memset(&CDZDATA, 0, sizeof CDZDATA);
    std::memset(&CDZPROP, 0, sizeof CDZPROP);
    dz::set_level(240, 36, 5.0f);
    EXPECT_FLOAT_EQ(dz::level(240, 36), 5.0f);
    dz::set_level(241, 0, 7.0f);
    dz::set_level(1, 37, 7.0f);
    dz::set_prop(8, 1, 1, 7.0f);
    dz::set_avg(1, 0, 7.0f);
    EXPECT_FLOAT_EQ(dz::level(241, 0), 0.0f);
    EXPECT_FLOAT_EQ(dz::level(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(dz::prop(1, 1, 37), 0.0f);
    EXPECT_EQ(dz::element_borehole(251, 1), 0);
    EXPECT_FLOAT_EQ(dz::xb(-1), 0.0f);
    // Without the range check, the write to level 37 of borehole 1 would land here.
    EXPECT_FLOAT_EQ(CDZDATA.W[0], 0.0f);  // the cell after Z(240,36)
}

} // namespace
