/*
 * Finds a named pair of factors by a linear search of the table and scales it; LENTRIM strips the
 * trailing padding from both names before they are compared.
 */
#include "detail/annotation/name_factor.h"

#include <algorithm>
#include <string_view>

#include "rt/text_field.h"
#include "shared/cdrawstate.h"

namespace {
constexpr int kComparedName = 80;

std::string_view trimmed(const char* text, int len)
{
    return {text, static_cast<std::size_t>(LENTRIM(text, len))};
}
}  // namespace

int32_t LENTRIM(const char* TEXT, int TEXT_len)
{
    if (TEXT == nullptr || TEXT_len <= 0) return 0;
    // The bytes are compared unsigned: as signed char, those of a double-byte character can be
    // negative and would be trimmed.
    int32_t n = TEXT_len;
    while (n >= 1 && static_cast<unsigned char>(TEXT[n - 1]) <= static_cast<unsigned char>(' ')) --n;
    return n;
}

void NAME_FACT(const char* NAME, int NAME_len, float& FX, float& FY, const float& SCALE)
{
    const std::string_view name = trimmed(NAME, NAME_len);
    const int count = std::clamp(CDRAWSTATE.NFACT, 0, cdrawstate::kFactors);
    // Index 0 stays chosen when nothing matches, even with a count of 0.
    int taken = 0;
    for (int i = 0; i < count; ++i) {
        if (rt::same_text(name, trimmed(CDRAWSTATE.FACTNAME[i], kComparedName))) {
            taken = i;
            break;
        }
    }
    FX = CDRAWSTATE.FACTVAL[taken][0] * SCALE;
    FY = CDRAWSTATE.FACTVAL[taken][1] * SCALE;
}
