/*
 * Measures, trims, compares and fills fixed-length byte fields; reading a field cuts at the first
 * NUL before trimming blanks, and the writers bound their copies by the field's length.
 */
#include "rt/text_field.h"

#include <algorithm>
#include <cstring>

namespace rt {

std::size_t text_length(const char* field, std::size_t len)
{
    // With length 0 the pointer never reaches memchr, so it may be null.
    const void* nul = len == 0 ? nullptr : std::memchr(field, '\0', len);
    return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : len;
}

std::string_view trim_trailing(std::string_view s)
{
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : s.substr(0, last + 1);
}

std::string_view field_text(const char* field, std::size_t len)
{
    return trim_trailing(std::string_view(field, text_length(field, len)));
}

void set_field(char* field, std::size_t len, std::string_view s)
{
    const std::size_t n = std::min(len, s.size());
    std::copy_n(s.data(), n, field);
    std::fill_n(field + n, len - n, ' ');
}

void set_field_nul(char* field, std::size_t len, std::string_view s)
{
    if (len == 0) return;
    // Trimming comes before the cut, so an inner blank can end up last: "AB CD" in 4 bytes is
    // stored as "AB " and the NUL.
    const std::string_view text = trim_trailing(s).substr(0, len - 1);
    std::copy_n(text.data(), text.size(), field);
    field[text.size()] = '\0';
    std::fill_n(field + text.size() + 1, len - text.size() - 1, ' ');
}

void put_text_nul(char* field, std::size_t len, std::string_view s)
{
    // Without this, LEN - 1 would wrap around to a huge count.
    if (len == 0) return;
    const std::size_t n = std::min(len - 1, s.size());
    std::copy_n(s.data(), n, field);
    field[n] = '\0';
}

bool same_text(std::string_view a, std::string_view b) { return trim_trailing(a) == trim_trailing(b); }

}  // namespace rt
