// Texts and fixed-length text fields as the module hands them to the host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// How many bytes of a field of `field_len` bytes a count of `count` covers:
// none for a count or field below 1, never more than the field.
std::size_t used_length(int32_t count, int field_len);

// The first `len` bytes of `text` up to a NUL byte, trailing blanks removed
// (bytes as they are, GBK).
std::string field_text(const char* text, std::size_t len);

// Writes `value` into a blank-padded field of `field_len` bytes and returns
// its length; when it does not fit, the field is left as it was and the
// result is 0.
int32_t write_field(std::string_view value, char* field, int field_len);
