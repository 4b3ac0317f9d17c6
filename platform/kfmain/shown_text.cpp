#include "kfmain/shown_text.h"

#include <cstdio>

namespace kfproject {

namespace {

constexpr std::size_t kExcerptBytes = 40;

bool continuation_byte(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the UTF-8 character that starts at text[i].
std::size_t char_length(std::string_view text, std::size_t i)
{
    std::size_t n = 1;
    while (i + n < text.size() && continuation_byte(static_cast<unsigned char>(text[i + n]))) ++n;
    return n;
}

// Appends the character `c` (one UTF-8 character), escaped when it is a
// control character (C0, DEL or C1), a quote or a backslash.
void append_shown(std::string_view c, std::string& out)
{
    const auto first = static_cast<unsigned char>(c[0]);
    const auto second = c.size() > 1 ? static_cast<unsigned char>(c[1]) : 0;
    char escaped[12];
    if (first == '"' || first == '\\') {
        out += '\\';
        out += c;
    } else if (first < 0x20 || first == 0x7F) {
        std::snprintf(escaped, sizeof escaped, "\\x%02X", first);
        out += escaped;
    } else if (first == 0xC2 && second >= 0x80 && second <= 0x9F) {   // U+0080 .. U+009F
        std::snprintf(escaped, sizeof escaped, "\\u%04X", second);
        out += escaped;
    } else {
        out += c;
    }
}

}  // namespace

std::string escaped_prefix(std::string_view text, std::size_t max_bytes)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t n = char_length(text, i);
        if (i + n > max_bytes) break;
        append_shown(text.substr(i, n), out);
        i += n;
    }
    if (i < text.size()) out += "...";
    return out;
}

std::string quoted_excerpt(std::string_view text)
{
    return "\"" + escaped_prefix(text, kExcerptBytes) + "\"";
}

} // namespace kfproject
