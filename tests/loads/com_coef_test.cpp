// The combination coefficients: their defaults and the exchange record.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "loads/com_coef.h"

namespace {

using Record = std::array<float, 15>;

// Positions count from 0. 0.70 stands at 4 and 11, and 0.50 at 5, 7 and 9, so a mix-up among those
// positions does not show with the defaults; the record of 1 to 15 further down tells them apart.
const Record kDefaults{1.35f, 1.20f, 1.00f, 1.40f, 0.70f, 0.50f, 0.60f, 0.50f,
                       1.30f, 0.50f, 0.20f, 0.70f, 0.0f,  1.00f, 1.0f};

class ComCoefTest : public ::testing::Test {
protected:
    // Every test leaves the defaults behind.
    void TearDown() override
    {
        // A fresh CComCoef holds the defaults, whatever a test has put into the shared
        // coefficients, so they can be restored from it.
        Record defaults{};
        CComCoef{}.Get(defaults.data());
        SETCOMCOEF(defaults.data());
    }
};

TEST_F(ComCoefTest, DefaultsInTheExchangeOrder)
{
    Record r{};
    CComCoef{}.Get(r.data());
    EXPECT_EQ(r, kDefaults);
    GETCOMCOEF(r.data());
    EXPECT_EQ(r, kDefaults);
    const CComCoef c;
    EXPECT_FLOAT_EQ(c.Real(CComCoef::kDeadDominant), 1.35f);
    EXPECT_FLOAT_EQ(c.Real(CComCoef::kCraneCombination), 0.70f);
    EXPECT_FLOAT_EQ(c.Real(CComCoef::kGravityShare), 0.50f);
    EXPECT_FLOAT_EQ(c.Real(CComCoef::kSeismicH), 1.30f);
    EXPECT_FLOAT_EQ(c.Real(CComCoef::kLiveFactor), 1.00f);
}

TEST_F(ComCoefTest, SetThenGetGivesTheRecordBack)
{
    // Fifteen different values, so that two exchanged positions cannot cancel out.
    const Record in{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    SETCOMCOEF(in.data());
    Record out{};
    GETCOMCOEF(out.data());
    EXPECT_EQ(out, in);
    // Position 11 is word 7, the crane coefficient; position 7 is word 9.
    EXPECT_FLOAT_EQ(theComCoef.Real(CComCoef::kCraneCombination), 12.0f);
    EXPECT_FLOAT_EQ(theComCoef.Real(CComCoef::kGravityShare), 8.0f);
    EXPECT_FLOAT_EQ(theComCoef.Real(CComCoef::kSeismicH), 9.0f);
}

TEST_F(ComCoefTest, Position12TravelsAsRawBitsAndPosition14IsTruncated)
{
    // Truncation goes toward zero (-1.5 gives -1), a NaN gives 0, and values beyond the 32-bit
    // range stop at its ends. The upper end 2147483647 has no exact float and reads back as
    // 2147483648.
    const struct {
        float in, out;
    } cases[] = {{1.9f, 1.0f}, {-1.5f, -1.0f}, {0.2f, 0.0f}, {std::nanf(""), 0.0f}, {1e20f, 2147483648.0f},
                 {-1e20f, -2147483648.0f}};
    for (const auto& c : cases) {
        Record in = kDefaults;
        in[12] = std::bit_cast<float>(0x7FA00001u);  // a signalling NaN keeps its bits
        in[14] = c.in;
        SETCOMCOEF(in.data());
        Record out{};
        GETCOMCOEF(out.data());
        // Compared as bits, because a NaN is unequal even to itself.
        EXPECT_EQ(std::bit_cast<uint32_t>(out[12]), 0x7FA00001u);
        EXPECT_EQ(out[14], c.out) << c.in;
    }
}

}  // namespace
