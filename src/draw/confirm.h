// The OK/Cancel question in a message box.
#pragma once

#include <cstdint>
#include <string_view>

// Shows TEXT with the buttons OK and Cancel and the question icon; 1 = OK,
// 2 = Cancel.
int32_t ConfirmBox(std::string_view text);

// ANSWER = ConfirmBox of TEXT up to its NUL byte, never past the end of its
// field.
void CONFIRMAFX(const char* TEXT, int TEXT_len, int32_t& ANSWER);
