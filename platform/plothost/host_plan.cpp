// The stand-in host's services on the structural model and the raft
// polygons.  Column positions and the outlines of member sections are
// computed from the host's records (layouts in host/kf_records.h), node
// positions along grid lines from the grid lines' node lists; the others
// depend on polygon operations of the real host that the callers do not pin
// down: they are noted in the event log, counts they hand out come back as 0
// (nothing found) and the callers' other values stay as they were.
//
// Conventions chosen here, where the callers leave them open:
// - PILEARC: the outline of services.h's pile_arc_outline.
// - Outlines (COLOUTLINE, MEMBERPOLY): a rectangular section as its four
//   corners counter-clockwise; a round section as one point, its centre, with
//   its diameter (not the radius) in x(2).
// - NODEPOS(node, G, arcs, index): arcs and index are CJAN's arc data and
//   per-grid-line index (both 1-based).  With i = index(G) and v = arcs(i),
//   the data of grid line G lists its nodes in order along the line: a
//   straight line (v >= 0) has its v nodes at arcs(i + 1 .. i + v), an arc
//   (v < 0) its centre node at arcs(i + 1) and |v| - 1 nodes at
//   arcs(i + 2 .. i + |v|), counter-clockwise.  The position is the node's
//   place in that list (1 for the first); a node the list does not hold, or
//   a grid line or index outside the tables, is at 0.
#include "plothost/plothost.h"
#include "plothost/services.h"

#include <numbers>
#include <optional>

#include "host/kf_records.h"
#include "shared/model_limits.h"

namespace {

// A column table entry: node, section, dx, dy (mm), angle (degrees).
constexpr int kColumnWords = 5;

// Column j (from 1) of a table of `count` entries, or nullptr.
const int16_t* column_entry(const int16_t* columns, int32_t j, int32_t count)
{
    if (columns == nullptr || j < 1 || j > count) return nullptr;
    return columns + static_cast<std::ptrdiff_t>(j - 1) * kColumnWords;
}

// A column stands at its node (`nodexy` holds x, y from node 1 on) moved by its
// offsets; nothing for a node outside the node table.
std::optional<svc::Point> column_position(const int16_t* entry, const float* nodexy)
{
    const int32_t node = entry[0];
    if (nodexy == nullptr || node < 1 || node > kf::kMaxNodes) return std::nullopt;
    const float* xy = nodexy + static_cast<std::ptrdiff_t>(node - 1) * 2;
    return svc::Point{xy[0] + static_cast<double>(entry[2]), xy[1] + static_cast<double>(entry[3])};
}

// The outline of a section placed at a centre and turned: a rectangle as its
// four corners counter-clockwise, a round section as one point, the centre,
// followed by its diameter in x[1].  Returns the count, 0 for a section of
// another kind or without size.
int32_t section_outline(const KfSection& s, svc::Point centre, double angle_rad, float* x, float* y)
{
    if (s.kind == kf::kSectionRound && s.b > 0) {
        x[0] = static_cast<float>(centre.x);
        y[0] = static_cast<float>(centre.y);
        x[1] = s.b;
        return 1;
    }
    if (s.kind != kf::kSectionRect || s.b <= 0 || s.h <= 0) return 0;
    svc::Point corners[4];
    svc::rect_corners(centre, s.b, s.h, angle_rad, corners);
    for (int k = 0; k < 4; ++k) {
        x[k] = static_cast<float>(corners[k].x);
        y[k] = static_cast<float>(corners[k].y);
    }
    return 4;
}

}  // namespace

// Where column j (from 1) stands; `columns` holds the entries from entry 1 on.
void PlotHost::COLUMNPOS(const int32_t& j, float& x, float& y, const int16_t* columns, const float* nodexy,
                         const int32_t& count)
{
    const int16_t* entry = column_entry(columns, j, count);
    if (entry == nullptr) return;
    const std::optional<svc::Point> p = column_position(entry, nodexy);
    if (!p) return;
    x = static_cast<float>(p->x);
    y = static_cast<float>(p->y);
}

int32_t PlotHost::NODEPOS(const int32_t& node, const int32_t& line, const int16_t* arcs, const int32_t* index)
{
    if (arcs == nullptr || index == nullptr || line < 1 || line > model_limits::kLineIndex) return 0;
    const int32_t i = index[line - 1];
    if (i < 1 || i > model_limits::kArcData) return 0;
    const int32_t v = arcs[i - 1];
    // Where the node list starts and how long it is.
    const int32_t first = v >= 0 ? i + 1 : i + 2;
    const int32_t count = v >= 0 ? v : -v - 1;
    for (int32_t k = 0; k < count && first + k <= model_limits::kArcData; ++k)
        if (arcs[first + k - 1] == node) return k + 1;
    return 0;
}

void PlotHost::SIDEBEAMFIND(const int32_t& /*sgn*/, const int32_t& /*nnodes*/, const float* /*nodexy*/,
                            const int32_t& /*nlist*/, int32_t* /*list*/, int32_t& ngroups, int32_t* /*groups*/)
{
    note("SIDEBEAMFIND: not computed");
    ngroups = 0;
}

// The plan outline of column `col`: its section (`sections` holds the section
// records from section 1 on) at the column's position, turned by its angle.
void PlotHost::COLOUTLINE(const int32_t& col, int32_t& n, float* x, float* y, const void* sections,
                          const int16_t* columns, const float* nodexy, const int32_t& count)
{
    n = 0;
    const int16_t* entry = column_entry(columns, col, count);
    if (entry == nullptr || sections == nullptr || x == nullptr || y == nullptr) return;
    const int32_t s = entry[1];
    if (s < 1 || s > kf::kMaxSections) return;
    const std::optional<svc::Point> centre = column_position(entry, nodexy);
    if (!centre) return;
    const auto* records = static_cast<const KfSection*>(sections);
    n = section_outline(records[s - 1], *centre, entry[4] * std::numbers::pi / 180.0, x, y);
}

// The outline of a member section in its own axes, centred on the origin.
void PlotHost::MEMBERPOLY(int32_t& n, const void* section, float* x, float* y)
{
    n = 0;
    if (section == nullptr || x == nullptr || y == nullptr) return;
    n = section_outline(*static_cast<const KfSection*>(section), {0.0, 0.0}, 0.0, x, y);
}

// The outline of a pile with arcs (services.h, pile_arc_outline): A x B with
// its corners rounded by C.  The work values are not used.
void PlotHost::PILEARC(const float& x, const float& y, const float& angle, const float& c, const float& a,
                       const float& b, float* /*work*/, int32_t& n, float* xo, float* yo, int32_t* flags,
                       const int32_t& style)
{
    n = 0;
    if (xo == nullptr || yo == nullptr || flags == nullptr) return;
    n = svc::pile_arc_outline({x, y}, angle, a, b, c, style, xo, yo, flags);
}

void PlotHost::MERGEHOLES(int32_t& /*nloops*/, int32_t* /*starts*/, float* /*xl*/, float* /*yl*/,
                          const int32_t& /*n*/, const float* /*xc*/, const float* /*yc*/, int32_t& /*r*/)
{
    note("MERGEHOLES: not computed");
}

void PlotHost::RAFTPOLYOP(int32_t& /*nloops*/, int32_t* /*starts*/, float* /*xl*/, float* /*yl*/,
                          const int32_t& /*n*/, const float* /*xc*/, const float* /*yc*/, int32_t& /*r*/)
{
    note("RAFTPOLYOP: not computed");
}

void PlotHost::LOADGEOM(float* /*values*/, const float& /*tol*/)
{
    note("LOADGEOM: not computed");
}
