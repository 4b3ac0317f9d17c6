// Bar designation codes: a bar text such as B12@150 (grade, diameter,
// spacing) or 4B20 (count, grade, diameter) kept as one real number.
//
// Spacing form, for a text that begins with the grade: 1000 * grade + diameter
// + spacing / 1000 (B12@150 gives 2012.15).  Count form, for a text that begins
// with the count: count + diameter / 100, negated for grade 2 (4B20 gives
// -4.2).  Grade marks are the letters A to D and the drawing font's grade
// glyphs, the bytes 0x82 to 0x85, both for grades 1 to 4.
//
// A text is a field followed by its length; it ends at its first NUL byte or
// at the field's end.
#pragma once

#include <cstdint>

// The bar code of a bar text (0.0 for an empty text; a digit-first text
// without a grade mark gives the number it states).
float BARSPEC(const char* TEXT, int TEXT_len);

// Grade, diameter and spacing of a grade-first text; all 0 when it has no
// digit, or no "-" or "@" after its first digit.
void BARSPEC_L(const char* TEXT, int TEXT_len, int32_t& GRADE, int32_t& DIAM, int32_t& SPACING);

// Count, grade and diameter of a count-first text; all 0 when it has no
// grade mark or no digit after its last grade mark.
void BARSPEC_N(const char* TEXT, int TEXT_len, int32_t& COUNT, int32_t& GRADE, int32_t& DIAM);

// Strength of grade I over the strength of grade 1; I <= 0 is set to 1, a
// grade above 4 is taken as 4.
float FYRATIO(int32_t& I);
