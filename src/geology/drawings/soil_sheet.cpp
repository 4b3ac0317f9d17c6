/*
 * Frames the drawing for both the point columns and the section: open_soil_drawing derives H from
 * ZMAX and ZMIN, which must be set beforehand, and the title and the callers size their parts from
 * H.
 */
#include "geology/drawings/soil_sheet.h"

#include "draw/drawing_file.h"
#include "host/ph.h"
#include "shared/cdzsect.h"

namespace {
constexpr int32_t kUnit = 88, kCommand = 10108, kUnits = 1000;
constexpr char kName[] = "$.T";
constexpr int32_t kNameLength = sizeof kName - 1;
} // namespace

void soil_prompt(std::string_view text) { PH_PROMPT(text.data(), static_cast<int>(text.size())); }

void open_soil_drawing(int32_t sheet, float s, int32_t colour)
{
    float h = (CDZSECT.ZMAX - CDZSECT.ZMIN) * 1.3f * s;
    // A flat or reversed range would leave no usable height, so 100 is taken.
    if (h < 0.01f) h = 100.0f;
    CDZSECT.H = h;
    OPENFL_(kUnit, kName, kNameLength, kNameLength);
    PH_PANELMODE(sheet == 0 ? 0 : 1);
    PH_SETCMDID(kCommand);
    if (colour != 0) PH_SETCOLOR(colour);
    PH_SETWINDOW(h * 4.0f / 3.0f * 1.2f, h * 1.2f, kUnits, 1.0f);
    // Shifts the heights so that the lowest level, ZMIN * s, comes to 0.15 H.
    PH_SETORIGIN(0.0f, 0.15f * h - CDZSECT.ZMIN * s);
}

void draw_soil_title(int32_t sheet, std::string_view text, float s)
{
    if (sheet != 0) return;
    const float h = CDZSECT.H, size = h / 30.0f;
    const auto n = static_cast<int32_t>(text.size());
    PH_HZTEXT(n, text.data(), n, 5.0f * h / 8.0f, CDZSECT.ZMIN * s, size, size, 2, 3, 0.0f);
}
