// Fixed-length text fields: blank-padded byte fields that the routine-style
// code and the shared records use for names and texts.  A field is given as
// its first byte and its length; nothing here reads or writes past that
// length, whether or not the field holds a NUL byte.
#pragma once

#include <cstddef>
#include <string_view>

namespace rt {

// Bytes of the field before its first NUL byte (all LEN bytes when there is
// none): the length of a NUL-terminated text bounded by its field.
std::size_t text_length(const char* field, std::size_t len);

// S without its trailing blanks.
std::string_view trim_trailing(std::string_view s);

// The text of a field: its bytes up to the first NUL (or its end), without
// trailing blanks.
std::string_view field_text(const char* field, std::size_t len);

// Fills the field with S, cut to the field's length, and blanks after it
// (the assignment of a text to a longer or shorter field).
void set_field(char* field, std::size_t len, std::string_view s);

// Fills the field with S without its trailing blanks, one NUL byte and blanks
// to the end; S is cut so that the NUL always fits.  A field of length 0 is
// left alone.
void set_field_nul(char* field, std::size_t len, std::string_view s);

// Copies S into the field, cut so that a NUL byte after it always fits, and
// that NUL; the rest of the field is left as it was.  A field of length 0 is
// left alone.
void put_text_nul(char* field, std::size_t len, std::string_view s);

// Whether two texts are equal when trailing blanks are ignored.
bool same_text(std::string_view a, std::string_view b);

// Array forms for fields declared as char[N].
template <std::size_t N>
std::string_view field_text(const char (&field)[N]) { return field_text(field, N); }
template <std::size_t N>
void set_field(char (&field)[N], std::string_view s) { set_field(field, N, s); }
template <std::size_t N>
void set_field_nul(char (&field)[N], std::string_view s) { set_field_nul(field, N, s); }

}  // namespace rt
