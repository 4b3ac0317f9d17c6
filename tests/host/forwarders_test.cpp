// The PH_ forwarders: the null-host rule and the two operations whose
// arguments differ between caller and host.
#include <gtest/gtest.h>

#include <array>

#include "host/ph.h"
#include "plothost/host_cell.h"
#include "support/recording_host.h"

namespace {

TEST(NullHost, ResultsAreZeroAndNothingIsWritten)
{
    ScopedHost none(nullptr);
    EXPECT_EQ(PH_DIST(0.0f, 0.0f, 3.0f, 4.0f), 0.0f);
    EXPECT_EQ(PH_LERP(1.0f, 3.0f, 0.5f), 0.0f);
    EXPECT_EQ(PH_MAXVAL(1, std::array<float, 1>{7.0f}.data()), 0.0f);
    char text[] = "AB  ";
    EXPECT_EQ(PH_LENTRIM(text, 4), 0);
    EXPECT_EQ(PH_ESCPRESSED(), 0);

    int32_t layer = 9999, ltype = 2, width = 3, colour = 4, tag = 5;
    PH_SETPEN(layer, ltype, width, colour, tag);
    EXPECT_EQ(layer, 9999);
    EXPECT_EQ(ltype, 2);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(colour, 4);
    EXPECT_EQ(tag, 5);

    float x = 11.0f, y = 12.0f;
    int32_t key = 2;
    PH_GETPOINT2(0, 0.0f, 0.0f, x, y, key);
    EXPECT_EQ(key, 2);
    EXPECT_EQ(x, 11.0f);
    int32_t unit = -7;
    PH_GETUNIT(unit);
    EXPECT_EQ(unit, -7);
    int32_t nchar = 99;
    PH_INT2STR(5, text, 4, nchar);
    EXPECT_EQ(nchar, 99);
    EXPECT_STREQ(text, "AB  ");
}

TEST(Forwarders, ReachTheInstalledHostWithTheirArguments)
{
    RecordingHost rec;
    ScopedHost installed(&rec);
    const float xs[3] = {0.0f, 10.0f, 20.0f};
    const float ys[3] = {0.0f, 5.0f, 0.0f};
    PH_POLYLINE(3, xs, ys);
    PH_TEXT(2, "桩A", 3, 1.0f, 2.0f, 3.0f, 4.0f, 2, 1, 0.0f);

    ASSERT_EQ(rec.names(), (std::vector<std::string>{"POLYLINE", "TEXT"}));
    const LoggedCall& poly = rec.calls[0];
    EXPECT_EQ(poly.i(0), 3);
    EXPECT_EQ(poly.array(1), (std::vector<double>{0.0, 10.0, 20.0}));
    EXPECT_EQ(poly.array(2), (std::vector<double>{0.0, 5.0, 0.0}));
    const LoggedCall& text = rec.calls[1];
    EXPECT_EQ(text.text(1), utf8(u8"桩A"));  // sent as GBK, logged as UTF-8
    EXPECT_EQ(text.i(2), 3);  // the length travels as an argument of its own
    EXPECT_EQ(text.r(3), 1.0);
}

// A host that keeps the raw values SETMODULE and INT2STR receive.
class ArgumentProbe : public RecordingHost {
public:
    int32_t module_value = -1;
    void SETMODULE(int32_t value) override { module_value = value; }
    void INT2STR(const int32_t& value, char* text, int32_t& nchar) override
    {
        text[0] = static_cast<char>('0' + value);
        nchar = 1;
    }
};

TEST(Forwarders, SetModuleHandsOnTheValue)
{
    ArgumentProbe probe;
    ScopedHost installed(&probe);
    int32_t one = 1;
    PH_SETMODULE(one);
    one = 5;  // the host holds a copy, not the caller's variable
    EXPECT_EQ(probe.module_value, 1);
}

TEST(Forwarders, Int2StrDropsTheTextLength)
{
    ArgumentProbe probe;
    ScopedHost installed(&probe);
    char text[8] = "       ";
    int32_t nchar = 0;
    PH_INT2STR(7, text, 8, nchar);  // the host's INT2STR takes three arguments
    EXPECT_EQ(text[0], '7');
    EXPECT_EQ(nchar, 1);
}

} // namespace
