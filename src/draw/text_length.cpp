/*
 * Measures a text within its field, giving 0 for a null pointer or empty field.
 */
#include "draw/text_length.h"

#include "rt/text_field.h"

void GETCSTRLEN(const char* TEXT, int TEXT_len, int32_t& LEN)
{
    LEN = TEXT == nullptr || TEXT_len <= 0 ? 0
                                           : static_cast<int32_t>(rt::text_length(TEXT, static_cast<std::size_t>(TEXT_len)));
}
