// Comparing file names without regard to ASCII letter case.  Names are GBK:
// a byte from 0x81 up starts a two-byte character, whose bytes are compared
// as they are (a trail byte may look like an ASCII letter).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// Whether A and B are the same name ignoring ASCII letter case.
bool equal_nocase(std::string_view a, std::string_view b);

// NAME with its ASCII letters in upper case: of all the names equal to NAME
// ignoring case, the first in byte order (an upper-case letter comes before
// every lower-case one).
std::string upper_case(std::string_view name);

// Whether NAME matches PATTERN, in which * stands for any run of characters
// and ? for any one character (a two-byte character counts as one).
bool wildcard_match_nocase(std::string_view pattern, std::string_view name);

// The entries of PATTERN's folder whose names match its last component
// (exactly but for letter case, or by wildcards), each as PATTERN's folder
// followed by the entry's name, in byte order.
std::vector<std::filesystem::path> matching_entries(const std::filesystem::path& pattern, bool wildcards);

}  // namespace sys
