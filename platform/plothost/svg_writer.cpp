#include "plothost/svg_writer.h"

#include <charconv>
#include <cstdio>
#include <variant>

#include "plothost/hatch.h"
#include "plothost/pen.h"
#include "plothost/text_layout.h"

namespace {

// Appends the pieces of one SVG document.  Numbers are written shortest
// first, to ten significant digits, far finer than a drawing needs.
class Svg {
public:
    Svg& operator<<(const char* s)
    {
        out_ += s;
        return *this;
    }
    Svg& operator<<(double v) { return number(v, 10); }
    // A size of the page, to the last digit, as the page is read back.
    Svg& exact(double v) { return number(v, 0); }
    Svg& point(Point p) { return *this << p.x << " " << p.y; }
    // Text content with the characters XML gives a meaning escaped and the
    // control characters it does not allow left out.
    Svg& text(const std::string& utf8)
    {
        for (const char c : utf8) {
            switch (c) {
            case '&': out_ += "&amp;"; break;
            case '<': out_ += "&lt;"; break;
            case '>': out_ += "&gt;"; break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out_ += c;
            }
        }
        return *this;
    }
    Svg& colour(uint32_t rgb)
    {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFFu));
        return *this << buffer;
    }
    std::string take() { return std::move(out_); }

private:
    // `v` to `digits` significant digits, or shortest exact with 0.
    Svg& number(double v, int digits)
    {
        char buffer[32];
        const auto [end, ec] = digits > 0
                                   ? std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, digits)
                                   : std::to_chars(buffer, buffer + sizeof buffer, v);
        out_.append(buffer, ec == std::errc{} ? end : buffer);
        return *this;
    }

    std::string out_;
};

// A stroke of `width` drawing units in the colour, solid or dashed, closing
// the element.
void stroke(Svg& svg, uint32_t rgb, double width, const std::vector<double>& pattern = {})
{
    svg << " stroke=\"";
    svg.colour(rgb) << "\" stroke-width=\"" << width << "\"";
    const OnOffDashes dashes = on_off_dashes(pattern);
    if (!dashes.lengths.empty()) {
        svg << " stroke-dasharray=\"";
        for (std::size_t i = 0; i < dashes.lengths.size(); ++i) svg << (i == 0 ? "" : " ") << dashes.lengths[i];
        svg << "\" stroke-dashoffset=\"" << dashes.offset << "\"";
    }
    svg << "/>\n";
}

// The paint of a shape: a fill in the pen's colour, or a stroke of its
// width (paper millimetres at `scale`) and dashes.
void paint(Svg& svg, const Style& style, double scale, bool filled)
{
    if (!filled) return stroke(svg, style.rgb, style.width_mm * scale, style.dashes);
    svg << " fill=\"";
    svg.colour(style.rgb) << "\"/>\n";
}

void draw(Svg& svg, const PathShape& path, const Style& style, double scale)
{
    svg << "<path d=\"";
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        svg << (i == 0 ? "M" : " L");
        svg.point(path.points[i]);
    }
    svg << (path.closed ? " Z\"" : "\"");
    paint(svg, style, scale, path.filled);
}

// A full circle as a circle; an arc counter-clockwise (y upwards) from a1 to
// a2, closed through its chord when filled.
void draw(Svg& svg, const ArcShape& arc, const Style& style, double scale)
{
    if (arc.a2 - arc.a1 >= 360.0) {
        svg << "<circle cx=\"" << arc.centre.x << "\" cy=\"" << arc.centre.y << "\" r=\"" << arc.radius << "\"";
        return paint(svg, style, scale, arc.filled);
    }
    svg << "<path d=\"M";
    svg.point(arc.at(arc.a1)) << " A" << arc.radius << " " << arc.radius << " 0 "
                                      << (arc.a2 - arc.a1 > 180.0 ? "1" : "0") << " 1 ";
    svg.point(arc.at(arc.a2)) << (arc.filled ? " Z\"" : "\"");
    paint(svg, style, scale, arc.filled);
}

void draw(Svg& svg, const HatchShape& hatch, const Style& style, double scale)
{
    svg << "<path d=\"M";
    svg.point(hatch.c1) << " H" << hatch.c2.x << " V" << hatch.c2.y << " H" << hatch.c1.x << " Z";
    for (const auto& [a, b] : hatch_lines(hatch.c1, hatch.c2, kHatchSpacingMm * scale)) {
        svg << " M";
        svg.point(a) << " L";
        svg.point(b);
    }
    svg << "\"";
    paint(svg, style, scale, false);
}

// The steel-grade symbol: its circle as two half arcs, the upright and the
// bars.
void draw(Svg& svg, const GradeSymbol& g, uint32_t rgb)
{
    const double cx = g.centre.x, cy = g.centre.y, r = g.radius;
    svg << "<path d=\"M" << cx + r << " " << cy << " A" << r << " " << r << " 0 1 1 " << cx - r << " " << cy << " A"
        << r << " " << r << " 0 1 1 " << cx + r << " " << cy << " M" << cx << " " << g.top << " V" << g.bottom;
    for (const double y : g.bars) svg << " M" << cx - r << " " << y << " H" << cx + r;
    svg << "\"";
    stroke(svg, rgb, g.stroke);
}

// A text in a frame of its own at its point, turned by its angle, with y
// downwards as text is laid out; its runs placed by the shared layout.
void draw(Svg& svg, const TextShape& text, const Style& style, double)
{
    if (text.height <= 0.0) return;
    const TextLayout layout = layout_text(text);
    svg << "<g transform=\"translate(";
    svg.point(text.at) << ") scale(1 -1) rotate(" << -text.angle << ")\">\n";
    for (const PlacedRun& placed : layout.runs) {
        if (placed.run->grade != 0) {
            draw(svg, grade_symbol(layout, placed, text.height), style.rgb);
            continue;
        }
        svg << "<text x=\"" << placed.x << "\" y=\"" << layout.base << "\" font-size=\"" << text.height
            << "\" fill=\"";
        svg.colour(style.rgb) << "\">";
        svg.text(placed.run->utf8) << "</text>\n";
    }
    svg << "</g>\n";
}

}  // namespace

std::string svg_document(const Drawing& drawing, const Page& page)
{
    // The page in paper millimetres: printed at 100 % it gives the drawing's scale.
    const double k = 1.0 / page.scale;
    const double width = page.width * k, height = page.height * k;
    Svg svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    svg.exact(width) << "mm\" height=\"";
    svg.exact(height) << "mm\" viewBox=\"0 0 " << width << " " << height << "\" version=\"1.1\">\n"
        << "<rect width=\"" << width << "\" height=\"" << height << "\" fill=\"#ffffff\"/>\n"
        << "<g transform=\"matrix(" << k << " 0 0 " << -k << " " << -page.x0 * k << " " << -page.y0 * k
        << ")\" fill=\"none\" stroke-miterlimit=\"10\" font-family=\"" << kTextFont << "\">\n";
    for (const Primitive& item : drawing.items)
        std::visit([&](const auto& shape) { draw(svg, shape, item.style, page.scale); }, item.shape);
    svg << "</g>\n</svg>\n";
    return svg.take();
}
