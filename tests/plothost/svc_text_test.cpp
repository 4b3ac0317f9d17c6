// Text services of the stand-in host.  Literals are GBK (the tests are
// compiled like the module).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plothost/plothost.h"
#include "plothost/services.h"

namespace {

// A text field of exactly the bytes given (NULs included), with guard bytes
// after it that no service may touch.
struct Field {
    explicit Field(std::string bytes) : len(static_cast<int>(bytes.size())), buf(std::move(bytes) + "#####") {}
    // Declared ahead of buf because members are initialised in declaration order: the size has to
    // be read before bytes is moved from.
    int len;
    std::string buf;
    char* data() { return buf.data(); }
    std::string text() const { return buf.substr(0, static_cast<std::size_t>(len)); }
    // Compares everything past len, so one byte written beyond the field, even a terminating NUL,
    // shows up.
    bool guard_intact() const { return buf.substr(static_cast<std::size_t>(len)) == "#####"; }
};

// Only blanks at the end are dropped, so "a b " gives 3. A NUL ends the text early; that row
// passes an explicit size because a plain literal would stop at the NUL.
TEST(SvcText, TrimmedLength)
{
    struct Case {
        std::string text;
        int len;
        int want;
    };
    const Case cases[] = {
        {"abc  ", 5, 3},
        {"     ", 5, 0},
        {"a b ", 4, 3},
        {std::string("ab\0cd", 5), 5, 2},
        {"abc", 0, 0},
        {"abc", -4, 0},
        {"abcdef", 3, 3},  // never past the length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(svc::trimmed_length(c.text.data(), c.len), c.want);
    }
    EXPECT_EQ(svc::trimmed_length(nullptr, 5), 0);
}

TEST(SvcText, TextLengthCountsBytesOfWholeCharacters)
{
    const std::string pile = "桩基";  // two double-byte characters
    // The counts below hold for two-byte characters only. Compiled as UTF-8 the literal would have
    // 6 bytes, so the test stops here instead of failing row by row.
    ASSERT_EQ(pile.size(), 4u);
    struct Case {
        std::string text;
        int len;
        int want;
    };
    // The length is in bytes but the result ends on a whole character: "A" and two characters cut
    // at 4 bytes leave 1 + 2 = 3, and a lone first byte gives 0.
    const Case cases[] = {
        {pile + "  ", 6, 4},
        {"A" + pile, 5, 5},
        {"A" + pile, 4, 3},        // the second character is cut in half
        {pile.substr(0, 1), 1, 0},
        {"B12@150", 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.len);
        EXPECT_EQ(svc::text_length(c.text.data(), c.len), c.want);
    }
}

TEST(SvcText, SqueezeRemovesBlanksAndPadsTheEnd)
{
    struct Case {
        std::string before;
        std::string after;
    };
    // The length never changes: 11 bytes with 5 kept end in 6 blanks. In the NUL row the blank
    // ahead of the NUL moves behind the b, while the one after it stays.
    const Case cases[] = {
        {" 12 x   3+ ", "12x3+      "},
        {"   ", "   "},
        {"abc", "abc"},
        {std::string("a b\0 c", 6), std::string("ab \0 c", 6)},  // stops at the NUL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Field f(c.before);
        svc::squeeze(f.data(), f.len);
        EXPECT_EQ(f.text(), c.after);
        EXPECT_TRUE(f.guard_intact());
    }
}

TEST(SvcText, WholeNumbersAsText)
{
    struct Case {
        int32_t value;
        int len;
        std::string field;
        int count;
    };
    // The count covers sign and digits, not the padding. A number too long for its field fills it
    // with stars and returns the field's length. The lowest value is a subtraction because
    // 2147483648 alone does not fit an int.
    const Case cases[] = {
        {50, 10, "50        ", 2},
        {0, 3, "0  ", 1},
        {-7, 4, "-7  ", 2},
        {12345, 5, "12345", 5},
        {12345, 3, "***", 3},
        {-2147483647 - 1, 11, "-2147483648", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Field f(std::string(static_cast<std::size_t>(c.len), '?'));
        EXPECT_EQ(svc::whole_to_text(c.value, f.data(), f.len), c.count);
        EXPECT_EQ(f.text(), c.field);
        EXPECT_TRUE(f.guard_intact());
    }
    EXPECT_EQ(svc::whole_to_text(5, nullptr, 10), 0);
    // With no room at all the guard starts at the first byte, so writing even one character would
    // be noticed.
    Field empty("");
    EXPECT_EQ(svc::whole_to_text(5, empty.data(), 0), 0);
    EXPECT_TRUE(empty.guard_intact());
}

TEST(SvcText, IntegerAsTextWritesOnlyItsDigits)
{
    struct Case {
        int32_t value;
        std::string digits;
    };
    for (const Case& c : {Case{0, "0"}, Case{200, "200"}, Case{-123, "-123"},
                          Case{-2147483647 - 1, "-2147483648"}}) {
        SCOPED_TRACE(c.value);
        // The call takes no length, so the buffer must hold the longest result, 11 characters. The
        // dots left behind the digits show that neither padding nor a NUL is written.
        std::string field(20, '.');
        EXPECT_EQ(svc::int_to_text(c.value, field.data()), static_cast<int>(c.digits.size()));
        EXPECT_EQ(field, c.digits + std::string(20 - c.digits.size(), '.'));
    }
}

TEST(SvcText, ReadRealsTable)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t wanted;
        int read;
        std::vector<float> values;  // 9 marks a value left unwritten
    };
    // Reading ends at the first piece that yields no number: "1e40 2" gives no values, not the 2
    // behind it. Letters attached to a number, as in "150mm", are passed over instead.
    const Case cases[] = {
        {"blanks and commas", "12.5, 3   7", 3, 3, {12.5f, 3, 7}},
        {"fewer than wanted", "  5  ", 3, 1, {5, 9, 9}},
        {"more than wanted", "1 2 3 4", 2, 2, {1, 2}},
        {"stops at a word", "1 x 2", 3, 1, {1, 9, 9}},
        {"a unit after the number", "150mm 2", 2, 2, {150, 2}},
        {"signs and exponents", "-2.5e1 +4", 2, 2, {-25, 4}},
        {"empty", "", 2, 0, {9, 9}},
        {"stops at a NUL", std::string("1 2\0 3", 6), 3, 2, {1, 2, 9}},
        {"too large for a real", "1e40 2", 2, 0, {9, 9}},
        {"not a finite number", "nan 2", 2, 0, {9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> v(c.wanted, 9.0f);
        EXPECT_EQ(svc::read_reals(svc::text_view(c.text.data(), static_cast<int>(c.text.size())), v), c.read);
        EXPECT_EQ(v, c.values);
    }
}

TEST(SvcText, ReadIntsTable)
{
    struct Case {
        const char* name;
        std::string text;
        int read;
        std::vector<int32_t> values;
    };
    // Fractions are cut towards zero, so -3.9 becomes -3 and not -4. A value beyond 32 bits ends
    // the reading.
    const Case cases[] = {
        {"one piece of a bar text", "12", 1, {12, -9}},
        {"two", "4 20", 2, {4, 20}},
        {"fraction dropped", "12.7,-3.9", 2, {12, -3}},
        {"out of range", "99999999999 1", 0, {-9, -9}},
        {"no number", "@150", 0, {-9, -9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> v(2, -9);
        EXPECT_EQ(svc::read_ints(c.text, v), c.read);
        EXPECT_EQ(v, c.values);
    }
}

// The operations, through the host object.
TEST(SvcTextOps, OperationsBoundTheirTexts)
{
    PlotHost host;
    Field f("B12@150     ");
    EXPECT_EQ(host.LENTRIM(f.data(), f.len), 7);
    EXPECT_EQ(host.TEXTLEN(f.data(), f.len), 7);

    Field sq(" 2 . 00 ");
    host.SQUEEZE(sq.data(), sq.len);
    EXPECT_EQ(sq.text(), "2.00    ");
    EXPECT_EQ(host.LENTRIM(sq.data(), sq.len), 4);

    // Room for the longest 32-bit number, 11 characters with its sign, since INT2STR is given no
    // length.
    std::string digits(11, ' ');
    int32_t n = 0;
    host.INT2STR(-45, digits.data(), n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(digits.substr(0, 3), "-45");

    Field r(std::string(10, '?'));
    host.REAL2STR(50, r.data(), r.len, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(r.text(), "50        ");

    // Two numbers for three places, so the last keeps its 9. The later call with a count of -1
    // only has to return.
    float values[3] = {9, 9, 9};
    const std::string line = "1 2.5";
    host.READREALS(line.data(), static_cast<int>(line.size()), values, 3);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2.5f);
    EXPECT_EQ(values[2], 9);
    host.READREALS(line.data(), static_cast<int>(line.size()), values, -1);

    int32_t ints[2] = {-1, -1};
    const std::string piece = "20";
    host.READINTS(piece.data(), 2, ints, 1);
    EXPECT_EQ(ints[0], 20);
    EXPECT_EQ(ints[1], -1);
}

}  // namespace
