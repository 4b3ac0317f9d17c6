#include "plothost/render.h"

#include <algorithm>
#include <array>
#include <cairo-svg.h>
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <system_error>

#include "plothost/hatch.h"
#include "plothost/pen.h"
#include "plothost/replacing_write.h"

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kDegree = std::numbers::pi / 180.0;

double radians(double degrees) { return degrees * kDegree; }

void set_colour(cairo_t* cr, uint32_t rgb)
{
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

void stroke_with(cairo_t* cr, const Style& style, double scale)
{
    cairo_set_line_width(cr, style.width_mm * scale);
    const OnOffDashes dashes = on_off_dashes(style.dashes);
    cairo_set_dash(cr, dashes.lengths.data(), static_cast<int>(dashes.lengths.size()), dashes.offset);
    cairo_stroke(cr);
}

void finish_shape(cairo_t* cr, const Style& style, double scale, bool filled)
{
    if (filled)
        cairo_fill(cr);
    else
        stroke_with(cr, style, scale);
}

void draw(cairo_t* cr, const PathShape& path, const Style& style, double scale)
{
    cairo_new_path(cr);
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, path.points[i].x, path.points[i].y);
        else
            cairo_line_to(cr, path.points[i].x, path.points[i].y);
    }
    if (path.closed) cairo_close_path(cr);
    finish_shape(cr, style, scale, path.filled);
}

void draw(cairo_t* cr, const ArcShape& arc, const Style& style, double scale)
{
    cairo_new_path(cr);
    cairo_arc(cr, arc.centre.x, arc.centre.y, arc.radius, radians(arc.a1), radians(arc.a2));
    finish_shape(cr, style, scale, arc.filled);
}

void draw(cairo_t* cr, const HatchShape& hatch, const Style& style, double scale)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, hatch.c1.x, hatch.c1.y, hatch.c2.x - hatch.c1.x, hatch.c2.y - hatch.c1.y);
    for (const auto& [a, b] : hatch_lines(hatch.c1, hatch.c2, kHatchSpacingMm * scale)) {
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    stroke_with(cr, style, scale);
}

// The steel-grade symbol in a cell of `cell` x `height` whose lower left
// corner is (x, base), y downwards: a circle with a vertical stroke through
// it, and grade - 1 horizontal bars across it.
void draw_grade(cairo_t* cr, double x, double base, double cell, double height, int grade)
{
    const double r = 0.4 * std::min(cell, height);
    const double cx = x + 0.5 * cell;
    const double cy = base - 0.5 * height;
    cairo_set_line_width(cr, 0.08 * height);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0.0, 2.0 * std::numbers::pi);
    cairo_move_to(cr, cx, base - height);
    cairo_line_to(cr, cx, base);
    for (int k = 1; k < grade; ++k) {
        const double y = cy - r + 2.0 * r * k / grade;
        cairo_move_to(cr, cx - r, y);
        cairo_line_to(cr, cx + r, y);
    }
    cairo_stroke(cr);
}

double run_advance(cairo_t* cr, const TextRun& run, double cell)
{
    if (run.grade != 0) return cell;
    cairo_text_extents_t extents;
    cairo_text_extents(cr, run.utf8.c_str(), &extents);
    return extents.x_advance;
}

void draw(cairo_t* cr, const TextShape& text, const Style&, double)
{
    if (text.height <= 0.0) return;
    const double cell = text.char_width > 0.0 ? text.char_width : 0.7 * text.height;
    cairo_save(cr);
    cairo_translate(cr, text.at.x, text.at.y);
    cairo_scale(cr, 1.0, -1.0);  // back to y downwards, as text is laid out
    cairo_rotate(cr, -radians(text.angle));
    cairo_select_font_face(cr, kTextFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, text.height);

    double width = 0.0;
    for (const TextRun& run : text.runs) width += run_advance(cr, run, cell);
    double x = text.halign == 2 ? -0.5 * width : text.halign == 3 ? -width : 0.0;
    const double base = text.valign == 2 ? 0.5 * text.height : text.valign == 3 ? text.height : 0.0;
    for (const TextRun& run : text.runs) {
        const double advance = run_advance(cr, run, cell);
        if (run.grade != 0) {
            draw_grade(cr, x, base, cell, text.height, run.grade);
        } else {
            cairo_move_to(cr, x, base);
            cairo_show_text(cr, run.utf8.c_str());
        }
        x += advance;
    }
    cairo_restore(cr);
}

// Draws every primitive, in drawing units with y upwards, onto `cr` as it
// is transformed; `scale` is drawing units per paper millimetre.
void draw_items(cairo_t* cr, const Drawing& drawing, double scale)
{
    cairo_scale(cr, 1.0, -1.0);
    for (const Primitive& item : drawing.items) {
        set_colour(cr, item.style.rgb);
        std::visit([&](const auto& shape) { draw(cr, shape, item.style, scale); }, item.shape);
    }
}

