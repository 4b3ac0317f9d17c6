#include "host/draw_style.h"

#include <cmath>
#include <limits>
#include <string>

#include "drawstyle/drawstyle.h"
#include "host/current_pen.h"
#include "host/ph.h"
#include "rt/text_field.h"

namespace {

// The name as a NUL-terminated text, never read past its length.
std::string style_name(const char* name, int len)
{
    if (name == nullptr || len <= 0) return {};
    return std::string(name, rt::text_length(name, static_cast<std::size_t>(len)));
}

struct LayerPen {
    int32_t layer = 0;
    int32_t line_type = 0;
    int32_t width = 0;
    int32_t colour = 0;
};

// The library leaves the results of a layer it does not know as they were:
// they start from the current pen, so such a layer draws with it.
LayerPen layer_pen(const char* name, int len)
{
    const std::string key = style_name(name, len);
    char work[100] = {};
    const HostPen current = current_pen();
    int32_t layer = current.layer, colour = current.colour, line_type = current.ltype;
    float width_mm = static_cast<float>(current.width) / 1000.0f;
    GETLAYERINFO(key.c_str(), work, layer, colour, line_type, width_mm);
    return {layer, line_type, pen_width(width_mm), colour};
}

// Paper sizes become drawing units from a scale of 1.0 on.
void apply_scale(float& size, float scale)
{
    if (scale >= 1.0f) size *= scale;
}

}  // namespace

int32_t pen_width(float width_mm)
{
    const float w = std::trunc(width_mm * 1000.0f + 0.5f);
    // A width beyond the integer range (or not a number) comes from a bad
    // style file; it is held at the range's ends rather than overflowing.
    constexpr float kMax = 2147483520.0f;  // largest float below 2^31
    int32_t pen = 0;
    if (std::isnan(w))
        pen = 0;
    else if (w >= kMax)
        pen = static_cast<int32_t>(kMax);
    else if (w <= -kMax)
        pen = -static_cast<int32_t>(kMax);
    else
        pen = static_cast<int32_t>(w);
    return pen == 0 ? 1 : pen;
}

void SETLAYERPEN(const char* NAME, int NAME_len)
{
    LayerPen p = layer_pen(NAME, NAME_len);
    int32_t tag = 0;
    PH_SETPEN(p.layer, p.line_type, p.width, p.colour, tag);
}

void GETLAYERREC(const char* NAME, int NAME_len, int32_t (&REC)[5])
{
    const LayerPen p = layer_pen(NAME, NAME_len);
    REC[0] = p.layer;
    REC[1] = p.line_type;
    REC[2] = p.width;
    REC[3] = p.colour;
    REC[4] = 0;
}

void GETTXTSIZE(const char* ITEM, int ITEM_len, float& W, float& H, const float& SCALE)
{
    std::string item = style_name(ITEM, ITEM_len);
    if (item == "比例尺") item = "说明";
    GETDIMTEXTINFO("字符宽高", item.c_str(), W, H);
    apply_scale(W, SCALE);
    apply_scale(H, SCALE);
}

void GETDIMTXTSIZE(const char* ITEM, int ITEM_len, float& S, const float& SCALE)
{
    const std::string item = style_name(ITEM, ITEM_len);
    float unused = 0.0f;
    GETDIMTEXTINFO("尺寸标注", item.c_str(), S, unused);
    apply_scale(S, SCALE);
}
