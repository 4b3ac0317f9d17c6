// DATFILE and STMEAN: a data-series file read in full, malformed files
// refused with the caller's data kept, and the statistics of a series.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geology/charts/data_series.h"
#include "rt/units.h"
#include "support/temp_folder.h"

namespace {

class DataSeries : public TempFolderTest {
protected:
    // Reads TEXT as a file into nv and v (8 places, preset to 99).
    bool read(const std::string& text)
    {
        put_file("series.dat", text);
        const std::string name = path("series.dat");
        return DATFILE(name.data(), static_cast<int>(name.size()), nv, v, 8);
    }
    int32_t nv = -7;
    float v[8] = {99, 99, 99, 99, 99, 99, 99, 99};
};

TEST_F(DataSeries, ReadsCountsAndValuesOverLines)
{
    // 3 entries of 2 values, commas and blanks mixed, running over lines.
    ASSERT_TRUE(read("3, 2\n1.5 2.5,\n3 4\n 5,6\n"));
    EXPECT_EQ(nv, 3);
    EXPECT_EQ(datfile_values_per_entry(), 2);
    const float want[8] = {1.5f, 2.5f, 3, 4, 5, 6, 99, 99};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(v[k], want[k]) << k;
}

TEST_F(DataSeries, MalformedFilesLeaveTheDataAsItWas)
{
    ASSERT_TRUE(read("1 2\n7 8\n"));
    const char* bad[] = {
        "",                 // empty
        "3 2\n1 2 3\n",     // short: 6 values wanted
        "5 2\n1 2 3 4 5 6 7 8 9 10\n",  // 10 values, room for 8
        "-1 2\n",           // negative count
        "2 -3\n",           // negative values per entry
        "2147483647 2147483647\n",  // a product beyond any table
        "2 2\n1 x 3 4\n",   // not a number
    };
    for (const char* text : bad) {
        EXPECT_FALSE(read(text)) << text;
        EXPECT_EQ(nv, 1) << text;
        EXPECT_EQ(datfile_values_per_entry(), 2) << text;
        EXPECT_EQ(v[0], 7.0f) << text;
        EXPECT_EQ(v[1], 8.0f) << text;
        EXPECT_EQ(v[2], 99.0f) << text;
    }
    const std::string missing = path("none.dat");
    EXPECT_FALSE(DATFILE(missing.data(), static_cast<int>(missing.size()), nv, v, 8));
    EXPECT_EQ(nv, 1);
}

TEST(StMean, MeanDeviationsAndExtremes)
{
    // 2, 4, 4, 4, 5, 5, 7, 9: mean 5, S = 32, sd0 = 2, sd1 = sqrt(32/7).
    const float x[] = {2, 4, 4, 4, 5, 5, 7, 9};
    float mean = 0, sd1 = 0, sd0 = 0, lo = 0, hi = 0;
    STMEAN(8, x, mean, sd1, sd0, lo, hi);
    EXPECT_FLOAT_EQ(mean, 5.0f);
    EXPECT_FLOAT_EQ(sd0, 2.0f);
    EXPECT_FLOAT_EQ(sd1, std::sqrt(32.0f / 7.0f));
    EXPECT_EQ(lo, 2.0f);
    EXPECT_EQ(hi, 9.0f);
    // One value: sd1 = 1.0, sd0 = 0.
    STMEAN(1, x, mean, sd1, sd0, lo, hi);
    EXPECT_EQ(sd1, 1.0f);
    EXPECT_EQ(sd0, 0.0f);
}

}  // namespace

namespace {

TEST_F(DataSeries, SortGivesTheOrderAndListsTheEntries)
{
    const float x[] = {3.5f, -1.0f, 2.25f};
    int32_t order[3] = {};
    ASSERT_EQ(rt::open_unit(41, path("sorted.txt"), {}), rt::IoStat{});
    SORT(41, 3, x, order);
    rt::close_unit(41);
    EXPECT_EQ(order[0], 2);
    EXPECT_EQ(order[1], 3);
    EXPECT_EQ(order[2], 1);
    EXPECT_EQ(file_bytes("sorted.txt"), "   1        3.500\n   2       -1.000\n   3        2.250\n");
}

}  // namespace
