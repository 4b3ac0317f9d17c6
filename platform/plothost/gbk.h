// Texts cross the host boundary as GBK bytes; the stand-in host and the test
// recorder read them as UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Decodes at most `len` bytes of GBK text, stopping at a NUL byte.  A byte
// sequence that is not GBK becomes U+FFFD and decoding goes on after it.
std::string gbk_to_utf8(const char* text, std::size_t len);

// Encodes UTF-8 text as GBK.  Returns false, leaving `out` empty, when the
// text holds a character GBK does not have or is not valid UTF-8.
bool utf8_to_gbk(std::string_view text, std::string& out);
