#include "plothost/host_fields.h"

#include <algorithm>
#include <cstring>

std::size_t used_length(int32_t count, int field_len)
{
    if (count <= 0 || field_len <= 0) return 0;
    return static_cast<std::size_t>(std::min<long long>(count, field_len));
}

std::string field_text(const char* text, std::size_t len)
{
    if (text == nullptr) return {};
    const void* nul = std::memchr(text, '\0', len);
    if (nul != nullptr) len = static_cast<std::size_t>(static_cast<const char*>(nul) - text);
    std::string value(text, len);
    const std::size_t last = value.find_last_not_of(' ');
    value.erase(last == std::string::npos ? 0 : last + 1);
    return value;
}

int32_t write_field(std::string_view value, char* field, int field_len)
{
    if (field == nullptr || field_len <= 0 || value.size() > static_cast<std::size_t>(field_len)) return 0;
    std::memcpy(field, value.data(), value.size());
    std::memset(field + value.size(), ' ', static_cast<std::size_t>(field_len) - value.size());
    return static_cast<int32_t>(value.size());
}
