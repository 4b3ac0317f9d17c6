// The stand-in host's geometry and text services as plain functions, so that
// they can be computed and tested without a host object.  The operations of
// PlotHost only convert their arguments and call these.
//
// Conventions chosen here, where the callers leave them open:
//
// Geometry (drawing units; angles in degrees unless said otherwise)
// - direction_deg: the direction from point 1 to point 2 in [0, 360); two
//   coincident points give 0.
// - Point in polygon (PTINPOLY and PTINPOLY2 alike): the polygon is closed
//   implicitly, a repeated closing point does no harm; a point within
//   kOnEdge of an edge counts as inside.  Fewer than 3 points: outside.
// - intersect_lines (SEGINTERSECT on1/on2, LINEINTERSECT code/flag): one
//   position flag per line, -1 when the lines are parallel or a line has no
//   length (no point then), 0 the point lies on the line beyond its two points,
//   1 within tol of the first point, 2 within tol of the second (2 wins a tie),
//   3 strictly between them.  So a flag >= 1 means "on the segment".
//   Collinear lines count as parallel.
// - circle_line (ARCLINEX): the arc's two angles are not used; the points are
//   those of the whole circle, the caller chooses among them.  Count 2: two
//   points, ordered along the line from its first point to its second;
//   count 1: the line touches the circle (both points the same; a line that
//   misses by at most tol touches at its foot point); count -1: none (also a
//   radius <= 0 or a line without length).
// - circle_circle (ARCARCX): the arcs' angles are not used either.  Code 2:
//   two points, the first on the left of the direction from centre 1 to
//   centre 2; code 1: the circles touch (a miss of at most tol touches); code
//   -1: none (also concentric circles and radii <= 0).
// - foot_point (FOOTPOINT): the nearest point of the segment (not of the
//   whole line) and its distance; a segment with equal ends gives that end.
// - rect_corners (RECTCORNERS): the angle is in radians, as the callers pass
//   it; the four corners run counter-clockwise from the corner at
//   (-w/2, -h/2) before the turn.  The caller's n on entry is the room of its
//   arrays: four corners are written when it is at least 4 (n = 4 out), none
//   otherwise (n = 0 out).
// - offset_line (OFFSETLINE): side >= 0 moves the segment by dist to its left
//   (the left of its direction from point 1 to point 2), side < 0 to its
//   right; a negative dist moves it the other way.  A segment without length
//   stays where it is.
// - offset_polygon (OFFSETPOLY): a positive distance moves every edge outward
//   (the outline grows), whichever way round it is listed.  Points closer
//   than tol to the one before are dropped first, so the count may shrink; a
//   closing point that repeats the first is kept as the repeat.  Fewer than
//   3 distinct points or no area: the outline stays as it is.
// - clean_polygon (CLEANPOLY): drops every point that lies within tol of the
//   point before it (the first of a run stays); collinear points stay, since
//   the callers' outlines mark wall faces with them.
// - polygon_area (POLYMEASURE's A): the absolute area.
// - point_inside (RAFTSOLID3): a point strictly inside the polygon (the
//   middle of the first span of a horizontal line through it); the first
//   point when the polygon has no area.
// - step_sizes (STEPSIZES): the brick step code rounded to a whole number
//   and taken without its sign; A = its hundreds and above, B = its last two
//   digits (6060 gives 60 and 60).
// - sort_descending (SORTINTS): largest first, so that records deleted in
//   list order do not move the ones still to be deleted, and the zeros that
//   end the list come last.
// - pile_arc_outline (PILEARC): the outline of a pile with arcs is the
//   rectangle a x b centred on the pile, turned by its angle (radians), with
//   its four corners rounded by radius c (limited to half the shorter side;
//   c <= 0 leaves them square), counter-clockwise from where the left side
//   meets the rounding of the corner (-a/2, -b/2), closed on its first point.  Style 72
//   (the 3-D bodies) gives the roundings as chords, kChordsPerCorner to a
//   corner, all flags 0 (29 points); any other style gives each rounding as
//   its start, its middle flagged 1 and its end (13 points), as ARCPOLY
//   draws it.  At most kPileArcPoints points.
// - arc_polyline (ARCPOLY): a point flagged 1 between two others is the
//   middle of a circular arc from the point before it to the one after; the
//   arc is drawn through the three points (as a straight run when they lie
//   on a line).  Other points are plain vertices.
//
// Texts (GBK bytes; a text is never read past its length nor past a NUL)
// - trimmed_length (LENTRIM): the length without trailing blanks, up to the
//   first NUL; 0 for a negative length.
// - text_length (TEXTLEN): the same count of bytes, the unit in which TEXT
//   and HZTEXT take their character counts, without a lead byte of a
//   double-byte character whose second byte is missing.
// - squeeze (SQUEEZE): removes every blank before the first NUL; the place
//   freed at the end is filled with blanks.
// - int_to_text (INT2STR): the decimal digits (with a minus sign when
//   negative), left-justified, nothing after them; the caller's field must
//   hold 11 characters.  Returns the count.
// - whole_to_text (REAL2STR): the same text left-justified in a field of the
//   given length, blanks after it; a number that does not fit fills the field
//   with asterisks and gives the field's length as count.
// - read_reals / read_ints (READREALS / READINTS): numbers separated by
//   blanks, tabs or commas, read in order up to the count wanted; each takes
//   the number at the start of its piece (150mm reads 150); READINTS drops a
//   fraction.  Reading stops at the first piece that does not start with a
//   number, or a number out of range; values the text does not supply are
//   not written.  Returns how many were written.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace svc {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// Distance of a point from an edge below which it counts as on the edge.
inline constexpr double kOnEdge = 1.0e-3;

