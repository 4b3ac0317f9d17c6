/*
 * Turns a drawing into PNG bytes in two passes: paint_page replays the primitives onto an
 * in-memory Cairo image, then encode_png feeds that image's rows to libpng. write_png first
 * settles the resolution and the pixel size, and gives up before encoding if painting failed.
 * std::visit picks the draw overload for each shape; the overloads work in drawing units and rely
 * on paint_page for the colour and the unit-to-pixel transform. Lengths in paper millimetres are
 * multiplied by the page scale to become drawing units.
 */
#include "plothost/png_writer.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstddef>
#include <cmath>
#include <memory>
#include <numbers>
#include <variant>
#include <vector>

#include "plothost/hatch.h"
#include "plothost/pen.h"
#include "plothost/text_layout.h"

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr int kPngCompressionLevel = 3;

double radians(double degrees) { return degrees * kDegree; }

void set_colour(cairo_t* cr, uint32_t rgb)
{
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

void stroke_with(cairo_t* cr, const Style& style, double scale)
{
    // Cairo takes the width in user units, here drawing units: 0.5 mm at a page scale of 100 is
    // 50.
    cairo_set_line_width(cr, style.width_mm * scale);
    const OnOffDashes dashes = on_off_dashes(style.dashes);
    // The dash pattern stays set in the context between items, so it is set for each stroke; an
    // empty list turns dashing off.
    cairo_set_dash(cr, dashes.lengths.data(), static_cast<int>(dashes.lengths.size()), dashes.offset);
    cairo_stroke(cr);
}

void finish_shape(cairo_t* cr, const Style& style, double scale, bool filled)
{
    // A fill ignores line width and dashes, and Cairo closes an open outline for it.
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
    // cairo_show_text leaves a current point that cairo_restore does not remove; without a new
    // path the arc would be joined to an earlier text by a line.
    cairo_new_path(cr);
    // Cairo draws towards increasing angles and adds full turns to a2 while it is below a1, so 350
    // to 10 gives a 20 degree arc, counter-clockwise on the page since y points up.
    cairo_arc(cr, arc.centre.x, arc.centre.y, arc.radius, radians(arc.a1), radians(arc.a2));
    finish_shape(cr, style, scale, arc.filled);
}

void draw(cairo_t* cr, const HatchShape& hatch, const Style& style, double scale)
{
    cairo_new_path(cr);
    // The corners may come in any order, as Cairo accepts a negative width or height. Border and
    // hatch lines form one path and share one stroke.
    cairo_rectangle(cr, hatch.c1.x, hatch.c1.y, hatch.c2.x - hatch.c1.x, hatch.c2.y - hatch.c1.y);
    for (const auto& [a, b] : hatch_lines(hatch.c1, hatch.c2, kHatchSpacingMm * scale)) {
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    stroke_with(cr, style, scale);
}

// Runs inside the text's transform, so its coordinates are those of the text layout with y
// downwards. The dashes are cleared because an earlier item may have left some set.
void draw(cairo_t* cr, const GradeSymbol& g)
{
    cairo_set_line_width(cr, g.stroke);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    cairo_new_path(cr);
    cairo_arc(cr, g.centre.x, g.centre.y, g.radius, 0.0, 2.0 * std::numbers::pi);
    cairo_move_to(cr, g.centre.x, g.top);
    cairo_line_to(cr, g.centre.x, g.bottom);
    for (const double y : g.bars) {
        cairo_move_to(cr, g.centre.x - g.radius, y);
        cairo_line_to(cr, g.centre.x + g.radius, y);
    }
    cairo_stroke(cr);
}

void draw(cairo_t* cr, const TextShape& text, const Style&, double)
{
    if (text.height <= 0.0) return;
    const TextLayout layout = layout_text(text);
    cairo_save(cr);
    cairo_translate(cr, text.at.x, text.at.y);
    cairo_scale(cr, 1.0, -1.0);  // back to y downwards, as text is laid out
    // The angle is negated because y points down here: a text at 90 degrees then reads up the
    // page.
    cairo_rotate(cr, -radians(text.angle));
    cairo_select_font_face(cr, kTextFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, text.height);
    for (const PlacedRun& placed : layout.runs) {
        if (placed.run->grade != 0) {
            draw(cr, grade_symbol(layout, placed, text.height));
        } else {
            cairo_move_to(cr, placed.x, layout.base);
            cairo_show_text(cr, placed.run->utf8.c_str());
        }
    }
    cairo_restore(cr);
}

// Paints the page white and draws every primitive on it, in drawing units
// with y upwards, at `units_to_device` device units per drawing unit.
bool paint_page(cairo_surface_t* target, const Drawing& drawing, const Page& page, double units_to_device)
{
    const Context cr(cairo_create(target));
    cairo_set_source_rgb(cr.get(), 1.0, 1.0, 1.0);
    cairo_paint(cr.get());
    cairo_scale(cr.get(), units_to_device, units_to_device);
    // The shift comes before the flip, so page.y0 is measured with y downwards: with y0 = -300, a
    // point at y = 300 lands on the top row and one at y = 200 lies 100 units below it.
    cairo_translate(cr.get(), -page.x0, -page.y0);
    cairo_scale(cr.get(), 1.0, -1.0);
    for (const Primitive& item : drawing.items) {
        set_colour(cr.get(), item.style.rgb);
        std::visit([&](const auto& shape) { draw(cr.get(), shape, item.style, page.scale); }, item.shape);
    }
    // A Cairo context keeps its first error and ignores later calls, so this one check also covers
    // a surface that could not be created.
    return cairo_status(cr.get()) == CAIRO_STATUS_SUCCESS;
}

// Encodes the painted image as 8-bit RGB.  A drawing is mostly white page
// and thin lines, which the "up" filter and a light compression level pack
// nearly as well as the heaviest settings, in a small part of the time.
bool encode_png(std::FILE* file, cairo_surface_t* image)
{
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    if (data == nullptr) return false;
    std::vector<png_bytep> rows(static_cast<std::size_t>(h));
    // Rows are stepped by the stride, which may be larger than the bytes the pixels need.
    for (int y = 0; y < h; ++y) rows[static_cast<std::size_t>(y)] = data + static_cast<std::ptrdiff_t>(y) * stride;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // libpng reports its faults by a jump back here; nothing owned by C++
    // is made from here on.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, kPngCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // Each pixel is a native-endian 32-bit word 0x00RRGGBB.
    if constexpr (std::endian::native == std::endian::little) {
        // In memory 0x00112233 is 33 22 11 00: blue first, the unused byte last, which libpng
        // drops.
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The last bytes may still sit in the stdio buffer, so a full disk can show up only at this
    // flush.
    return std::fflush(file) == 0 && !std::ferror(file);
}

}  // namespace

bool write_png(std::FILE* file, const Drawing& drawing, const Page& page)
{
    // Pixels per drawing unit. At scale 1 this is about 5.9, so a page 420 wide becomes 2481
    // pixels; one 1000 wide would need about 5906, so k drops to about 4.
    double k = kPngDotsPerInch / 25.4 / page.scale;
    const double longer = std::max(page.width, page.height) * k;
    if (longer > kMaxPngSide) k *= kMaxPngSide / longer;
    const int w = std::max(1, static_cast<int>(std::ceil(page.width * k)));
    const int h = std::max(1, static_cast<int>(std::ceil(page.height * k)));
    const Surface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    if (!paint_page(image.get(), drawing, page, k)) return false;
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(image.get());
    return encode_png(file, image.get());
}
