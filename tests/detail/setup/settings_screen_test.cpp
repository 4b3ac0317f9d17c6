// The detail settings screen seen through the parameter screen it asks the
// host for, and the settings it stores back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "detail/setup/settings_screen.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "plothost/script.h"
#include "shared/cdetailpara.h"
#include "support/recording_host.h"

namespace {

// Keeps the labels and values the module hands to the screen.
class ScreenHost : public RecordingHost {
public:
    // The copies are taken before the call is passed on, because the base call receives the same
    // values array and may write the edited numbers into it. The labels are one block of nlines *
    // label_len bytes, so they are copied by length and not up to a NUL.
    explicit ScreenHost(HostOps* inner) : RecordingHost(inner) {}
    void PARAMSCREEN(const int32_t& mode, const int32_t& nlines, const int32_t& a3, const int32_t& a4,
                     const int32_t& a5, const int32_t& nshow, const int32_t& width, const char* labels, int label_len,
                     float* values, int32_t& key) override
    {
        args = {mode, nlines, a3, a4, a5, nshow, width, label_len};
        label_bytes.assign(labels, static_cast<std::size_t>(nlines * label_len));
        shown.assign(values, values + nlines);
        RecordingHost::PARAMSCREEN(mode, nlines, a3, a4, a5, nshow, width, labels, label_len, values, key);
    }
    std::vector<int32_t> args;
    std::string label_bytes;
    std::vector<float> shown;
};

class SettingsScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are a global that outlives each test, so they are cleared and refilled
        // here.
        std::memset(&CDETAILPARA, 0, sizeof CDETAILPARA);
        CDETAILPARA.SCALEPT = 20.0f;
        CDETAILPARA.SCALECT = 30.0f;
        CDETAILPARA.LTCOL = 1;
        CDETAILPARA.LTPILE = 3;
        CDETAILPARA.LTBAR = 0;
    }
    // The order of these members matters: host takes the address of plot and installed that of
    // host, and destruction runs in reverse.
    PlotHost plot;
    ScreenHost host{&plot};
    ScopedHost installed{&host};
};

TEST_F(SettingsScreen, ShowsSevenLabelledLinesWithTheSettings)
{
    SET_DTPARA();
    EXPECT_EQ(host.args, (std::vector<int32_t>{1, 7, 10, 20, 1, 7, 24, 80}));
    // The first and last lines are the heading and the legend and carry 0; the five settings sit
    // between them, at indices 1 to 5.
    EXPECT_EQ(host.shown, (std::vector<float>{0, 20, 30, 1, 3, 0, 0}));
    ASSERT_EQ(host.label_bytes.size(), 7u * 80u);
    // Each text must be exactly 25 bytes to match the first 25 of its 80-byte line, which holds
    // only while a Chinese character takes two bytes: 2 + 7 * 2 + 8 + 1 = 25 for the heading.
    const std::vector<std::string> texts{"  详图比例及线型        T", "单桩详图比例       1   :F",
                                         "承台详图比例       1   :F", "柱的线型(0/1/3)        :F",
                                         "桩的线型(0~3)          :F", "钢筋线型(0/1)          :F",
                                         "0-不画1-实线2-虚线3-涂黑T"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string line = host.label_bytes.substr(80 * i, 80);
        EXPECT_EQ(line.substr(0, 25), texts[i]) << i;
        EXPECT_EQ(line.substr(25), std::string(55, ' ')) << i;
    }
}

TEST_F(SettingsScreen, StoresTheEditedValuesTruncated)
{
    // The leading 0 answers the heading line, so 50 reaches SCALEPT. The line types drop their
    // fraction toward zero: 2.9 gives 2 and -0.5 gives 0.
    plot.script().push("values 0 50 0 2.9 -0.5 1");
    SET_DTPARA();
    EXPECT_EQ(CDETAILPARA.SCALEPT, 50.0f);
    EXPECT_EQ(CDETAILPARA.SCALECT, 0.0f);
    EXPECT_EQ(CDETAILPARA.LTCOL, 2);
    EXPECT_EQ(CDETAILPARA.LTPILE, 0);
    EXPECT_EQ(CDETAILPARA.LTBAR, 1);
}

// Left with Esc, the screen hands the values back as they were given: the
// settings are stored again unchanged.
TEST_F(SettingsScreen, CancelledScreenChangesNothing)
{
    for (const char* answer : {"esc", ""}) {
        if (*answer != '\0') plot.script().push(answer);
        const CDETAILPARA_t before = CDETAILPARA;
        SET_DTPARA();
        // Comparing the whole block also catches a change to a field that the screen does not
        // show.
        EXPECT_EQ(std::memcmp(&CDETAILPARA, &before, sizeof before), 0) << answer;
    }
}

} // namespace
