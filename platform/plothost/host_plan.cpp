// The stand-in host's services on the structural model and the raft
// polygons.  The column position is computed; the others depend on record
// layouts and polygon operations of the real host that the callers do not
// pin down: they are noted in the event log, counts they hand out come back
// as 0 (nothing found) and the callers' other values stay as they were.
#include "plothost/plothost.h"

#include "host/kf_records.h"

namespace {

// A column table entry: node, section, dx, dy (mm), angle (degrees).
constexpr int kColumnWords = 5;

}  // namespace

// Column j (from 1) of the table stands at its node moved by its offsets.
// `columns` holds the entries from entry 1 on, `nodexy` the nodes from node 1.
void PlotHost::COLUMNPOS(const int32_t& j, float& x, float& y, const int16_t* columns, const float* nodexy,
                         const int32_t& count)
{
    if (columns == nullptr || nodexy == nullptr || j < 1 || j > count) return;
    const int16_t* entry = columns + static_cast<std::ptrdiff_t>(j - 1) * kColumnWords;
    const int32_t node = entry[0];
    if (node < 1 || node > kf::kMaxNodes) return;
    const float* xy = nodexy + static_cast<std::ptrdiff_t>(node - 1) * 2;
    x = xy[0] + static_cast<float>(entry[2]);
    y = xy[1] + static_cast<float>(entry[3]);
}

int32_t PlotHost::NODEPOS(const int32_t& node, const int32_t& line, const int16_t* /*arcs*/,
                          const int32_t* /*index*/)
{
    note("NODEPOS " + std::to_string(node) + " " + std::to_string(line) + ": not computed");
    return 0;
}

void PlotHost::SIDEBEAMFIND(const int32_t& /*sgn*/, const int32_t& /*nnodes*/, const float* /*nodexy*/,
                            const int32_t& /*nlist*/, int32_t* /*list*/, int32_t& ngroups, int32_t* /*groups*/)
{
    note("SIDEBEAMFIND: not computed");
    ngroups = 0;
}

void PlotHost::COLOUTLINE(const int32_t& col, int32_t& n, float* /*x*/, float* /*y*/, const void* /*sections*/,
                          const int16_t* /*columns*/, const float* /*nodexy*/, const int32_t& /*count*/)
{
    note("COLOUTLINE " + std::to_string(col) + ": not computed");
    n = 0;
}

void PlotHost::MEMBERPOLY(int32_t& n, const void* /*section*/, float* /*x*/, float* /*y*/)
{
    note("MEMBERPOLY: not computed");
    n = 0;
}

void PlotHost::PILEARC(const float& /*x*/, const float& /*y*/, const float& /*angle*/, const float& /*c*/,
                       const float& /*a*/, const float& /*b*/, float* /*work*/, int32_t& n, float* /*xo*/,
                       float* /*yo*/, int32_t* /*flags*/, const int32_t& /*style*/)
{
    note("PILEARC: not computed");
    n = 0;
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
