/*
 * Collects drawing calls into one open drawing at a time and writes it out as SVG and, if asked,
 * as PNG. start finishes the drawing before it and opens a new one; shape calls drop non-finite
 * input and go through add, which stores them in the pen's current style. finish settles the
 * dimension texts, writes the SVG and queues the image. Image results come back later, so the two
 * result lists are rebuilt only after waiting for them.
 */
#include "plothost/canvas.h"

#include <algorithm>
#include <cmath>

#include "plothost/page.h"

namespace {

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool finite(const std::vector<Point>& points)
{
    return std::all_of(points.begin(), points.end(), [](Point p) { return finite(p); });
}

// The last part of a path written with either slash; "drawing" when that
// part names no file.
std::string last_part(const std::string& name)
{
    const std::size_t slash = name.find_last_of("/\\");
    std::string part = slash == std::string::npos ? name : name.substr(slash + 1);
    if (part.empty() || part == "." || part == "..") return "drawing";
    return part;
}

// A drawing's own name as a file stem: its last part without the extension.
std::string file_stem(const std::string& name)
{
    std::string stem = last_part(name);
    // Only the last extension goes, so "plan.v2.T" gives "plan.v2"; a leading dot is no extension,
    // and ".plan" stays whole.
    const std::size_t dot = stem.find_last_of('.');
    if (dot != std::string::npos && dot > 0) stem.erase(dot);
    return stem;
}

}  // namespace

Canvas::Canvas(std::filesystem::path output_dir, bool png, double paper_scale, bool images_in_background)
    : output_dir_(std::move(output_dir)), png_(png), paper_scale_(paper_scale), images_in_background_(images_in_background)
{
}

std::string Canvas::take_stem(const std::string& name)
{
    // A stem the program set is the whole stem, dots and all.
    std::string stem = next_stem_.empty() ? file_stem(name) : last_part(next_stem_);
    // A set stem serves one drawing; the next one falls back to its own name.
    next_stem_.clear();
    return stem;
}

void Canvas::start(const std::string& name, std::optional<int32_t> unit)
{
    // Must come before drawing_ is replaced, or the open drawing would be lost unwritten and its
    // pending dimension texts would carry over.
    finish();
    drawing_ = Drawing{take_stem(name), std::nullopt, {}};
    if (std::isfinite(paper_scale_) && paper_scale_ > 0.0) drawing_->window_scale = paper_scale_;
    unit_ = unit;
}

void Canvas::finish()
{
    if (!drawing_) return;
    // Waits until now because the placing works with the dimension lines of the whole drawing, and
    // must happen before the drawing becomes const.
    place_dimension_texts(*drawing_, dimension_lines_, pending_texts_);
    dimension_lines_.clear();
    pending_texts_.clear();
    const auto drawing = std::make_shared<const Drawing>(std::move(*drawing_));
    // Moving out leaves the optional engaged, so without this the next finish would write a
    // second, emptied drawing.
    drawing_.reset();
    unit_.reset();
    const Page page = fit_page(*drawing);
    finished_.push_back(write_svg_file(*drawing, page, output_dir_));
    if (png_) {
        // Remembers which entry of finished_ the image belongs to. Each push here pairs with one
        // paint call, in the same order.
        painting_.push_back(finished_.size() - 1);
        painter_.paint(drawing, page, output_dir_ / (drawing->stem + ".png"));
        if (!images_in_background_) wait_for_images();
    }
    last_ = drawing;
}

void Canvas::wait_for_images()
{
    const std::vector<ImagePainter::Result> images = painter_.wait();
    // Results are matched by position alone: image i belongs to the entry that painting_[i] names.
    for (std::size_t i = 0; i < images.size(); ++i) finished_.at(painting_.at(i)).note(images[i].file, images[i].fault);
    painting_.clear();
}

