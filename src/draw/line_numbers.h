// Numbers picked out of a line of text.
#pragma once

#include <cstdint>

// Reads up to N numbers from TEXT (a line of 80 characters; a shorter field
// reads as blanks past its end) into VALUES(1..N).  Each number is the first
// run of digits and points after the previous one, read with all characters
// before it by ZHSU (so a "-" anywhere in between makes it negative).  Reading
// stops after N numbers or once the scan has reached the line's end; a
// blank rest of the line gives one more 0.0.  Nothing is written when N < 1.
void ZF1(const char* TEXT, int TEXT_len, float* VALUES, const int32_t& N);

// VALUE = BUF(1:NCH) as a number: every character other than a digit counts
// as the digit 0, the first point (when within NCH) marks the decimals and is
// removed from BUF (NCH goes down by one), and a "-" anywhere in the 80
// characters of BUF makes the value negative.  NCH is held within the field.
void ZHSU(int32_t& NCH, char* BUF, int BUF_len, float& VALUE);
