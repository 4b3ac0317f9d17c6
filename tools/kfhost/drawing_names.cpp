/*
 * Builds drawing names without an extension: a prefix plus a number or a cleaned name, then a
 * suffix where a run would repeat one.
 */
#include "drawing_names.h"

#include <cstdio>

namespace kfhost {

std::string pile_drawing_name(int number)
{
    char text[32];
    std::snprintf(text, sizeof text, "pile-%02d", number);
    return text;
}

std::string cap_drawing_name(const std::string& name, int number) { return named_drawing("cap-", name, number); }

std::string named_drawing(const std::string& prefix, const std::string& name, int number)
{
    std::string safe;
    for (char c : name) {
        // Plain char may be signed, so the UTF-8 bytes from 0x80 up are recognised through the
        // unsigned value.
        const auto u = static_cast<unsigned char>(c);
        const bool kept = u >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          c == '-' || c == '_' || c == '.';
        safe += kept ? c : '_';
    }
    const std::size_t first = safe.find_first_not_of('.');
    // "..A b" becomes "A_b", while "..." leaves nothing and gives the number.
    safe = first == std::string::npos ? std::string() : safe.substr(first);
    return prefix + (safe.empty() ? std::to_string(number) : safe);
}

std::string DrawingNames::unique(const std::string& name)
{
    std::string candidate = name;
    // A third "cap-A" finds "cap-A-2" taken and becomes "cap-A-3".
    for (int k = 2; used_.contains(candidate); ++k) candidate = name + "-" + std::to_string(k);
    used_.insert(candidate);
    return candidate;
}

} // namespace kfhost
