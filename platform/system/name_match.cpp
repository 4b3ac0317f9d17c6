#include "system/name_match.h"

#include <string>

namespace sys {

namespace {

// The length of the character at I of NAME: two bytes for a GBK lead byte
// with a byte after it, else one.
std::size_t char_length(std::string_view name, std::size_t i)
{
    return static_cast<unsigned char>(name[i]) >= 0x81 && i + 1 < name.size() ? 2 : 1;
}

char to_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char to_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// NAME split into characters, ASCII letters folded to lower case.
std::vector<std::string> folded_chars(std::string_view name)
{
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t n = char_length(name, i);
        chars.emplace_back(n == 2 ? std::string(name.substr(i, 2)) : std::string(1, to_lower(name[i])));
        i += n;
    }
    return chars;
}

}  // namespace

// Character by character, without building the split names: this runs for
// every entry of a folder looked through.
bool equal_nocase(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    while (i < a.size() && i < b.size()) {
        const std::size_t n = char_length(a, i);
        if (char_length(b, i) != n) return false;
        if (n == 2 ? a.substr(i, 2) != b.substr(i, 2) : to_lower(a[i]) != to_lower(b[i])) return false;
        i += n;
    }
    return i == a.size() && i == b.size();
}

std::string upper_case(std::string_view name)
{
    std::string upper(name);
    for (std::size_t i = 0; i < upper.size(); i += char_length(upper, i)) {
        if (char_length(upper, i) == 1) upper[i] = to_upper(upper[i]);
    }
    return upper;
}

bool wildcard_match_nocase(std::string_view pattern, std::string_view name)
{
    const std::vector<std::string> p = folded_chars(pattern);
    const std::vector<std::string> n = folded_chars(name);
    // Greedy match with one back-tracking point: the last star seen.
    std::size_t pi = 0, ni = 0, star = std::string::npos, star_ni = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == "?" || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == "*") {
            star = pi++;
            star_ni = ni;
        } else if (star != std::string::npos) {
            pi = star + 1;
            ni = ++star_ni;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == "*") ++pi;
    return pi == p.size();
}

}  // namespace sys
