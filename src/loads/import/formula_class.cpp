#include "loads/import/formula_class.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "host/ph.h"
#include "loads/forcallc_loads.h"

namespace {

// The module's formula field, which ITYPELOAD fills for each question.
std::array<char, 256> formula_field{};

struct Keyword {
    std::string_view word;
    int32_t answer;
};

bool Holds(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

bool HoldsAny(std::string_view text, std::initializer_list<std::string_view> words)
{
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return Holds(text, w); });
}

// The answer of the first keyword the text holds, 0 when it holds none.
template <std::size_t N>
int32_t FirstFound(std::string_view text, const std::array<Keyword, N>& keywords)
{
    for (const Keyword& k : keywords)
        if (Holds(text, k.word)) return k.answer;
    return 0;
}

// "LOBIS" comes before "RV", and the additional and masonry words before the
// programs, so that a text naming two sources takes the first of them.
constexpr std::array<Keyword, 7> kSources{{
    {"附加", 1}, {"砖混", 3}, {"HOV", 4}, {"YK", 5}, {"DUNRA", 6}, {"LOBIS", 8}, {"RV", 2},
}};

constexpr std::array<Keyword, 3> kKinds{{
    {"标准组合", kKindStandard}, {"永久组合", kKindQuasi}, {"基本组合", kKindBasic},
}};

int32_t DeadAndLiveOnly(std::string_view text)
{
    const bool dead_live = Holds(text, "活") && Holds(text, "恒") && !HoldsAny(text, {"风", "吊", "地"});
    if (!dead_live) return 0;
    if (Holds(text, "标准组合")) return 3;
    return Holds(text, "基本组合") ? 2 : 0;
}

}  // namespace

int32_t ITRANSLATECOMFORMULA(const char* FML, int FML_len, const int32_t& IQ)
{
    const int32_t trimmed = FML != nullptr && FML_len > 0 ? std::clamp(PH_LENTRIM(FML, FML_len), 0, FML_len) : 0;
    const std::string_view text(FML, static_cast<std::size_t>(trimmed));
    switch (IQ) {
    case kAskSource: return FirstFound(text, kSources);
    case kAskKind: return FirstFound(text, kKinds);
    case kAskSeismic: return Holds(text, "地") ? 1 : 0;
    case kAskDeadLive: return DeadAndLiveOnly(text);
    default: return 0;
    }
}

int32_t ITYPELOAD(const int32_t& NSEL, const int32_t& IQ)
{
    GETSELECTEDCOMFORMULA(NSEL, formula_field.data(), static_cast<int>(formula_field.size()));
    return ITRANSLATECOMFORMULA(formula_field.data(), static_cast<int>(formula_field.size()), IQ);
}
