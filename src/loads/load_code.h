// Load codes: a load code is source x 100 + case.  The sources are 1 the
// additional loads entered by the user, 2 RV, 3 masonry, 4 HOV, 5 YK, 6 DUNRA
// and 8 LOBIS; the cases 1 dead, 2 live, 3 and 4 wind in x and y, 5 and 6
// seismic action in x and y (for YK the left and right of each), 7 vertical
// seismic action, 8 to 11 cranes 1 to 4 (YK only).  The stores accept any
// integer as a code; only the codes of the known sources and their cases have
// display names.  All texts here are GBK.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

inline constexpr int32_t kSourceAdditional = 1;
inline constexpr int32_t kCaseDead = 1;
inline constexpr int32_t kCaseLive = 2;
inline constexpr int32_t kCodeAdditionalDead = 101;
inline constexpr int32_t kCodeAdditionalLive = 102;
inline constexpr int32_t kMaxLoadCase = 11;

// source x 100 + case, wrapping (never overflowing) for numbers outside any
// real code.
constexpr int32_t LoadCode(int32_t source, int32_t lcase)
{
    return static_cast<int32_t>(static_cast<uint32_t>(source) * 100u + static_cast<uint32_t>(lcase));
}
constexpr int32_t LoadSource(int32_t code) { return code / 100; }
constexpr int32_t LoadCase(int32_t code) { return code % 100; }

// Whether CODE is the code of that source and that case: code / 100 = source
// and code mod 100 = case.
constexpr bool CodeIs(int32_t code, int32_t source, int32_t lcase)
{
    return LoadSource(code) == source && LoadCase(code) == lcase;
}

// The display name of a load code ("  HOV恒标准荷载"), empty for a code without one.
std::string_view LOADCODENAME(int32_t code);

// The word that names a source in formula texts (附加, RV, 砖混, HOV, YK, DUNRA,
// LOBIS), empty for a source without one.
std::string_view SourceWord(int32_t source);

// The name that stands for a case in formula texts (恒, 活, 风x ... 吊4),
// empty outside 1 to 11.
std::string_view CaseName(int32_t lcase);

// The case that a load name of a formula stands for, 0 for a name outside the list.
int32_t CaseOfName(std::string_view name);

// count = the number of CODES; codes(k) and names(k), a text field of
// NAMES_len bytes each, receive each code and its display name with a NUL.
void PutCodeNames(const std::vector<int32_t>& codes_in, int32_t& count, int32_t* codes, char* names, int NAMES_len);
