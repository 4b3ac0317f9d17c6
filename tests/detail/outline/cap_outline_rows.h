// Cap-type rows and host cap records for the cap outline tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "host/kf_records.h"
#include "shared/ckfdat.h"

using PointList = std::vector<std::pair<float, float>>;

// Clears the records the cap geometry reads and writes.
class CapRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        CKFDAT = CKFDAT_t{};
        CDAIS = KfCapTypes{};
        CIDAIS = KfPlacedCaps{};
    }
    // The records are globals, so they are cleared again here; otherwise the last test's rows
    // would reach later tests in the same program.
    void TearDown() override { SetUp(); }

    // Writes columns 1.. of cap-type row `row`.
    static void set_row(int row, const std::vector<float>& columns)
    {
        // Index k = 0 goes to column 1. Columns past the end of the vector keep their values, so a
        // short row written over a longer one leaves the old tail in place.
        for (std::size_t k = 0; k < columns.size(); ++k) {
            CKFDAT.CTP.set(row, static_cast<int>(k + 1), columns[k]);
        }
    }

    static PointList piles()
    {
        PointList p;
        for (int k = 1; k <= CKFDAT.NPILE; ++k) p.emplace_back(CKFDAT.PILEX.get(k), CKFDAT.PILEY.get(k));
        return p;
    }
};

inline void expect_points(const PointList& got, const PointList& want, double tol = 0.05)
{
    // A size mismatch leaves this helper before got is indexed past its end, but the calling test
    // still runs on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_NEAR(got[k].first, want[k].first, tol) << "point " << k + 1;
        EXPECT_NEAR(got[k].second, want[k].second, tol) << "point " << k + 1;
    }
}

inline std::vector<float> list(const GridList& l, int n)
{
    std::vector<float> v;
    for (int j = 1; j <= n; ++j) v.push_back(l.get(j));
    return v;
}
