// Texts of a project file (UTF-8) as the host's records hold them: GBK bytes
// in blank-padded fields.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "kfmain/json_fields.h"

namespace kfproject {

// The node's text in GBK.  With `grade_marks`, "%%130" to "%%133" stand for
// the drawing font's steel-grade glyph bytes 0x82 to 0x85 (grades 1 to 4).
std::string gbk_text(const Node& node, bool grade_marks);

// Writes `gbk` into a field of `size` bytes padded with blanks; a field that
// must end in a NUL byte keeps one byte for it.  Too long a text is a fault.
void put_field(const Node& node, const std::string& gbk, char* field, std::size_t size, bool nul_ended);

template <std::size_t N>
void put_text(const Node& node, std::array<char, N>& field, bool nul_ended = false)
{
    put_field(node, gbk_text(node, false), field.data(), N, nul_ended);
}

// The optional text member `key` of `object`; blanks when it is absent.
template <std::size_t N>
void put_optional_text(const Node& object, std::string_view key, std::array<char, N>& field, bool nul_ended = false)
{
    if (object.has(key))
        put_text(object.member(key), field, nul_ended);
    else
        put_field(object, std::string(), field.data(), N, nul_ended);
}

} // namespace kfproject
