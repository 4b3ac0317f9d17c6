/*
 * Turns reinforcement labels into numbers. BARSPEC looks at the first character: a digit sends the
 * text to BARSPEC_N for a count, grade and diameter, anything else to BARSPEC_L for a grade,
 * diameter and spacing, and the parts are then packed into one float. Both parsers clear their
 * outputs first, so a label they cannot read leaves zeros. Text positions count from 1, which
 * frees 0 to mean not found.
 */
#include "detail/setup/barcode.h"

#include <algorithm>
#include <array>

#include "draw/text_length.h"
#include "host/ph.h"

namespace {

constexpr unsigned char kFirstGlyph = 0x82;  // grade 1 in the drawing font
constexpr unsigned char kLastGlyph = 0x85;   // grade 4

// Steel strengths in N/mm2 of grades 1 to 4.
constexpr std::array<float, 4> kStrength{210.0f, 300.0f, 360.0f, 360.0f};

// The byte is made unsigned because the glyph bytes lie above 127 and would be negative in a
// signed char, failing the range tests.
unsigned char byte_at(const char* text, int pos) { return static_cast<unsigned char>(text[pos - 1]); }

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

bool is_glyph(unsigned char c) { return c >= kFirstGlyph && c <= kLastGlyph; }

bool is_grade_mark(unsigned char c) { return (c >= 'A' && c <= 'D') || is_glyph(c); }

// The grade a character stands for: a glyph byte gives 1 to 4, any other
// character its code minus 64 (the letters A to D give 1 to 4).
int32_t grade_of(unsigned char c) { return is_glyph(c) ? c - (kFirstGlyph - 1) : c - 64; }

// First position from `from` to `len` whose byte passes `test`, 0 when none.
template <class Test>
int first_from(const char* text, int from, int len, Test test)
{
    for (int p = from; p <= len; ++p)
        if (test(byte_at(text, p))) return p;
    return 0;
}

// The integer that the host reads from positions first..last; 0 when it
// reads none.
int32_t read_int(const char* text, int first, int last)
{
    int32_t value = 0;
    if (last >= first) PH_READINTS(text + first - 1, last - first + 1, &value, 1);
    return value;
}

int32_t text_length(const char* text, int field)
{
    int32_t len = 0;
    GETCSTRLEN(text, field, len);
    return len;
}

}  // namespace

void BARSPEC_L(const char* TEXT, int TEXT_len, int32_t& GRADE, int32_t& DIAM, int32_t& SPACING)
{
    GRADE = DIAM = SPACING = 0;
    const int len = text_length(TEXT, TEXT_len);
    const int p1 = first_from(TEXT, 1, len, is_digit);
    if (p1 == 0) return;
    const int p2 = first_from(TEXT, p1, len, [](unsigned char c) { return c == '-' || c == '@'; });
    if (p2 == 0) return;
    const int p3 = first_from(TEXT, p2 + 1, len, is_digit);
    GRADE = grade_of(byte_at(TEXT, 1));
    DIAM = read_int(TEXT, p1, p2 - 1);
    // For "A8@200" the marks fall at 2, 3 and 4, giving grade 1, diameter 8 and spacing 200. With
    // no digit after the separator, the spacing stays 0 while grade and diameter are kept.
    SPACING = p3 == 0 ? 0 : read_int(TEXT, p3, len);
}

void BARSPEC_N(const char* TEXT, int TEXT_len, int32_t& COUNT, int32_t& GRADE, int32_t& DIAM)
{
    COUNT = GRADE = DIAM = 0;
    const int len = text_length(TEXT, TEXT_len);
    int pg = 0;
    // The search runs backwards, so the last grade mark in the text decides. "4B20" gives count 4,
    // grade 2 and diameter 20.
    for (int p = len; p >= 1 && pg == 0; --p)
        if (is_grade_mark(byte_at(TEXT, p))) pg = p;
    if (pg == 0) return;
    const int pd = first_from(TEXT, pg + 1, len, is_digit);
    if (pd == 0) return;
    // A label that starts with its grade mark has no count in front and stands for one bar.
    COUNT = pg == 1 ? 1 : read_int(TEXT, 1, pg - 1);
    GRADE = grade_of(byte_at(TEXT, pg));
    DIAM = read_int(TEXT, pd, len);
}

float BARSPEC(const char* TEXT, int TEXT_len)
{
    const int len = text_length(TEXT, TEXT_len);
    if (len == 0) return 0.0f;
    if (is_digit(byte_at(TEXT, 1))) {
        int32_t count = 0, grade = 0, diam = 0;
        BARSPEC_N(TEXT, TEXT_len, count, grade, diam);
        // Digits without a readable grade are taken as a plain number, so "12.5" returns 12.5.
        if (grade == 0) {
            float value = 0.0f;
            PH_READREALS(TEXT, len, &value, 1);
            return value;
        }
        const float code = static_cast<float>(count) + static_cast<float>(diam) / 100.0f;
        // The diameter goes into the hundredths and the sign marks grade 2: "4A20" gives 4.20 and
        // "4B20" gives -4.20. Other grades stay positive.
        return grade == 2 ? -code : code;
    }
    int32_t grade = 0, diam = 0, spacing = 0;
    BARSPEC_L(TEXT, TEXT_len, grade, diam, spacing);
    // "B8@200" packs to 2008.2. The lower limit of 1 on the grade means that a text without a
    // readable label returns 1000.
    return 1000.0f * static_cast<float>(std::max(grade, 1)) + static_cast<float>(diam) +
           static_cast<float>(spacing) / 1000.0f;
}

float FYRATIO(int32_t& I)
{
    // This also changes the caller's variable: a grade of zero or less becomes 1. A grade above 4
    // uses the last strength but is left as it was. Grade 2 gives 300 / 210, about 1.43.
    if (I <= 0) I = 1;
    const std::size_t grade = static_cast<std::size_t>(std::min<int32_t>(I, kStrength.size()));
    return kStrength[grade - 1] / kStrength[0];
}
