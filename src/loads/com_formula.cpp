/*
 * Takes load-combination formulas apart, working on GBK text. ParseFormula finds the source word,
 * drops the text up to the colon, multiplies out a bracket and then cuts terms from the front of a
 * shrinking view, giving a signed factor and a load case for each. The kind flags and the brief
 * form are worked out from the text separately, without parsing terms. Nothing is kept between
 * calls.
 */
#include "loads/com_formula.h"

#include <array>
#include <charconv>

#include "loads/load_code.h"

namespace {

// The byte length of the GBK character at POS: two for a lead byte with a
// byte after it, else one.
std::size_t CharLength(std::string_view s, std::size_t pos)
{
    const auto c = static_cast<unsigned char>(s[pos]);
    // A lead byte at the very end counts as one, so a walk by these lengths cannot step past the
    // text.
    return c >= 0x81 && c <= 0xFE && pos + 1 < s.size() ? 2 : 1;
}

// Position of the first character of S that is one of WANTED, npos when none;
// the text is walked character by character so that a trail byte never counts.
std::size_t FindChar(std::string_view s, std::initializer_list<std::string_view> wanted)
{
    for (std::size_t pos = 0; pos < s.size(); pos += CharLength(s, pos))
        for (const std::string_view w : wanted)
            if (s.substr(pos, w.size()) == w) return pos;
    return std::string_view::npos;
}

bool Contains(std::string_view s, std::string_view word) { return s.find(word) != std::string_view::npos; }

std::size_t Digits(std::string_view s, std::size_t pos)
{
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos;
    return pos;
}

// The value of the longest leading part of S that forms a decimal number
// (optional sign, digits, decimal point, exponent); 0 when there is none.
float LeadingNumber(std::string_view s)
{
    std::size_t pos = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) pos = 1;
    const std::size_t start = pos;
    std::size_t end = Digits(s, pos);
    bool digits = end > start;
    if (end < s.size() && s[end] == '.') {
        const std::size_t frac = Digits(s, end + 1);
        // Digits on either side of the point are enough: both "5." and ".5" are numbers.
        digits = digits || frac > end + 1;
        end = frac;
    }
    if (!digits) return 0.0f;
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        std::size_t exp = end + 1;
        if (exp < s.size() && (s[exp] == '+' || s[exp] == '-')) ++exp;
        const std::size_t exp_end = Digits(s, exp);
        // An exponent without digits is left out, so "2e+" reads as 2.
        if (exp_end > exp) end = exp_end;
    }
    // from_chars takes no sign and wants a digit first.
    const std::string number = (s[start] == '.' ? "0" : "") + std::string(s.substr(start, end - start));
    float value = 0.0f;
    // A number outside the range of float also gives 0.
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc{}) return 0.0f;
    return negative ? -value : value;
}

// The factor in front of the first "*" of R, which is deleted with it; 0 and
// nothing deleted when R has no "*".
float TakeFactor(std::string_view& r)
{
    // "1.35*X" gives 1.35 and leaves "X". A "*" with no number before it gives 0 but is still
    // removed.
    const std::size_t star = r.find('*');
    if (star == std::string_view::npos) return 0.0f;
    const float value = LeadingNumber(r.substr(0, star));
    r.remove_prefix(star + 1);
    return value;
}

}  // namespace

int32_t FormulaSource(std::string_view text)
{
    constexpr std::array<int32_t, 7> kOrder{4, 5, 6, 8, 2, 1, 3};
    // The first match in kOrder wins, so the order decides when a text holds several source words.
    for (const int32_t source : kOrder)
        if (Contains(text, SourceWord(source))) return source;
    return 0;
}

unsigned GetFormulaKinds(std::string_view text)
{
    // Tested first and returned alone, whatever other words the text has.
    if (Contains(text, "附加")) return kKindAdditional;
    // Without the dead-load word the other kinds are not looked for.
    if (!Contains(text, "恒")) return 0;
    unsigned kinds = kKindDead;
    if (Contains(text, "活")) kinds |= kKindLive;
    if (Contains(text, "风")) kinds |= kKindWind;
    if (Contains(text, "吊")) kinds |= kKindCrane;
    if (Contains(text, "地")) kinds |= kKindSeismic;
    return kinds;
}

