/*
 * Checks the helpers for fixed-length character fields, whose text ends at a NUL or, without one,
 * at the end of the field. The reading tests measure and extract such text. The writing tests
 * cover three ways to fill a field, which differ in whether they trim the text, end it with a NUL
 * and overwrite the rest of the field. The last test covers comparison without regard to trailing
 * blanks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "rt/text_field.h"

namespace {

// A field on the heap of exactly LEN bytes, so that a read past its end is
// caught by the address sanitizer.
std::unique_ptr<char[]> field_of(const std::string& bytes)
{
    // A length of zero still gives a non-null pointer, though one with no byte that may be read;
    // the empty row relies on this.
    auto f = std::make_unique<char[]>(bytes.size());
    std::memcpy(f.get(), bytes.data(), bytes.size());
    return f;
}

// The bytes are a std::string so that they can hold a NUL; such rows pass the count, since a plain
// literal would be cut there. The length still includes trailing blanks and the text does not: "A
// B \0 " has length 4 and text "A B".
struct LengthCase {
    std::string bytes;
    std::size_t length;    // text_length
    const char* text;      // field_text
};

class FieldReading : public ::testing::TestWithParam<LengthCase> {};

TEST_P(FieldReading, StopsAtTheNulOrTheFieldEnd)
{
    const LengthCase& c = GetParam();
    const auto f = field_of(c.bytes);
    EXPECT_EQ(rt::text_length(f.get(), c.bytes.size()), c.length);
    EXPECT_EQ(rt::field_text(f.get(), c.bytes.size()), c.text);
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldReading,
                         ::testing::Values(LengthCase{"ABCD", 4, "ABCD"}, LengthCase{"AB  ", 4, "AB"},
                                           LengthCase{std::string("AB\0xy", 5), 2, "AB"},
                                           LengthCase{std::string("\0AB", 3), 0, ""}, LengthCase{"    ", 4, ""},
                                           LengthCase{std::string("A B \0 ", 6), 4, "A B"},
                                           LengthCase{"", 0, ""}));

TEST(FieldWriting, PadsWithBlanksOrCuts)
{
    char f[6];
    // No length is passed, so it has to come from the array type; a plain pointer would not carry
    // it.
    rt::set_field(f, "AB");
    EXPECT_EQ(std::string(f, 6), "AB    ");
    rt::set_field(f, "ABCDEFGH");
    EXPECT_EQ(std::string(f, 6), "ABCDEF");

    // Copying between fields of different lengths.
    char longer[10];
    // The field is full and has no NUL, so its size must be given; taken as a C string it would be
    // read past its end.
    rt::set_field(longer, std::string_view(f, sizeof f));
    EXPECT_EQ(std::string(longer, 10), "ABCDEF    ");
    char shorter[3];
    rt::set_field(shorter, std::string_view(longer, sizeof longer));
    EXPECT_EQ(std::string(shorter, 3), "ABC");
}

struct NulCase {
    std::size_t len;
    const char* text;
    std::string field;
};

class FieldWithNul : public ::testing::TestWithParam<NulCase> {};

TEST_P(FieldWithNul, TrimsTerminatesAndPads)
{
    const NulCase& c = GetParam();
    // The filler makes untouched bytes visible: set_field_nul must overwrite the whole field, so
    // no '#' may be left.
    std::string f(c.len, '#');
    rt::set_field_nul(f.data(), f.size(), c.text);
    EXPECT_EQ(f, c.field);
}

// One byte is kept for the NUL, so four bytes hold only "ABC" of "ABCD" and a single byte holds
// just the NUL. A field of length zero gets nothing at all.
INSTANTIATE_TEST_SUITE_P(Fields, FieldWithNul,
                         ::testing::Values(NulCase{6, "AB  ", std::string("AB\0   ", 6)},
                                           NulCase{4, "ABCD", std::string("ABC\0", 4)},
                                           NulCase{4, "", std::string("\0   ", 4)},
                                           NulCase{1, "AB", std::string("\0", 1)}, NulCase{0, "AB", ""}));

TEST(FieldPut, KeepsTheTextsBlanksAndTheRestOfTheField)
{
    const struct {
        std::size_t len;
        const char* text;
        std::string field;
    } cases[] = {
        {6, "AB  ", std::string("AB  \0#", 6)},
        {4, "ABCD", std::string("ABC\0", 4)},
        {3, "", std::string("\0##", 3)},
        {0, "AB", ""},
    };
    for (const auto& c : cases) {
        // Here a surviving '#' is expected: "AB  " in six bytes takes four for the text with its
        // blanks and one for the NUL, and the sixth stays as it was.
        std::string f(c.len, '#');
        rt::put_text_nul(f.data(), f.size(), c.text);
        EXPECT_EQ(f, c.field) << c.text;
    }
}

TEST(TextCompare, IgnoresTrailingBlanksOnly)
{
    EXPECT_TRUE(rt::same_text("KF", "KF     "));
    EXPECT_TRUE(rt::same_text("", "   "));
    EXPECT_FALSE(rt::same_text("KF", "kf"));
    EXPECT_FALSE(rt::same_text(" KF", "KF"));
    EXPECT_EQ(rt::trim_trailing("  a b  "), "  a b");
}

}  // namespace
