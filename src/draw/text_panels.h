// Text-mode panels on the host's character screen: a number asked for in a
// framed one-line panel, and a framed message that waits for a key.  Each
// panel saves the screen under it first and restores it afterwards.
#pragma once

#include <cstdint>

// Asks for an integer.  N is the number of characters of the prompt in TEXT
// (a text of 80; held within 0..80); FLAG non-zero offers DEFAULT, shown as
// " <DD>" after the prompt, and Enter (key code 10) then gives DEFAULT.  With
// no default, Enter shows the panel again; any other key returns the number
// typed, rounded to the nearest integer.  A prompt too long for one line is
// split after its 56th character.  The caller's text is not changed.
void DIALOG1(const int32_t& N, const char* TEXT, int TEXT_len, const int32_t& FLAG, const int32_t& DEFAULT,
             int32_t& RESULT);

// As DIALOG1 for a real number, shown with two decimals in the default
// marker " <D.DD>"; the prompt is never split and the number is not rounded.
void DIALOG2(const int32_t& N, const char* TEXT, int TEXT_len, const int32_t& FLAG, const float& DEFAULT,
             float& RESULT);

// Shows TEXT (without its trailing blanks) in a framed panel and waits for a
// key.
void REMARK(const char* TEXT, int TEXT_len);
