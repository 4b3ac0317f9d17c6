/*
 * Turns load codes, sources and cases into text, and case names back into numbers, by searching
 * constant tables. The lookups return views of string literals, which need no copy to outlive the
 * call, and give an empty view for a number without an entry. CaseOfName searches through
 * CaseName, so both directions share one table, and PutCodeNames takes its texts from
 * LOADCODENAME.
 */
#include "loads/load_code.h"

#include <array>

#include "rt/text_field.h"

namespace {

struct SourceWordEntry {
    int32_t source;
    std::string_view word;
};

// Source 7 has no entry, so the number is searched for and cannot serve as an index.
constexpr std::array<SourceWordEntry, 7> kSources{{
    {1, "附加"}, {2, "RV"}, {3, "砖混"}, {4, "HOV"}, {5, "YK"}, {6, "DUNRA"}, {8, "LOBIS"},
}};

// The position is the case minus 1, so the order matters: 吊1 at index 7 is case 8.
constexpr std::array<std::string_view, kMaxLoadCase> kCaseNames{
    "恒", "活", "风x", "风y", "地x", "地y", "竖地", "吊1", "吊2", "吊3", "吊4",
};

// The display names of the 38 named codes.
struct CodeName {
    int32_t code;
    std::string_view name;
};

constexpr std::array<CodeName, 38> kCodeNames{{
    {101, "  附加恒标准荷载"},     {102, "  附加活标准荷载"},
    {201, "  RV恒标准荷载"},       {202, "  RV活标准荷载"},
    {301, "  砖混恒标准荷载"},     {302, "  砖混活标准荷载"},
    {401, "  HOV恒标准荷载"},      {402, "  HOV活标准荷载"},
    {403, "  HOV风X标准荷载"},     {404, "  HOV风Y标准荷载"},
    {405, "  HOV地X标准荷载"},     {406, "  HOV地Y标准荷载"},
    {407, "  HOV竖向地震标准荷载"},
    {501, "  YK恒标准荷载"},       {502, "  YK活标准荷载"},
    {503, "  YK左风标准荷载"},     {504, "  YK右风标准荷载"},
    {505, "  YK左地标准荷载"},     {506, "  YK右地标准荷载"},
    {507, "  YK竖向地震标准荷载"},
    {508, "  YK吊车标准荷载1"},    {509, "  YK吊车标准荷载2"},
    {510, "  YK吊车标准荷载3"},    {511, "  YK吊车标准荷载4"},
    {601, "  DUNRA恒标准荷载"},    {602, "  DUNRA活标准荷载"},
    {603, "  DUNRA风X标准荷载"},   {604, "  DUNRA风Y标准荷载"},
    {605, "  DUNRA地X标准荷载"},   {606, "  DUNRA地Y标准荷载"},
    {607, "  DUNRA竖向地震标准荷载"},
    {801, "  LOBIS恒标准荷载"},    {802, "  LOBIS活标准荷载"},
    {803, "  LOBIS风X标准荷载"},   {804, "  LOBIS风Y标准荷载"},
    {805, "  LOBIS地X标准荷载"},   {806, "  LOBIS地Y标准荷载"},
    {807, "  LOBIS竖向地震标准荷载"},
}};

}  // namespace

std::string_view LOADCODENAME(int32_t code)
{
    for (const CodeName& entry : kCodeNames)
        if (entry.code == code) return entry.name;
    return {};
}

std::string_view SourceWord(int32_t source)
{
    for (const SourceWordEntry& entry : kSources)
        if (entry.source == source) return entry.word;
    return {};
}

std::string_view CaseName(int32_t lcase)
{
    // The range test comes before the cast, since case 0 would give index -1 and wrap to a huge
    // std::size_t.
    return lcase >= 1 && lcase <= kMaxLoadCase ? kCaseNames[static_cast<std::size_t>(lcase - 1)] : std::string_view{};
}

int32_t CaseOfName(std::string_view name)
{
    for (int32_t lcase = 1; lcase <= kMaxLoadCase; ++lcase)
        if (CaseName(lcase) == name) return lcase;
    return 0;
}

// No capacity is passed: the caller's arrays must have room for codes_in.size() codes and as many
// name fields.
void PutCodeNames(const std::vector<int32_t>& codes_in, int32_t& count, int32_t* codes, char* names, int NAMES_len)
{
    const std::size_t field = NAMES_len > 0 ? static_cast<std::size_t>(NAMES_len) : 0;
    count = 0;
    for (const int32_t code : codes_in) {
        codes[count] = code;
        // Name k starts at byte k x field, so with NAMES_len 32 the third name starts at byte 64.
        rt::put_text_nul(names + static_cast<std::size_t>(count) * field, field, LOADCODENAME(code));
        ++count;
    }
}