struct Page {
    double x0 = 0.0, y0 = 0.0;         // top left corner, drawing units with y downwards
    double width = 0.0, height = 0.0;  // drawing units
    double scale = 1.0;                // drawing units per paper millimetre
};

// What the drawing inks at a scale, found by drawing it once onto a
// recording surface: x, y, width, height in drawing units, y downwards.
// The surface keeps extents to whole device units, so it is made to hold
// ten of them per paper millimetre.
std::array<double, 4> ink_extents(const Drawing& drawing, double scale)
{
    constexpr double kDevicePerMm = 10.0;
    const double k = kDevicePerMm / scale;
    const Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    {
        const Context cr(cairo_create(recording.get()));
        cairo_scale(cr.get(), k, k);
        draw_items(cr.get(), drawing, scale);
    }
    std::array<double, 4> e{};
    cairo_recording_surface_ink_extents(recording.get(), &e[0], &e[1], &e[2], &e[3]);
    for (double& v : e) v /= k;
    return e;
}

// The scale of a drawing without a window: its extent fills the sheet.  A
// first guess at scale 1 is refined once, since the extent holds line
// widths, which are paper sizes.
double sheet_scale(const Drawing& drawing)
{
    double scale = 1.0;
    for (int pass = 0; pass < 2; ++pass) {
        const std::array<double, 4> e = ink_extents(drawing, scale);
        const double longer = std::max(e[2], e[3]), shorter = std::min(e[2], e[3]);
        const double fitted = std::max(longer / kSheetLongMm, shorter / kSheetShortMm);
        if (!std::isfinite(fitted) || fitted <= 0.0) return 1.0;
        scale = fitted;
    }
    return scale;
}

// The page around what the drawing inks, with the margin.
Page fit_page(const Drawing& drawing)
{
    const double scale = drawing.window_scale.value_or(sheet_scale(drawing));
    const std::array<double, 4> e = ink_extents(drawing, scale);
    const double margin = kPageMarginMm * scale;
    return {e[0] - margin, e[1] - margin, e[2] + 2.0 * margin, e[3] + 2.0 * margin, scale};
}

// Paints the page white and draws the drawing on it at `units_to_device`
// device units per drawing unit.
bool paint_page(cairo_surface_t* target, const Drawing& drawing, const Page& page, double units_to_device)
{
    const Context cr(cairo_create(target));
    cairo_set_source_rgb(cr.get(), 1.0, 1.0, 1.0);
    cairo_paint(cr.get());
    cairo_scale(cr.get(), units_to_device, units_to_device);
    cairo_translate(cr.get(), -page.x0, -page.y0);
    draw_items(cr.get(), drawing, page.scale);
    return cairo_status(cr.get()) == CAIRO_STATUS_SUCCESS;
}

cairo_status_t write_to_file(void* closure, const unsigned char* data, unsigned int length)
{
    const bool written = std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length;
    return written ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

bool write_svg(std::FILE* file, const Drawing& drawing, const Page& page)
{
    const double k = kPointsPerMm / page.scale;
    const Surface svg(cairo_svg_surface_create_for_stream(write_to_file, file, page.width * k, page.height * k));
    const bool painted = paint_page(svg.get(), drawing, page, k);
    cairo_surface_finish(svg.get());
    return painted && cairo_surface_status(svg.get()) == CAIRO_STATUS_SUCCESS;
}

bool write_png(std::FILE* file, const Drawing& drawing, const Page& page)
{
    double k = kPngDotsPerInch / 25.4 / page.scale;
    const double longer = std::max(page.width, page.height) * k;
    if (longer > kMaxPngSide) k *= kMaxPngSide / longer;
    const int w = std::max(1, static_cast<int>(std::ceil(page.width * k)));
    const int h = std::max(1, static_cast<int>(std::ceil(page.height * k)));
    const Surface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    if (!paint_page(image.get(), drawing, page, k)) return false;
    cairo_surface_flush(image.get());
    return cairo_surface_write_to_png_stream(image.get(), write_to_file, file) == CAIRO_STATUS_SUCCESS;
}

// Writes one file of the drawing with `write`, noting it as written or failed.
void write_file(const std::filesystem::path& file, bool (*write)(std::FILE*, const Drawing&, const Page&),
                const Drawing& drawing, const Page& page, RenderedFiles& files)
{
    const std::string fault =
        write_replacing(file, [&](std::FILE* out) { return write(out, drawing, page); });
    if (fault.empty())
        files.written.push_back(file);
    else
        files.faults.push_back(file.string() + ": cannot be written: " + fault);
}

}  // namespace

RenderedFiles render_drawing(const Drawing& drawing, const std::filesystem::path& folder, bool png)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const Page page = fit_page(drawing);

    RenderedFiles files;
    write_file(folder / (drawing.stem + ".svg"), write_svg, drawing, page, files);
    if (png) write_file(folder / (drawing.stem + ".png"), write_png, drawing, page, files);
    return files;
}
