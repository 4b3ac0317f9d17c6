#include "system/name_match.h"

#include <string>

namespace sys {

namespace {

// NAME split into characters, ASCII letters folded to lower case.
std::vector<std::string> folded_chars(std::string_view name)
{
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte >= 0x81 && i + 1 < name.size()) {
            chars.emplace_back(name.substr(i, 2));
            i += 2;
            continue;
        }
        const char c = (byte >= 'A' && byte <= 'Z') ? static_cast<char>(byte - 'A' + 'a') : name[i];
        chars.emplace_back(1, c);
        ++i;
    }
    return chars;
}

}  // namespace

bool equal_nocase(std::string_view a, std::string_view b) { return folded_chars(a) == folded_chars(b); }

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
