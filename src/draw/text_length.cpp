#include "draw/text_length.h"

#include <cstring>

void GETCSTRLEN(const char* TEXT, int TEXT_len, int32_t& LEN)
{
    if (TEXT == nullptr || TEXT_len <= 0) {
        LEN = 0;
        return;
    }
    const void* nul = std::memchr(TEXT, '\0', static_cast<std::size_t>(TEXT_len));
    LEN = nul ? static_cast<int32_t>(static_cast<const char*>(nul) - TEXT) : TEXT_len;
}