void Canvas::gather()
{
    // The lists are rebuilt from nothing, so repeated calls add no duplicates, but a reference
    // returned earlier sees its contents replaced.
    wait_for_images();
    files_.clear();
    faults_.clear();
    for (const RenderedFiles& f : finished_) {
        files_.insert(files_.end(), f.written.begin(), f.written.end());
        faults_.insert(faults_.end(), f.faults.begin(), f.faults.end());
    }
}

const std::vector<std::filesystem::path>& Canvas::files_written()
{
    gather();
    return files_;
}

const std::vector<std::string>& Canvas::write_faults()
{
    gather();
    return faults_;
}

void Canvas::finish_unit(int32_t unit)
{
    // A drawing started without a unit matches no number and stays open.
    if (unit_ == unit) finish();
}

void Canvas::set_scale(double scale)
{
    if (drawing_ && std::isfinite(scale) && scale > 0.0) drawing_->window_scale = scale;
}

void Canvas::define_line_type(int32_t ltype, std::vector<double> pattern)
{
    line_types_[ltype] = std::move(pattern);
}

Style Canvas::current_style() const
{
    Style style{colour_rgb(pen_.colour), line_width_mm(pen_.width), {}};
    // Line type 1 stays solid even if a pattern was defined for it, and so does a type without a
    // definition.
    if (pen_.ltype != 1) {
        const auto it = line_types_.find(pen_.ltype);
        if (it != line_types_.end()) style.dashes = it->second;
    }
    return style;
}

void Canvas::add(Shape shape)
{
    // Colour 0 draws nothing. The style is copied into the item, so later pen or line type changes
    // leave it alone.
    if (!drawing_ || pen_.colour == 0) return;
    drawing_->items.push_back({current_style(), std::move(shape)});
}

void Canvas::polyline(std::vector<Point> points, bool closed)
{
    if (points.empty() || !finite(points)) return;
    add(PathShape{std::move(points), closed, false});
}

void Canvas::polygon(std::vector<Point> points)
{
    if (points.empty() || !finite(points)) return;
    add(PathShape{std::move(points), true, true});
}

void Canvas::arc(Point centre, double radius, double a1, double a2)
{
    if (!finite(centre) || !std::isfinite(radius) || !std::isfinite(a1) || !std::isfinite(a2)) return;
    // A sweep of a full turn or more is the whole circle; any other runs
    // counter-clockwise below 360 degrees.
    a2 = std::fabs(a2 - a1) >= 360.0 ? a1 + 360.0 : a1 + std::fmod(std::fmod(a2 - a1, 360.0) + 360.0, 360.0);
    // From 350 to 10 degrees the difference is -340, which becomes a sweep of 20 and an a2 of 370;
    // equal angles give a sweep of 0.
    add(ArcShape{centre, std::fabs(radius), a1, a2, false});
}

void Canvas::circle(Point centre, double radius, bool filled)
{
    if (!finite(centre) || !std::isfinite(radius)) return;
    add(ArcShape{centre, std::fabs(radius), 0.0, 360.0, filled});
}

void Canvas::text(TextShape text)
{
    if (!finite(text.at) || !std::isfinite(text.height) || !std::isfinite(text.char_width) ||
        !std::isfinite(text.angle) || text.runs.empty())
        return;
    add(std::move(text));
}

void Canvas::hatch(Point c1, Point c2)
{
    if (!finite(c1) || !finite(c2)) return;
    add(HatchShape{c1, c2});
}

void Canvas::dimension(DimensionParts parts, std::vector<TextRun> runs)
{
    if (!drawing_) return;
    for (const auto& [a, b] : parts.lines) polyline({a, b}, false);
    if (!finite(parts.line.q1) || !finite(parts.line.q2)) return;
    dimension_lines_.push_back(parts.line);
    parts.text.runs = std::move(runs);
    // The count before the call is the index the text will get. If text or add drops it, the count
    // does not grow and nothing is queued, as the index would then point at another item.
    const std::size_t before = primitive_count();
    text(std::move(parts.text));
    if (!parts.fits && primitive_count() > before)
        pending_texts_.push_back({before, parts.line, parts.tick, parts.preferred_end});
}
