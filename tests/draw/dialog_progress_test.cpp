// The text-mode progress bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/progress_bar.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "support/recording_host.h"

namespace {

struct ProgressCase {
    float ratio;
    std::string text;
    long long bar_end;
};

class ProgressBar : public ::testing::TestWithParam<ProgressCase> {
protected:
    // Declared before the recorder that points to it, and the recorder before the scope that
    // installs it, so that they are torn down in the opposite order.
    PlotHost plot;  // turns the percentage into text
    RecordingHost host{&plot};
    ScopedHost installed{&host};
};

TEST_P(ProgressBar, BarAndPercentage)
{
    const ProgressCase& c = GetParam();
    DRWRAT(c.ratio);
    // The text comes last, after the second fill has prepared columns 33..37 of row 11 for it;
    // drawn earlier it would be covered.
    ASSERT_EQ(host.names(), (std::vector<std::string>{"REAL2STR", "SCRFILL", "SCRFILL", "SCRTEXT"}));
    const auto& calls = host.calls;
    EXPECT_EQ(calls[1].args, (std::vector<LoggedArg>{11LL, 12LL, 21LL, c.bar_end, 1LL, 1LL}));
    EXPECT_EQ(calls[2].args, (std::vector<LoggedArg>{11LL, 11LL, 33LL, 37LL, 0LL, 1LL}));
    const LoggedCall& t = calls[3];
    EXPECT_EQ(t.i(0), 4);
    EXPECT_EQ(t.text(1), c.text);
    EXPECT_EQ(t.i(3), 11);
    EXPECT_EQ(t.i(4), 33);
    EXPECT_EQ(t.i(5), 15);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ProgressBar,
                         ::testing::Values(ProgressCase{0.5f, " 50%", 35}, ProgressCase{0.05f, "  5%", 22},
                                           ProgressCase{0.0f, "  0%", 21}, ProgressCase{1.0f, "100%", 49},
                                           ProgressCase{0.999f, " 99%", 48},
                                           ProgressCase{10.0f, "   %", 301},  // 1000 does not fit
                                           ProgressCase{-0.05f, " -5%", 19}));

TEST(ProgressBarNoText, PercentageNotWrittenByTheHostStaysBlank)
{
    RecordingHost host;  // answers nothing: no digits come back
    ScopedHost installed(&host);
    // The number is still sent as 50, but the three digit places stay blank and just the percent
    // sign is shown.
    DRWRAT(0.5f);
    EXPECT_EQ(host.of("SCRTEXT").at(0).text(1), "   %");
    EXPECT_EQ(host.of("REAL2STR").at(0).i(0), 50);
}

}  // namespace
