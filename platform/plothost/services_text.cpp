// Text services of the stand-in host (conventions in services.h).
#include "plothost/services.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace svc {

namespace {

bool is_separator(char c) { return c == ' ' || c == '\t' || c == ','; }

// A GBK lead byte: the first byte of a double-byte character.
bool is_lead_byte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Walks the pieces of a text between separators and hands the number at the
// start of each to `take`, until `take` refuses it, a piece holds no number
// or `wanted` numbers are taken.  Returns the count taken.
template <class Take>
int read_numbers(std::string_view text, std::size_t wanted, Take take)
{
    std::size_t taken = 0;
    std::size_t pos = 0;
    while (taken < wanted) {
        while (pos < text.size() && is_separator(text[pos])) ++pos;
        if (pos == text.size()) break;
        std::size_t end = pos;
        while (end < text.size() && !is_separator(text[end])) ++end;
        // strtod wants a terminated text: copy the piece.
        const std::string piece(text.substr(pos, end - pos));
        char* stop = nullptr;
        const double value = std::strtod(piece.c_str(), &stop);
        if (stop == piece.c_str() || !std::isfinite(value) || !take(taken, value)) break;
        ++taken;
        pos = end;
    }
    return static_cast<int>(taken);
}

}  // namespace

std::string_view text_view(const char* text, int len)
{
    if (text == nullptr || len <= 0) return {};
    const auto n = static_cast<std::size_t>(len);
    const void* nul = std::memchr(text, '\0', n);
    return {text, nul == nullptr ? n : static_cast<std::size_t>(static_cast<const char*>(nul) - text)};
}

int trimmed_length(const char* text, int len)
{
    const std::string_view t = text_view(text, len);
    const std::size_t last = t.find_last_not_of(' ');
    return last == std::string_view::npos ? 0 : static_cast<int>(last + 1);
}

int text_length(const char* text, int len)
{
    const int n = trimmed_length(text, len);
    int i = 0;
    while (i < n) {
        if (!is_lead_byte(static_cast<unsigned char>(text[i]))) {
            ++i;
        } else if (i + 1 < n) {
            i += 2;
        } else {
            return i;  // a lead byte whose second byte is missing
        }
    }
    return n;
}

void squeeze(char* text, int len)
{
    const std::string_view t = text_view(text, len);
    const auto end = std::remove(text, text + t.size(), ' ');
    std::fill(end, text + t.size(), ' ');
}

int int_to_text(int32_t value, char* text)
{
    if (text == nullptr) return 0;
    char digits[16];
    const auto res = std::to_chars(digits, digits + sizeof digits, value);
    const auto n = static_cast<int>(res.ptr - digits);
    std::memcpy(text, digits, static_cast<std::size_t>(n));
    return n;
}

int whole_to_text(int32_t value, char* text, int len)
{
    if (text == nullptr || len <= 0) return 0;
    char digits[16];
    const auto res = std::to_chars(digits, digits + sizeof digits, value);
    const auto n = static_cast<int>(res.ptr - digits);
    const auto field = static_cast<std::size_t>(len);
    if (n > len) {
        std::memset(text, '*', field);
        return len;
    }
    std::memcpy(text, digits, static_cast<std::size_t>(n));
    std::memset(text + n, ' ', field - static_cast<std::size_t>(n));
    return n;
}

int read_reals(std::string_view text, std::span<float> values)
{
    return read_numbers(text, values.size(), [&](std::size_t k, double v) {
        if (std::abs(v) > std::numeric_limits<float>::max()) return false;
        values[k] = static_cast<float>(v);
        return true;
    });
}

int read_ints(std::string_view text, std::span<int32_t> values)
{
    return read_numbers(text, values.size(), [&](std::size_t k, double v) {
        const double whole = std::trunc(v);
        if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max())
            return false;
        values[k] = static_cast<int32_t>(whole);
        return true;
    });
}

}  // namespace svc
