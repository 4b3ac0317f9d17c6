/*
 * Checks the two bar texts of a pile cap, x and y, against the forms its shape allows, and refuses
 * the first that does not fit. check_bar_forms() gets the kind of cap from bar_kind() and runs
 * that kind's matchers, each of which must consume its text to the last character. For a
 * triangular cap x is matched first, because its bar count is needed to test the span in y. A
 * refusal goes through refuse(), which does not return, so the code after it can rely on a matched
 * text.
 */
#include "kfmain/bar_forms.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "kfmain/shown_text.h"

namespace kfproject {
namespace {

// These bytes are 130 and 131 in decimal, the codes kTriangleCount shows as %%130 and %%131;
// band_count() takes them in place of A and B.
constexpr char kGrade1Glyph = '\x82';
constexpr char kGrade2Glyph = '\x83';
constexpr float kSameLength = 0.1f;   // mm, as the set-up compares sides and pile distances

const char* const kSpacedForm =
    "the spacing form: a grade letter A to D, the diameter (1 to 99 mm), \"@\" or \"-\" and the spacing "
    "(10 to 990 mm in steps of 10), as B12@150";
const char* const kTriangleCount =
    "for a triangular cap the bars of each band: their count (2 to 99), the grade A or B (or %%130, %%131) "
    "and the diameter (1 to 49 mm), as 6B18";
const char* const kTriangleSpan =
    "for a triangular cap the span of a band from its first bar to its last, in mm: the count less one "
    "times a spacing of 10 to 990 in steps of 10, as 750 for 6 bars at 150";
const char* const kHexagonBand =
    "for a hexagonal cap on three piles the bars of each band and the first bar's distance from its side "
    "in thousandths (1 to 99 bars, 1 to 999 mm), as 4.075 for 4 bars, the first 75 from the side";

enum class BarKind { Spaced, Triangle, HexagonOnThreePiles };

// Reads a run of 1 to `most` digits at `at`.
std::optional<int> digits(std::string_view text, std::size_t& at, std::size_t most)
{
    const std::size_t from = at;
    int value = 0;
    // The limit also keeps value small: callers ask for at most 5 digits. A further digit stays
    // unread at `at`, so "B100@150" fails where the separator is expected.
    while (at < text.size() && at - from < most && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + (text[at++] - '0');
    if (at == from) return std::nullopt;
    return value;
}

// An empty optional fails, so callers may dereference v once this has returned true.
bool within(std::optional<int> v, int low, int high) { return v && *v >= low && *v <= high; }

float distance(const KfCapPile& a, const KfCapPile& b) { return std::hypot(a.u - b.u, a.v - b.v); }

// A hexagon the set-up takes as a triangle with cut corners: its sides
// alternate two lengths and its first three piles form an equilateral
// triangle.
bool hexagon_as_triangle(const KfCapType& cap)
{
    if (cap.shape != 6 || cap.pile_count < 3) return false;
    std::array<float, 6> s{};
    for (std::size_t k = 0; k < s.size(); ++k) {
        const std::size_t next = (k + 1) % s.size();
        s[k] = std::hypot(cap.corner_x[0][next] - cap.corner_x[0][k], cap.corner_y[0][next] - cap.corner_y[0][k]);
    }
    const float d1 = distance(cap.piles[0], cap.piles[1]);
    const float d2 = distance(cap.piles[1], cap.piles[2]);
    const float d3 = distance(cap.piles[2], cap.piles[0]);
    // The two differences are summed before the comparison, so 0.06 + 0.06 mm already exceeds the
    // limit of 0.1.
    return std::fabs(d1 - d2) + std::fabs(d2 - d3) <= kSameLength &&
           std::fabs(s[0] - s[2]) + std::fabs(s[2] - s[4]) <= kSameLength &&
           std::fabs(s[1] - s[3]) + std::fabs(s[3] - s[5]) <= kSameLength;
}

BarKind bar_kind(const KfCapType& cap)
{
    // The triangle test comes first, because a cut-corner hexagon on three piles would also meet
    // the next test. hexagon_as_triangle() does not take shape -6, which with three piles goes to
    // the hexagon form.
    if (std::abs(cap.shape) == 3 || hexagon_as_triangle(cap)) return BarKind::Triangle;
    if (std::abs(cap.shape) == 6 && cap.pile_count == 3) return BarKind::HexagonOnThreePiles;
    return BarKind::Spaced;
}

// B12@150, A8-200: the grade letter, the diameter, the separator, the spacing.
bool spaced(std::string_view t)
{
    if (t.empty() || t[0] < 'A' || t[0] > 'D') return false;
    std::size_t at = 1;
    if (!within(digits(t, at, 2), 1, 99)) return false;
    if (at >= t.size() || (t[at] != '@' && t[at] != '-')) return false;
    ++at;
    const std::optional<int> spacing = digits(t, at, 3);
    return at == t.size() && within(spacing, 10, 990) && *spacing % 10 == 0;
}

// 6B18: the count, a grade mark of grade 1 or 2, the diameter; the count of
// bars a band has, or none.
std::optional<int> band_count(std::string_view t)
{
    std::size_t at = 0;
    const std::optional<int> count = digits(t, at, 2);
    // A count of at least 2 keeps the divisor count - 1 in band_span() above zero.
    if (!within(count, 2, 99) || at >= t.size()) return std::nullopt;
    const char grade = t[at++];
    if (grade != 'A' && grade != 'B' && grade != kGrade1Glyph && grade != kGrade2Glyph) return std::nullopt;
    if (!within(digits(t, at, 2), 1, 49) || at != t.size()) return std::nullopt;
    return count;
}

// 750 for `count` bars: a whole span of count - 1 spacings in steps of 10.
bool band_span(std::string_view t, int count)
{
    std::size_t at = 0;
    const std::optional<int> span = digits(t, at, 5);
    // For 6 bars, 750 divides by 5 into 150 and passes; 760 gives 152, which is not a multiple of
    // 10.
    if (!span || at != t.size() || *span % (count - 1) != 0) return false;
    const int spacing = *span / (count - 1);
    return spacing >= 10 && spacing <= 990 && spacing % 10 == 0;
}

// 4.075: the bars of a band, the first bar's distance in thousandths.
bool band_code(std::string_view t)
{
    std::size_t at = 0;
    if (!within(digits(t, at, 2), 1, 99) || at >= t.size() || t[at++] != '.') return false;
    const std::size_t from = at;
    const std::optional<int> fraction = digits(t, at, 3);
    if (!fraction || at != t.size()) return false;
    int thousandths = *fraction;
    // Leading zeros are lost in the number, so the count of digits read gives the scale: ".075" is
    // 75 over three digits and stays 75, ".75" is scaled to 750, and ".0" gives 0 and is refused.
    for (std::size_t k = at - from; k < 3; ++k) thousandths *= 10;
    return thousandths >= 1;
}

[[noreturn]] void refuse(const Node& node, const char* forms)
{
    node.fail(quoted_excerpt(node.text()) + " is not a bar text this cap's details can draw: it takes " + forms);
}

} // namespace

void check_bar_forms(const KfCapType& cap, const Node& x, const std::string& x_text, const Node& y,
                     const std::string& y_text)
{
    switch (bar_kind(cap)) {
    case BarKind::Triangle: {
        const std::optional<int> count = band_count(x_text);
        if (!count) refuse(x, kTriangleCount);
        if (!band_span(y_text, *count)) refuse(y, kTriangleSpan);
        return;
    }
    case BarKind::HexagonOnThreePiles:
        if (!spaced(x_text)) refuse(x, kSpacedForm);
        if (!band_code(y_text)) refuse(y, kHexagonBand);
        return;
    case BarKind::Spaced:
        if (!spaced(x_text)) refuse(x, kSpacedForm);
        if (!spaced(y_text)) refuse(y, kSpacedForm);
        return;
    }
}

} // namespace kfproject
