// The trace format: one JSON object per logged host call, numbers, texts and
// arrays as the recorder logged them.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "host/ph.h"
#include "plothost/host_cell.h"
#include "plothost/trace.h"
#include "support/recording_host.h"

namespace {

std::string trace_of(const RecordingHost& host)
{
    std::ostringstream out;
    write_trace(out, host.calls);
    return out.str();
}

TEST(Trace, OneLinePerCallInCallOrder)
{
    RecordingHost host;
    ScopedHost installed(&host);
    const float x[3] = {0.0f, 1.5f, 0.1f};
    const float y[3] = {-2.0f, 1e20f, 3.0f};
    PH_POLYLINE(3, x, y);
    PH_TEXT(3, "A\"B\\C", 5, 1.0f, 2.5f, 2.0f, 3.0f, 2, 1, 90.0f);
    EXPECT_EQ(trace_of(host),
              "{\"op\": \"POLYLINE\", \"args\": [3, [0, 1.5, 0.1], [-2, 1e+20, 3]]}\n"
              "{\"op\": \"TEXT\", \"args\": [3, \"A\\\"B\\\\C\", 5, 1, 2.5, 2, 3, 2, 1, 90]}\n");
}

TEST(Trace, TextsAreUtf8CutAtTheirLengthOrNul)
{
    RecordingHost host;
    ScopedHost installed(&host);
    const char text[] = "基础\n\0tail";
    PH_PROMPT(text, sizeof text - 1);
    PH_PROMPT("abcdef", 3);
    EXPECT_EQ(trace_of(host), utf8(u8"{\"op\": \"PROMPT\", \"args\": [\"基础\\u000a\", 10]}\n") +
                                  "{\"op\": \"PROMPT\", \"args\": [\"abc\", 3]}\n");
}

// A steel-grade glyph reads as the project format writes it, so that a
// reader of the trace can tell the grade: every byte 0x82..0x85 of PH_TEXT,
// and one of PH_HZTEXT that starts no GBK character.
TEST(Trace, GradeGlyphsAreWrittenInTheProjectFormatsNotation)
{
    RecordingHost host;
    ScopedHost installed(&host);
    PH_TEXT(6, "\x82" "8@200", 6, 0.0f, 0.0f, 2.0f, 3.0f, 2, 1, 0.0f);
    PH_TEXT(5, "12\x85" "25", 5, 0.0f, 0.0f, 2.0f, 3.0f, 2, 1, 0.0f);
    PH_TEXT(2, "\x83" "A", 2, 0.0f, 0.0f, 2.0f, 3.0f, 2, 1, 0.0f);
    PH_HZTEXT(5, "桩\x84" "20", 5, 0.0f, 0.0f, 2.0f, 3.0f, 2, 1, 0.0f);
    PH_HZTEXT(2, "\x83" "A", 2, 0.0f, 0.0f, 2.0f, 3.0f, 2, 1, 0.0f);
    std::istringstream lines(trace_of(host));
    std::vector<std::string> texts;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t open = line.find('"', line.find('['));   // the text after the count
        texts.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
    }
    const std::vector<std::string> expected = {"%%1308@200", "12%%13325", "%%131A", utf8(u8"桩%%13220"),
                                               utf8(u8"傾")};   // 0x83 0x41 is one GBK character
    EXPECT_EQ(texts, expected);
}

TEST(Trace, DimensionSizesAreListedAndNonFiniteRealsAreNull)
{
    RecordingHost host;
    ScopedHost installed(&host);
    const float sizes[10] = {2, 3, 1, -20, 5, 2, 0, 5, 2, 0};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    PH_DIMLINE(4, "1000", 4, sizes, 0, 0, 1000, 0, 0, nan, 0, 1000001000);
    EXPECT_EQ(trace_of(host), "{\"op\": \"DIMLINE\", \"args\": [4, \"1000\", 4, [2, 3, 1, -20, 5, 2, 0, 5, 2, 0], "
                              "0, 0, 1000, 0, 0, null, 0, 1000001000]}\n");
}

}  // namespace
