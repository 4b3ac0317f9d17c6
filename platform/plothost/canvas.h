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
#include <optional>
#include <string>
#include <vector>

#include "plothost/display_list.h"
#include "plothost/pen.h"

class Canvas {
public:
    Canvas(std::filesystem::path output_dir, bool png);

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
    // Every file written so far, in order.
    const std::vector<std::filesystem::path>& files_written() const { return files_; }
    // A message for every file that could not be written, in order.
    const std::vector<std::string>& write_faults() const { return faults_; }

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
    // Primitives in the open drawing so far.
    std::size_t primitive_count() const { return drawing_ ? drawing_->items.size() : 0; }

private:
    void add(Shape shape);
    Style current_style() const;
    std::string take_stem(const std::string& name);

    std::filesystem::path output_dir_;
    bool png_;
    std::string next_stem_;
    std::vector<std::filesystem::path> files_;
    std::vector<std::string> faults_;
    std::optional<Drawing> drawing_;
    std::optional<int32_t> unit_;
    Pen pen_;
    std::map<int32_t, std::vector<double>> line_types_;
};
