#include "plothost/page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "plothost/text_layout.h"

namespace {

// A box in drawing units, y upwards; empty until something is added.
struct Box {
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
    bool empty = true;

    void add(Point p, double grow = 0.0)
    {
        if (empty) {
            xmin = xmax = p.x;
            ymin = ymax = p.y;
            empty = false;
        }
        xmin = std::min(xmin, p.x - grow);
        xmax = std::max(xmax, p.x + grow);
        ymin = std::min(ymin, p.y - grow);
        ymax = std::max(ymax, p.y + grow);
    }
};

void add_shape(Box& box, const PathShape& path, double half_width)
{
    for (const Point& p : path.points) box.add(p, path.filled ? 0.0 : half_width);
}

// An arc's end points and each quarter point of the circle it passes.
void add_shape(Box& box, const ArcShape& arc, double half_width)
{
    const double grow = arc.filled ? 0.0 : half_width;
    box.add(arc.at(arc.a1), grow);
    box.add(arc.at(arc.a2), grow);
    for (double q = std::ceil(arc.a1 / 90.0) * 90.0; q < arc.a2; q += 90.0)
        box.add(arc.at(q), grow);
}

void add_shape(Box& box, const HatchShape& hatch, double half_width)
{
    box.add(hatch.c1, half_width);
    box.add(hatch.c2, half_width);
}

// What the text's glyphs and symbols ink, turned with the text.
void add_shape(Box& box, const TextShape& text, double)
{
    if (const auto corners = ink_corners(text))
        for (const Point& p : *corners) box.add(p);
}

// What the drawing inks at `scale` (which sets its line widths): strokes with
// half their width, fills, and the boxes of texts.
Box ink_box(const Drawing& drawing, double scale)
{
    Box box;
    for (const Primitive& item : drawing.items) {
        const double half_width = 0.5 * item.style.width_mm * scale;
        std::visit([&](const auto& shape) { add_shape(box, shape, half_width); }, item.shape);
    }
    return box;
}

// The page's box at `scale`, in drawing units with y downwards: x, y,
// width, height.
std::array<double, 4> extents(const Drawing& drawing, double scale)
{
    const Box box = ink_box(drawing, scale);
    if (box.empty) return {0.0, 0.0, 0.0, 0.0};
    return {box.xmin, -box.ymax, box.xmax - box.xmin, box.ymax - box.ymin};
}

// The scale of a drawing without a window: its extent fills the sheet.  A
// first guess at scale 1 is refined once, since the extent holds line
// widths, which are paper sizes.
double sheet_scale(const Drawing& drawing)
{
    double scale = 1.0;
    for (int pass = 0; pass < 2; ++pass) {
        const std::array<double, 4> e = extents(drawing, scale);
        const double longer = std::max(e[2], e[3]), shorter = std::min(e[2], e[3]);
        const double fitted = std::max(longer / kSheetLongMm, shorter / kSheetShortMm);
        if (!std::isfinite(fitted) || fitted <= 0.0) return 1.0;
        scale = fitted;
    }
    return scale;
}

}  // namespace

Page fit_page(const Drawing& drawing)
{
    const double scale = drawing.window_scale.value_or(sheet_scale(drawing));
    const std::array<double, 4> e = extents(drawing, scale);
    const double margin = kPageMarginMm * scale;
    return {e[0] - margin, e[1] - margin, e[2] + 2.0 * margin, e[3] + 2.0 * margin, scale};
}