double direction_deg(Point a, Point b);
double distance(Point a, Point b);
Point polar_point(Point origin, double angle_rad, double dist);

struct LineHit {
    Point p;       // valid only when both flags are above -1
    int on1 = -1;  // position on line 1 (see above)
    int on2 = -1;  // position on line 2
};
LineHit intersect_lines(Point a1, Point a2, Point b1, Point b2, double tol);

struct CircleHits {
    int count = -1;  // 2, 1 or -1 (none)
    Point p1;
    Point p2;
};
CircleHits circle_line(Point centre, double r, Point l1, Point l2, double tol);
CircleHits circle_circle(Point c1, double r1, Point c2, double r2, double tol);

struct Foot {
    Point p;
    double dist = 0.0;
};
Foot foot_point(Point a, Point b, Point p);

bool inside_polygon(std::span<const float> x, std::span<const float> y, Point p);
double polygon_area(std::span<const float> x, std::span<const float> y);
Point point_inside(std::span<const float> x, std::span<const float> y);

struct Segment {
    Point a;
    Point b;
};
Segment offset_line(Segment s, double dist, int side);
// Both take and return the point count; the arrays hold `n` points.
int offset_polygon(int n, float* x, float* y, double tol, double dist);
int clean_polygon(int n, float* x, float* y, double tol);

// The corners of a turned rectangle, counter-clockwise.
void rect_corners(Point centre, double w, double h, double angle_rad, Point out[4]);

inline constexpr int kChordsPerCorner = 6;
inline constexpr int kPileArcPoints = 4 * (kChordsPerCorner + 1) + 1;
inline constexpr int kPileArcStyle3d = 72;
// Writes at most kPileArcPoints points and flags; returns the count.
int pile_arc_outline(Point centre, double angle_rad, double a, double b, double c, int style, float* x, float* y,
                     int32_t* flags);
// The outline of n points (flags may be null: no arcs) as a polyline.
std::vector<Point> arc_polyline(std::span<const float> x, std::span<const float> y, const int32_t* flags);

struct StepSizes {
    int a = 0;
    int b = 0;
};
StepSizes step_sizes(double code);

void sort_descending(std::span<int32_t> v);

// The bytes of a text before its first NUL, at most `len` of them (none for a
// null text or a negative length).
std::string_view text_view(const char* text, int len);
int trimmed_length(const char* text, int len);
int text_length(const char* text, int len);
void squeeze(char* text, int len);
int int_to_text(int32_t value, char* text);
int whole_to_text(int32_t value, char* text, int len);
int read_reals(std::string_view text, std::span<float> values);
int read_ints(std::string_view text, std::span<int32_t> values);

}  // namespace svc
