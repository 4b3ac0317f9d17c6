/*
 * Turns counted, blank-padded text fields into strings and back: used_length bounds a count to its
 * field, field_text trims the bytes it covers, and write_field pads a value out to the full field.
 */
#include "plothost/host_fields.h"
#include "plothost/services.h"

#include <algorithm>
#include <climits>
#include <cstring>

std::size_t used_length(int32_t count, int field_len)
{
    if (count <= 0 || field_len <= 0) return 0;
    return static_cast<std::size_t>(std::min<long long>(count, field_len));
}

std::string field_text(const char* text, std::size_t len)
{
    const int n = svc::trimmed_length(text, static_cast<int>(std::min<std::size_t>(len, INT_MAX)));
    return n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
}

int32_t write_field(std::string_view value, char* field, int field_len)
{
    if (field == nullptr || field_len <= 0 || value.size() > static_cast<std::size_t>(field_len)) return 0;
    std::memcpy(field, value.data(), value.size());
    std::memset(field + value.size(), ' ', static_cast<std::size_t>(field_len) - value.size());
    // An empty value also returns 0, but by then the field has been blanked.
    return static_cast<int32_t>(value.size());
}
