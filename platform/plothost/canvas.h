// The drawing file being made.  PH_OPENFILE / PH_OPENDRAW start one and
// PH_CLOSEFILE / PH_CLOSEDRAW finish it; starting one while another is open
// finishes the old one first, and finishing when none is open does nothing.
//
// The canvas keeps the primitives of the open drawing in drawing units and
// writes them when the drawing is finished: one SVG file in the output folder
// (and a PNG beside it when asked for), the page fitted to the drawing's
// extent with a margin of 10 paper millimetres.  Paper size = extent / the
// drawing's scale: the scale given by PH_SETWINDOW while the drawing is open,
// or, for a drawing that gives none (the pile and cap details draw at full
// size without a window), the scale at which its extent fills an A3 sheet
// inside the margins (400 x 277 mm, either way round).  Line widths and hatch
// spacings are paper sizes at that scale.  An empty drawing gives a blank
// page of the margins.  The file is named after the drawing (its last path part
// without the extension, "drawing" when nothing is left) with ".svg", or
// after the whole stem the program set for the next drawing.  A file replaces
// whatever bore its name in the output folder (a symbolic link is replaced,
// not followed); one that cannot be written is noted with the reason.
// Primitives drawn while no drawing is open go nowhere.
//
// Pens, colours and line types (pen.h) belong to the host, not to a drawing:
// they carry over from one drawing to the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plothost/dimension.h"
#include "plothost/dimension_texts.h"
#include "plothost/display_list.h"
#include "plothost/image_painter.h"
#include "plothost/pen.h"
#include "plothost/render.h"

class Canvas {
public:
    // `paper_scale` (drawing units per paper millimetre) is the scale of a
    // drawing that sets no window; 0 fits such a drawing to an A3 sheet.
    // With `images_in_background` a drawing's PNG image is painted while the
    // program goes on (image_painter.h); otherwise before finish() returns.
    Canvas(std::filesystem::path output_dir, bool png, double paper_scale = 0.0, bool images_in_background = false);

    // Drawing files.  `name` is UTF-8; `unit` is the file unit it was
    // started on, none for PH_OPENDRAW.
    void start(const std::string& name, std::optional<int32_t> unit);
    void finish();
    // Finishes the open drawing when it was started on `unit`.
    void finish_unit(int32_t unit);
    bool drawing_open() const { return drawing_.has_value(); }
    // Drawing units per paper millimetre of the open drawing; a value that is
    // not a positive finite number leaves it as it was.
    void set_scale(double scale);
    // The file stem of the next drawing started, instead of its own name.
    void name_next_drawing(std::string stem) { next_stem_ = std::move(stem); }

    // The drawings finished so far, and the files of the k-th: its SVG file,
    // and its PNG image once painted (in the background: once
    // wait_for_images() has returned).
    std::size_t drawings_finished() const { return finished_.size(); }
    const RenderedFiles& drawing_files(std::size_t k) const { return finished_.at(k); }
    void wait_for_images();
    // The drawing finished last, as it was written; none before the first.
    std::shared_ptr<const Drawing> last_drawing() const { return last_; }
    // Every file written so far, in order, and a message for every file that
    // could not be written; both wait for the images first.
    const std::vector<std::filesystem::path>& files_written();
    const std::vector<std::string>& write_faults();

    // Pens.
    const Pen& pen() const { return pen_; }
    void set_pen(const Pen& pen) { pen_ = pen; }
    void set_colour(int32_t colour) { pen_.colour = colour; }
    void define_line_type(int32_t ltype, std::vector<double> pattern);

    // Primitives in drawing units, with the current pen.  Shapes with a
    // coordinate or size that is not finite are left out.
    void polyline(std::vector<Point> points, bool closed);
    void polygon(std::vector<Point> points);  // filled
    void arc(Point centre, double radius, double a1, double a2);
    void circle(Point centre, double radius, bool filled);
    void text(TextShape text);
    void hatch(Point c1, Point c2);  // hatched rectangle
    // A dimension laid out by layout_dimension, with its text; a text that
    // does not fit is placed when the drawing is finished (dimension_texts.h).
    void dimension(DimensionParts parts, std::vector<TextRun> runs);
    // Primitives in the open drawing so far.
    std::size_t primitive_count() const { return drawing_ ? drawing_->items.size() : 0; }

private:
    void add(Shape shape);
    Style current_style() const;
    std::string take_stem(const std::string& name);

    // Gathers every file of every finished drawing into files_ and faults_.
    void gather();

    std::filesystem::path output_dir_;
    bool png_;
    double paper_scale_;
    bool images_in_background_;
    std::string next_stem_;
    std::vector<RenderedFiles> finished_;
    std::vector<std::size_t> painting_;  // the drawing of each image handed to the painter
    std::vector<std::filesystem::path> files_;
    std::vector<std::string> faults_;
    std::shared_ptr<const Drawing> last_;
    ImagePainter painter_;
    std::optional<Drawing> drawing_;
    std::optional<int32_t> unit_;
    std::vector<DimensionLine> dimension_lines_;         // of the open drawing
    std::vector<PendingDimensionText> pending_texts_;   // of the open drawing
    Pen pen_;
    std::map<int32_t, std::vector<double>> line_types_;
};
