/*
 * Draws the wall axis, its dimensions to the footing edges and the title number. DRAWAXIS measures
 * everything below the section from one height, y0, so a change there moves the dimensions, the
 * foot of the axis and the title together.
 */
#include "detail/strip/strip_axis.h"

#include <cmath>
#include <string>

#include "detail/strip/strip_common.h"
#include "draw/dimensions.h"
#include "host/current_pen.h"
#include "host/draw_style.h"
#include "host/ph.h"

void LLAYERS_LINETYPE(const char* NAME, int NAME_len, const int32_t& LTYPE)
{
    // Read before the pen is replaced, because the new pen keeps this tag; apart from the line
    // type, the rest comes from the layer record.
    const HostPen current = current_pen();
    int32_t rec[5] = {};
    GETLAYERREC(NAME, NAME_len, rec);
    set_host_pen({rec[0], LTYPE, rec[2], rec[3], current.tag});
}

void DRAWAXIS(const int32_t& K, const float& XA, const float& XL, const float& XR, const float& YTOP,
              const int32_t& NO)
{
    const PenKeeper keep;
    const CTJDIMSIZE_t& d = CTJDIMSIZE;
    const float s = strip::scale();
    // Kinds 3, 4 and 7 start 100 lower to clear their cushion. With D2 = 100 and D3 = 40, y0 is
    // -340 for them and -240 otherwise.
    const float y0 = (strip::concrete_kind(K) ? -200.0f : -100.0f) - d.D2 - d.D3;
    DIM(XA, y0, XL, y0, d.D1, d.D2, d.D3, 0, 2, s);
    DIM(XA, y0, XR, y0, -d.D1, d.D2, d.D3, 0, 2, s);
    const std::string axis = "轴线";
    LLAYERS_LINETYPE(axis.c_str(), static_cast<int>(axis.size()), 4);
    PH_LINE(XA, y0 - d.D1 - d.D2 - d.D3, XA, YTOP);
    if (NO <= 0) return;

    SETLAYERPEN("基础图名");
    float w = 0.0f, h = 0.0f;
    GETTXTSIZE("图名", w, h, s);
    // The number in as many digits as it has (one or two for the numbers a
    // sheet holds).
    const std::string number = std::to_string(NO);
    const int32_t n = static_cast<int32_t>(number.size());
    const float ty = y0 - 2.0f * (std::fabs(d.D1) + d.D2 + d.D3) - h / 2.0f;
    // The title is centred on x = 0, not on XA: a long underline, and a short dash with the number
    // placed at both its ends.
    PH_LINE(-9.0f * s, ty - s, 9.0f * s, ty - s);
    PH_LINE(-3.0f * s, ty + 0.8f * h, 3.0f * s, ty + 0.8f * h);
    const int32_t left = 1, right = 3, valign = 1;
    const float angle = 0.0f;
    const int len = static_cast<int>(number.size());
    PH_TEXT(n, number.data(), len, -3.0f * s, ty, w, h, left, valign, angle);
    PH_TEXT(n, number.data(), len, 3.0f * s, ty, w, h, right, valign, angle);
}
