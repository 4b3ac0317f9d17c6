#include "draw/confirm.h"

#include <string>

#include "rt/text_field.h"
#include "system/system.h"

int32_t ConfirmBox(std::string_view text) { return sys::message_box(std::string(text), true); }

int32_t CONFIRMAFX(const char* TEXT, int TEXT_len, int32_t& ANSWER)
{
    const std::size_t len = TEXT == nullptr || TEXT_len <= 0 ? 0 : rt::text_length(TEXT, static_cast<std::size_t>(TEXT_len));
    ANSWER = ConfirmBox(std::string_view(TEXT, len));
    return ANSWER;
}
