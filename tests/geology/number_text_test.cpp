// RCH, DCA, DRAWSZ and DRAWZS: the forms of numbers by their size and the
// pen and brackets of a drawn number.
#include <gtest/gtest.h>

#include <string>

#include "geology/text/number_text.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "support/recording_host.h"

namespace {

// The buffer holds no terminator, so the text is its first n characters. The check that everything
// past n is blank runs on each call made through this helper.
std::string rch(float v, int32_t& n)
{
    char text[kNumberTextLength];
    RCH(v, text, kNumberTextLength, n);
    EXPECT_EQ(std::string(text + n, kNumberTextLength - n), std::string(kNumberTextLength - n, ' '));
    return std::string(text, n);
}

TEST(NumberText, RchFormFollowsTheSizeOfTheNumber)
{
    // Widths and decimals of the form table, worked by hand.
    struct Case {
        float v;
        const char* text;
    } cases[] = {
        {0.0f, "0"},           {3.14159f, "3.14"},     {37.26f, "37.3"},     {372.6f, "373"},
        {-0.5f, "-0.50"},      {9.6f, " 9.6"},          {0.0005f, "0.001"},   {-0.0004f, "-0.000"},
        {4321.4f, "4321"},     {54321.0f, "54321"},     {-54321.0f, "-54321"}, {-372.6f, "-373"},
        {-37.26f, "-37.3"},
    };
    // The sizes include any leading blank: 9.6 gives " 9.6" and n 4. Decimals shrink as the number
    // grows, 37.26 to one and 372.6 to none, and -0.0004 keeps its sign although its digits round
    // to zero.
    for (const Case& c : cases) {
        int32_t n = -1;
        EXPECT_EQ(rch(c.v, n), c.text) << c.v;
        EXPECT_EQ(n, static_cast<int32_t>(std::string(c.text).size())) << c.v;
    }
    int32_t n = 0;
    const std::string big = rch(123456.0f, n);
    EXPECT_EQ(n, 9);
    EXPECT_EQ(big, " 1.23E+05");  // 9 wide, right-justified
}

TEST(NumberText, DcaGivesOneDecimalOfTheMagnitude)
{
    char text[kNumberTextLength];
    int32_t n = 0;
    DCA(-12.34f, text, kNumberTextLength, n);
    EXPECT_EQ(std::string(text, n), " 12.3");
    DCA(5.0f, text, kNumberTextLength, n);
    EXPECT_EQ(std::string(text, n), " 5.0");
    // Eight characters of "999999.0" after a leading blank make 9. The next call reuses this
    // buffer and n, so its checks rest on what this call left there.
    DCA(999999.0f, text, kNumberTextLength, n);
    EXPECT_EQ(n, 9);
    // At 1.0E7 and above nothing is written.
    DCA(1.0e7f, text, kNumberTextLength, n);
    EXPECT_EQ(n, 9);
    EXPECT_EQ(std::string(text, n), " 999999.0");
}

TEST(NumberText, DrawnNumbersSetThePenAndBracketNegativeCodes)
{
    PlotHost plot;
    RecordingHost host{&plot};
    ScopedHost installed{&host};
    // The first argument is the pen code: its size becomes the fourth SETPEN value, and a negative
    // sign gives 452 instead of 451 and puts brackets round the number. The value drawn comes
    // second.
    DRAWSZ(-15, 2.5f, 1.0f, 2.0f, 0.3f, 0.4f, 2, 1, 0.0f);
    DRAWSZ(0, 37.26f, 0.0f, 0.0f, 0.3f, 0.3f, 1, 1, 90.0f);
    DRAWZS(7, 12, 0.0f, 0.0f, 0.3f, 0.3f, 1, 1, 0.0f);
    DRAWZS(-7, 12, 0.0f, 0.0f, 0.3f, 0.3f, 1, 1, 0.0f);
    DRAWZS(-7, -3, 0.0f, 0.0f, 0.3f, 0.3f, 1, 1, 0.0f);

    const auto pens = host.of("SETPEN");
    ASSERT_EQ(pens.size(), 4u);  // none for pen code 0
    const long long want[4][5] = {{452, 1, 1, 15, 1}, {451, 1, 1, 7, 1}, {452, 1, 1, 7, 1}, {452, 1, 1, 7, 1}};
    for (int k = 0; k < 4; ++k)
        for (int a = 0; a < 5; ++a) EXPECT_EQ(pens[k].i(a), want[k][a]) << k << ' ' << a;

    const auto texts = host.of("TEXT");
    ASSERT_EQ(texts.size(), 5u);
    // Inside brackets a positive integer keeps a blank where the minus of -3 stands, while the
    // unbracketed 12 has none. The TEXT count covers the brackets, so "(2.50)" counts 6.
    const char* shown[] = {"(2.50)", "37.3", "12", "( 12)", "(-3)"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(texts[k].text(1), shown[k]) << k;
        EXPECT_EQ(texts[k].i(0), static_cast<long long>(std::string(shown[k]).size()));
    }
    EXPECT_EQ(texts[0].r(3), 1.0);
    EXPECT_EQ(texts[0].r(4), 2.0);
    EXPECT_FLOAT_EQ(texts[0].r(6), 0.4);
    EXPECT_EQ(texts[0].i(7), 2);
    EXPECT_EQ(texts[1].r(9), 90.0);
}

}  // namespace
