/*
 * Both entries end in the same system message box; the field version first finds the text's length
 * with GETCSTRLEN.
 */
#include "draw/confirm.h"

#include <string>

#include "draw/text_length.h"
#include "system/system.h"

int32_t ConfirmBox(std::string_view text) { return sys::message_box(std::string(text), true); }

void CONFIRMAFX(const char* TEXT, int TEXT_len, int32_t& ANSWER)
{
    int32_t len = 0;
    GETCSTRLEN(TEXT, TEXT_len, len);
    ANSWER = ConfirmBox(std::string_view(TEXT, static_cast<std::size_t>(len)));
}
