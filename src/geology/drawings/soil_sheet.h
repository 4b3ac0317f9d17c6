// The drawing that the point columns and the geological section open: its
// height from the range of levels in the section table, the file "$.T" on
// unit 88, its window and origin, and its title.
#pragma once

#include <cstdint>
#include <string_view>

// Sets the drawing height H of CDZSECT from its range of levels and the
// scale S (drawing units per metre) and opens the drawing: SHEET 0 a drawing
// of its own, others part of a sheet; COLOUR, when not 0, set right after
// the command code.
void open_soil_drawing(int32_t sheet, float s, int32_t colour);

// The title TEXT (GBK) under the drawing, for a drawing of its own.
void draw_soil_title(int32_t sheet, std::string_view text, float s);

// Shows TEXT on the prompt line.
void soil_prompt(std::string_view text);
