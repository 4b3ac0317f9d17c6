// What a drawing file holds until it is written: its primitives in drawing
// units (full-size millimetres, y up), each with the look of the pen it was
// drawn with.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// The look of one primitive: colour as 0xRRGGBB, line width in paper
// millimetres, dash pattern in drawing units (positive = dash, negative =
// gap; empty = solid).
struct Style {
    uint32_t rgb = 0;
    double width_mm = 0.18;
    std::vector<double> dashes;
};

// A polyline or polygon; a filled one is always closed.
struct PathShape {
    std::vector<Point> points;
    bool closed = false;
    bool filled = false;
};

// A circular arc counter-clockwise from a1 to a2 (degrees); a full circle has
// a2 = a1 + 360.
struct ArcShape {
    Point centre;
    double radius = 0.0;
    double a1 = 0.0;
    double a2 = 360.0;
    bool filled = false;

    // The point of the circle at `degrees`.
    Point at(double degrees) const
    {
        const double a = degrees * std::numbers::pi / 180.0;
        return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
    }
};

// One piece of a text: characters (UTF-8), or a steel-grade symbol (grade
// 1..4) when `grade` is not 0.
struct TextRun {
    std::string utf8;
    int grade = 0;
};

// A text at `at`: halign 1 ends there, 2 is centred on it, 3 starts there
// (text_layout.h reads the code); valign 1 bottom (the base line), 2
// middle, 3 top; turned by `angle` degrees counter-clockwise about `at`.
struct TextShape {
    Point at;
    double height = 0.0;
    double char_width = 0.0;
    int halign = 3;
    int valign = 1;
    double angle = 0.0;
    std::vector<TextRun> runs;
};

// A rectangle between two corners, outlined and hatched with 45-degree lines
// a fixed paper distance apart (hatch.h).
struct HatchShape {
    Point c1;
    Point c2;
};

using Shape = std::variant<PathShape, ArcShape, TextShape, HatchShape>;

struct Primitive {
    Style style;
    Shape shape;
};

struct Drawing {
    std::string stem;                    // output file name without its extension
    std::optional<double> window_scale;  // drawing units per paper millimetre, from PH_SETWINDOW
    std::vector<Primitive> items;
};
