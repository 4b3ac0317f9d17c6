/*
 * Lays the runs of a text end to end along its base line and finds the box they ink. Glyph runs
 * are measured with one shared cairo font and scaled to the text's height, while grade symbols
 * take a fixed cell. Everything is placed from x = 0 first and moved by the alignment once the
 * full width is known. The corners of the ink box are then turned into drawing units.
 */
#include "plothost/text_layout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

// Advances are measured once per text at a large font size without hinted
// metrics, so they scale exactly to any text height.
constexpr double kMeasureSize = 1000.0;

struct ScaledFontDeleter {
    void operator()(cairo_scaled_font_t* f) const { cairo_scaled_font_destroy(f); }
};

// Built on first use and kept until the program ends. The scaled font holds its own references, so
// the face and the options are released as soon as it exists.
cairo_scaled_font_t* measuring_font()
{
    static const std::unique_ptr<cairo_scaled_font_t, ScaledFontDeleter> font = [] {
        cairo_font_face_t* face =
            cairo_toy_font_face_create(kTextFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_matrix_t size, identity;
        cairo_matrix_init_scale(&size, kMeasureSize, kMeasureSize);
        cairo_matrix_init_identity(&identity);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &size, &identity, options);
        cairo_font_options_destroy(options);
        cairo_font_face_destroy(face);
        return std::unique_ptr<cairo_scaled_font_t, ScaledFontDeleter>(scaled);
    }();
    return font.get();
}

// The extents of `utf8` at font size 1 (y downwards from the base line).
// Texts repeat a great deal on a sheet (numbers, section marks), so each is
// measured once (by each thread: images are painted on several).
const cairo_text_extents_t& unit_extents(const std::string& utf8)
{
    // One map per thread needs no lock. The returned reference outlives later insertions, since an
    // unordered_map does not move its elements when it grows.
    thread_local std::unordered_map<std::string, cairo_text_extents_t> measured;
    const auto found = measured.find(utf8);
    if (found != measured.end()) return found->second;
    cairo_text_extents_t e{};
    cairo_scaled_font_text_extents(measuring_font(), utf8.c_str(), &e);
    for (double* v : {&e.x_bearing, &e.y_bearing, &e.width, &e.height, &e.x_advance, &e.y_advance})
        *v /= kMeasureSize;
    return measured.emplace(utf8, e).first->second;
}

void add_ink(InkBox& ink, double left, double top, double right, double bottom)
{
    // A run of spaces inks nothing and must not stretch the box, though its advance still counts
    // in the width. A box with only one extent above zero is kept.
    if (!(right > left) && !(bottom > top)) return;
    if (ink.empty) ink = {left, top, right, bottom, false};
    ink = {std::min(ink.left, left), std::min(ink.top, top), std::max(ink.right, right),
           std::max(ink.bottom, bottom), false};
}

}  // namespace

GradeSymbol grade_symbol(const TextLayout& layout, const PlacedRun& placed, double height)
{
    GradeSymbol g;
    // The diameter is 0.8 of the smaller side, so the circle stays inside its cell at any
    // proportion.
    g.radius = 0.4 * std::min(layout.cell, height);
    g.centre = {placed.x + 0.5 * layout.cell, layout.base - 0.5 * height};
    g.top = layout.base - height;
    g.bottom = layout.base;
    const int grade = placed.run->grade;
    // The bars split the circle's height into `grade` equal parts: centre y -5, radius 3 and grade
    // 3 give bars at -6 and -4; grade 1 gives none.
    for (int k = 1; k < grade; ++k) g.bars.push_back(g.centre.y - g.radius + 2.0 * g.radius * k / grade);
    g.stroke = 0.08 * height;
    return g;
}

double text_start(int halign, double width)
{
    switch (halign) {
    case 1: return -width;
    case 2: return -0.5 * width;
    default: return 0.0;
    }
}

int halign_running(int direction) { return direction > 0 ? 3 : 1; }

// The placed runs point into text.runs, so the layout must not outlive `text` or a change to its
// runs.
TextLayout layout_text(const TextShape& text)
{
    TextLayout layout;
    layout.cell = text.char_width > 0.0 ? text.char_width : 0.7 * text.height;
    // With y downwards, a larger base puts the text lower: height 300 gives 150 for valign 2, 300
    // for valign 3 and 0 for any other code.
    layout.base = text.valign == 2 ? 0.5 * text.height : text.valign == 3 ? text.height : 0.0;
    const double h = text.height;
    for (const TextRun& run : text.runs) {
        const double x = layout.width;
        if (run.grade != 0) {
            add_ink(layout.ink, x, layout.base - h, x + layout.cell, layout.base);
            layout.runs.push_back({&run, x, layout.cell});
        } else {
            const cairo_text_extents_t& e = unit_extents(run.utf8);
            add_ink(layout.ink, x + e.x_bearing * h, layout.base + e.y_bearing * h,
                    x + (e.x_bearing + e.width) * h, layout.base + (e.y_bearing + e.height) * h);
            layout.runs.push_back({&run, x, e.x_advance * h});
        }
        layout.width += layout.runs.back().advance;
    }
    // The runs and the ink box must move by the same shift, or the box would no longer cover the
    // glyphs.
    const double shift = text_start(text.halign, layout.width);
    for (PlacedRun& placed : layout.runs) placed.x += shift;
    layout.ink.left += shift;
    layout.ink.right += shift;
    return layout;
}

std::optional<std::array<Point, 4>> ink_corners(const TextShape& text)
{
    if (!(text.height > 0.0)) return std::nullopt;
    const InkBox ink = layout_text(text).ink;
    if (ink.empty) return std::nullopt;
    // At 90 degrees c = 0 and s = 1, so a point (u, v) of the frame lands at (at.x + v, at.y + u):
    // the text reads up the page.
    const double a = text.angle * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    // The text's frame has y downwards.
    const auto corner = [&](double u, double v) { return Point{text.at.x + u * c + v * s, text.at.y + u * s - v * c}; };
    return std::array<Point, 4>{corner(ink.left, ink.top), corner(ink.right, ink.top), corner(ink.right, ink.bottom),
                                corner(ink.left, ink.bottom)};
}
