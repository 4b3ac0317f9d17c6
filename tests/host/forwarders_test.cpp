// The PH_ forwarders: the null-host rule and the two operations whose
// arguments differ between caller and host.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "host/ph.h"
#include "plothost/host_cell.h"
#include "support/recording_host.h"

namespace {

// Argument storage for calling any forwarder: every reference and every array
// the forwarder receives lies in one of these tables, filled with sentinels,
// so that a write to any argument shows.
class SentinelArgs {
public:
    static constexpr int32_t kInt = 0x5A5A5A5A;  // also too large a count to be read
    static constexpr float kReal = 1234.5f;
    static constexpr int16_t kShort = 0x2B2B;
    static constexpr char kChar = 'Q';
    static constexpr int kTextLen = 8;  // texts travel with this length

    SentinelArgs()
    {
        ints_.fill(kInt);
        reals_.fill(kReal);
        shorts_.fill(kShort);
        chars_.fill(kChar);
    }

    // The next argument of parameter type A.
    template <class A>
    A take()
    {
        using T = std::remove_cvref_t<A>;
        if constexpr (std::is_pointer_v<T>) {
            return array<std::remove_cv_t<std::remove_pointer_t<T>>>();
        } else if constexpr (std::is_reference_v<A>) {
            return *array<T>();
        } else {
            return T{kTextLen};  // a text length or a value passed by value
        }
    }

    bool untouched() const
    {
        return all_are(ints_, kInt) && all_are(reals_, kReal) && all_are(shorts_, kShort) && all_are(chars_, kChar);
    }

private:
    static constexpr std::size_t kCells = 512;
    static constexpr std::size_t kPerArgument = 16;

    template <class V>
    auto* array()
    {
        const std::size_t at = next_;
        next_ += kPerArgument;
        if constexpr (std::is_same_v<V, int32_t>) return ints_.data() + at;
        else if constexpr (std::is_same_v<V, float>) return reals_.data() + at;
        else if constexpr (std::is_same_v<V, int16_t>) return shorts_.data() + at;
        else if constexpr (std::is_same_v<V, char>) return chars_.data() + at;
        else return static_cast<void*>(chars_.data() + at);  // a record the host reads
    }

    template <class T>
    static bool all_are(const std::array<T, kCells>& cells, T value)
    {
        for (const T& c : cells)
            if (c != value) return false;
        return true;
    }

    std::array<int32_t, kCells> ints_{};
    std::array<float, kCells> reals_{};
    std::array<int16_t, kCells> shorts_{};
    std::array<char, kCells> chars_{};
    std::size_t next_ = 0;
};

// Calls FORWARDER with sentinel arguments and gives its result (0 for none).
template <class R, class... A>
double call_with_sentinels(R (*forwarder)(A...), SentinelArgs& args)
{
    if constexpr (std::is_void_v<R>) {
        forwarder(args.take<A>()...);
        return 0.0;
    } else {
        return static_cast<double>(forwarder(args.take<A>()...));
    }
}

TEST(NullHost, EveryForwarderReturnsZeroAndWritesNothing)
{
    ScopedHost none(nullptr);
    int checked = 0;
#define HOST_OP(RET, NAME, PARAMS, ARGS)                                   \
    {                                                                      \
        SentinelArgs args;                                                 \
        EXPECT_EQ(call_with_sentinels(&PH_##NAME, args), 0.0) << #NAME;    \
        EXPECT_TRUE(args.untouched()) << #NAME;                            \
        ++checked;                                                         \
    }
#include "host/host_ops.def"
#undef HOST_OP
    EXPECT_EQ(checked, 117);  // the host's 116 and the polygon hatch
}

TEST(Forwarders, EachReachesItsOwnOperationOnce)
{
    RecordingHost rec;
    ScopedHost installed(&rec);
    std::vector<std::string> expected;
#define HOST_OP(RET, NAME, PARAMS, ARGS)           \
    {                                              \
        SentinelArgs args;                         \
        call_with_sentinels(&PH_##NAME, args);     \
        expected.emplace_back(#NAME);              \
    }
#include "host/host_ops.def"
#undef HOST_OP
    EXPECT_EQ(rec.names(), expected);
}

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

// Texts are logged decoded from GBK and cut at their length: a byte sequence
// that is not GBK is logged as U+FFFD, and nothing past the length is read.
struct LoggedTextCase {
    std::string bytes;  // the text as the module passes it, without a NUL
    std::string logged;
};

class LoggedTexts : public ::testing::TestWithParam<LoggedTextCase> {};

TEST_P(LoggedTexts, AreDecodedWithinTheirLength)
{
    const LoggedTextCase& c = GetParam();
    // Exactly the text's bytes on the heap, so that reading past them is caught.
    const auto text = std::make_unique<char[]>(c.bytes.size());
    std::copy(c.bytes.begin(), c.bytes.end(), text.get());
    RecordingHost rec;
    ScopedHost installed(&rec);
    PH_PROMPT(text.get(), static_cast<int>(c.bytes.size()));
    ASSERT_EQ(rec.names(), std::vector<std::string>{"PROMPT"});
    EXPECT_EQ(rec.calls[0].text(0), c.logged);
    EXPECT_EQ(rec.calls[0].i(1), static_cast<long long>(c.bytes.size()));
}

const std::string kReplacement = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Texts, LoggedTexts,
    ::testing::Values(LoggedTextCase{"桩基 \\", utf8(u8"桩基 \\")},
                      LoggedTextCase{"ABCD", "ABCD"},                              // no NUL anywhere
                      LoggedTextCase{std::string("AB\0CD", 5), "AB"},              // cut at a NUL
                      LoggedTextCase{"\xFF" "A", kReplacement + "A"},              // not a GBK byte
                      LoggedTextCase{"\x81 B", kReplacement + " B"},               // lead byte, bad trail
                      LoggedTextCase{"A\xD7", "A" + kReplacement},                 // lead byte at the end
                      LoggedTextCase{"", ""}));

TEST(LoggedTexts, AnOutTextWithoutItsLengthIsNotRead)
{
    // INT2STR's host entry has no text length: the count after the text is
    // an out-argument, whatever it holds on entry.
    constexpr int kSize = 4;
    const auto text = std::make_unique<char[]>(kSize);
    std::fill_n(text.get(), kSize, 'Q');
    int32_t nchar = 1 << 20;
    RecordingHost rec;
    ScopedHost installed(&rec);
    PH_INT2STR(7, text.get(), kSize, nchar);
    ASSERT_EQ(rec.names(), std::vector<std::string>{"INT2STR"});
    EXPECT_EQ(rec.calls[0].i(0), 7);
    EXPECT_EQ(rec.calls[0].text(1), "");
    EXPECT_EQ(rec.calls[0].i(2), 1 << 20);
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