std::string ExpandBracket(std::string_view expr)
{
    const std::size_t open = expr.find('(');
    if (open == std::string_view::npos) return std::string(expr);
    // Everything before the bracket becomes the factor, so the bracket belongs to the first term.
    // "1.2*(D+0.5*L)+1.4*W" becomes "1.2*D+1.2*0.5*L+1.4*W".
    const std::string f(expr.substr(0, open));
    const std::string_view inner = expr.substr(open + 1);
    // Without a closing bracket the rest of the text counts as its content.
    const std::size_t close = inner.find(')');
    const std::string_view b = inner.substr(0, close);
    const std::string_view r = close == std::string_view::npos ? std::string_view{} : inner.substr(close + 1);
    const std::size_t plus = b.find('+');
    if (plus == std::string_view::npos) return f + std::string(b) + std::string(r);
    const std::string b1(b.substr(0, plus + 1));
    std::string b2 = f + std::string(b.substr(plus + 1));
    const std::size_t plus2 = b2.find('+');
    // Gives the factor to a third term as well; the expansion covers up to three terms joined by
    // "+".
    if (plus2 != std::string::npos) b2.insert(plus2 + 1, f);
    return f + b1 + b2 + std::string(r);
}

int32_t CountTerms(std::string_view expr)
{
    // One more than the number of signs, so a leading sign counts as well. Bytes can be compared
    // singly because a GBK trail byte is 0x40 or higher, above "+", "-" and "*".
    int32_t n = 1;
    for (const char c : expr)
        if (c == '+' || c == '-') ++n;
    return n;
}

int32_t CountFactors(std::string_view text)
{
    int32_t n = 0;
    for (const char c : text)
        if (c == '*') ++n;
    return n;
}

std::string GetBriefFormula(std::string_view text)
{
    std::string s(text);
    const std::size_t kind = FindChar(s, {"组", "合"});
    if (kind != std::string::npos) {
        std::size_t end = kind;
        // Removes the character found and the one after it, or just the one when the text ends
        // there.
        for (int k = 0; k < 2 && end < s.size(); ++k) end += CharLength(s, end);
        s.erase(kind, end - kind);
    }
    // Each pass removes one "*" and the four bytes before it, which fits factors written like
    // 1.35: "1.35*X+0.98*Y" becomes "X+0.98*Y", then "X+Y".
    for (int32_t n = CountFactors(s); n > 0; --n) {
        const std::size_t star = s.find('*');
        // A "*" closer than four bytes to the start would make the subtraction wrap around.
        const std::size_t start = star >= 4 ? star - 4 : 0;
        s.erase(start, star + 1 - start);
    }
    return s;
}

ParsedFormula ParseFormula(std::string_view text)
{
    ParsedFormula parsed;
    parsed.source = FormulaSource(text);
    if (parsed.source == 0) return parsed;
    const std::size_t colon = text.find(':');
    std::string expr(colon == std::string_view::npos ? text : text.substr(colon + 1));
    // Done before the terms are cut, as the loop below does not know brackets.
    if (expr.find('(') != std::string::npos) expr = ExpandBracket(expr);
    const int32_t n = CountTerms(expr);
    std::string_view r = expr;
    for (int32_t t = 0; t < n && !r.empty(); ++t) {
        float sign = 1.0f;
        // The name before it ended at "+" or "-", so from the second term on the view starts with
        // that sign.
        if (t > 0) {
            if (r[0] == '-') sign = -1.0f;
            r.remove_prefix(1);
        }
        const float c1 = TakeFactor(r);
        // A byte below 0xA0 means that another number follows, since the Chinese characters of
        // GB2312 start at 0xA1 or above. "1.2*0.5*活" thus gives 1.2 and 0.5, a factor of 0.6.
        const bool second = !r.empty() && static_cast<unsigned char>(r[0]) < 0xA0;
        const float c2 = second ? TakeFactor(r) : 1.0f;
        const std::string_view name = r.substr(0, r.find_first_of("+-"));
        r.remove_prefix(name.size());
        const int32_t lcase = CaseOfName(name);
        // A term with an unknown name is still stored, with case 0; the flag tells the caller,
        // except for the additional source, where case 0 is accepted.
        if (lcase == 0 && parsed.source != kSourceAdditional) parsed.bad_name = true;
        parsed.terms.push_back({sign * c1 * c2, lcase});
    }
    return parsed;
}
