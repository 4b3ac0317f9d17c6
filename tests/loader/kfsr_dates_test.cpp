// Model files of every format date and of the day before it: each gate's
// layout read into the records and the model, field by field.
#include <gtest/gtest.h>


#include "kfsr_test_support.h"

namespace kfsr_test {
namespace {

// The first day of each form of the file: the format dates, and the day
// after each date up to which an older form holds (the old-format question
// date changes no layout and is not listed).
constexpr int32_t kGates[] = {19981130, 19990224, 19990622, 20000601, 20001124, 20010222, 20010223, 20011119,
                              20011127, 20011128, 20020429, 20020918, 20020919, 20021009, 20021202, 20030509,
                              20030510, 20030606, 20030611, 20030804, 20031016, 20031222, 20031223, 20040318,
                              20040426, 20040812, 20040827, 20060227, 20080306};

// The calendar day before DATE (yyyymmdd).  (The standard calendar header
// cannot be compiled with the GBK execution character set.)
int32_t day_before(int32_t date)
{
    int y = date / 10000, m = date / 100 % 100, d = date % 100;
    if (--d > 0) return y * 10000 + m * 100 + d;
    if (--m == 0) m = 12, --y;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    d = kDays[m - 1] + (m == 2 && leap ? 1 : 0);
    return y * 10000 + m * 100 + d;
}

// Some gates hold for one writer variant only; both are read at every date.
TEST(KfsrForms, EveryGateChangesTheFormOfOneVariant)
{
    for (int32_t d : kGates) {
        const bool changes = form_at(d, 0) != form_at(day_before(d), 0) || form_at(d, 1) != form_at(day_before(d), 1);
        EXPECT_TRUE(changes) << d;
    }
    EXPECT_EQ(day_before(20000601), 20000531);
    EXPECT_EQ(day_before(20030510), 20030509);
    EXPECT_EQ(day_before(20000301), 20000229);
    EXPECT_EQ(day_before(20040101), 20031231);
}

class KfsrDates : public KfsrFileTest, public ::testing::WithParamInterface<std::tuple<int32_t, bool, int32_t>> {};

TEST_P(KfsrDates, EverySectionReachesItsRecords)
{
    const auto [gate, before, variant] = GetParam();
    const int32_t date = before ? day_before(gate) : gate;
    const KfsrSpec spec = sample_spec(date, variant);
    kfsr::Options options;
    options.variant = variant;
    ASSERT_EQ(read_spec(spec, options), kfsr::Status::Read);
    EXPECT_EQ(messages(), 0u);
    expect_records_hold(spec);
    expect_model_holds(spec, model_);
    expect_components_hold(spec);
}

std::string date_name(const ::testing::TestParamInfo<std::tuple<int32_t, bool, int32_t>>& info)
{
    return std::to_string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "_daybefore" : "") + "_variant" +
           std::to_string(std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Gates, KfsrDates,
                         ::testing::Combine(::testing::ValuesIn(kGates), ::testing::Bool(), ::testing::Values(0, 1)),
                         date_name);

} // namespace
} // namespace kfsr_test
