/*
 * Turns the forces of the lowest storey's members into node loads. HJF_LOAD drives the work:
 * ReadDunraForces collects the members, DunraListing turns them into text, and AddColumn and
 * AddWall find the node of each member end with JXY_JD and move the forces there with EndValues.
 * The listing is written whatever was read, but nodes are loaded only after a complete read.
 * Member coordinates are in metres, node coordinates and offsets in millimetres.
 */
#include "loads/import/dunra_forces.h"

#include <bit>
#include <cmath>
#include <fstream>

#include "host/ph.h"
#include "loads/import/load_case_records.h"
#include "loads/import/node_values.h"
#include "rt/edit_descriptors.h"
#include "shared/model_cjan.h"

namespace {

constexpr const char* kFileName = "WFRC.DUN";
constexpr const char* kListingName = "aaa.out";

// One record's words, numbered from 1 as the file's layout numbers them.
template <std::size_t N>
struct Words {
    std::array<uint32_t, N> w{};

    bool ReadFrom(LoadFile& file, int64_t rec) { return file.Read(rec, std::span<uint32_t>(w)); }
    int32_t I(std::size_t k) const { return std::bit_cast<int32_t>(w[k - 1]); }
    float R(std::size_t k) const { return std::bit_cast<float>(w[k - 1]); }
};

// The member header of the lowest storey.
struct MemberHeader {
    // force_offset counts records from a member's first record to its force record; group is the
    // number of records in one group.
    int64_t columns, first_column, walls, first_wall, force_offset, group;
};

bool ReadForces(LoadFile& file, int64_t member_rec, int64_t offset, MemberForces& f)
{
    return file.Read(member_rec + offset, std::span<float>(f));
}

bool ReadColumns(LoadFile& file, const MemberHeader& h, DunraForces& out)
{
    int64_t groups = 0;  // record groups taken by the columns before
    for (int64_t k = 1; k <= h.columns; ++k) {
        // A column can take several groups, so its position depends on all columns before it: with
        // group 3, first_column 10 and counts 2 and 1, the first three columns start at records
        // 10, 16 and 19.
        const int64_t rec = h.group * groups + h.first_column;
        Words<25> c;
        DunraColumn col;
        if (!c.ReadFrom(file, rec) || !ReadForces(file, rec, h.force_offset, col.f)) return false;
        col.upper = c.I(2);
        col.lower = c.I(3);
        col.x = c.R(4);
        col.y = c.R(5);
        col.angle = c.R(6);
        col.length = c.R(10);
        // A negative count would send the next column back to earlier records.
        if (c.I(25) < 0) return false;
        groups += c.I(25);
        out.columns.push_back(col);
    }
    return true;
}

bool ReadWalls(LoadFile& file, const MemberHeader& h, DunraForces& out)
{
    for (int64_t m = 1; m <= h.walls; ++m) {
        const int64_t rec = (m - 1) * h.group + h.first_wall;
        Words<15> w;
        DunraWall wall;
        if (!w.ReadFrom(file, rec) || !ReadForces(file, rec, h.force_offset, wall.f)) return false;
        wall.upper = w.I(2);
        wall.lower = w.I(3);
        wall.length = w.R(5);
        wall.x1 = w.R(7);
        wall.y1 = w.R(8);
        wall.x2 = w.R(9);
        wall.y2 = w.R(10);
        out.walls.push_back(wall);
    }
    return true;
}

// The direction of a wall-column from end 1 to end 2 (radians), 0 when both
// ends coincide.
float WallAngle(const DunraWall& w)
{
    const float dx = w.x2 - w.x1, dy = w.y2 - w.y1;
    return dx == 0.0f && dy == 0.0f ? 0.0f : std::atan2(dy, dx);
}

std::string I(int64_t n, int w) { return rt::format_I(n, w); }
std::string F(double x, int w, int d) { return rt::format_F(x, w, d); }

std::vector<std::string> ColumnHeading()
{
    std::vector<std::string> lines{""};
    for (const char* text :
         {"柱内力输出：", "iCase           : 工况号", "Shear-X，Shear-Y: X，Y 方向的底部剪力", "Axial           : 轴力",
          "Mx-Btm，My-Btm  : X，Y 方向的底部弯矩", "Mx-Top，My-Top  : X，Y 方向的顶部弯矩", "N-C             : 柱单元号",
          "Node-i，Node-j  : 上，下节点号", "DL，Angle       : 柱长度，布置角度"})
        lines.push_back(" " + std::string(text));
    lines.push_back("");
    lines.push_back(" (iCase)  Shear-X   Shear-Y     Axial    Mx-Btm    My-Btm    Mx-Top    My-Top");
    return lines;
}

std::string DashLine() { return " " + std::string(75, '-'); }

std::string ForceLine(const MemberForces& f)
{
    std::string line = " (" + I(0, 2) + ")";
    // These are F numbers in the order of the heading: F7 and F8 shears, F9 axial force, F10 and
    // F11 bottom moments, F4 and F5 top moments.
    for (const int k : {7, 8, 9, 10, 11, 4, 5}) line += F(f[static_cast<std::size_t>(k - 1)], 10, 1);
    return line;
}

void WriteListing(const std::vector<std::string>& lines)
{
    std::ofstream out(kListingName, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
}

// The node values of a member end carrying N, the moments mx, my and the
// shears vx, vy, standing DX, DY (mm) off its node.
NodeValues EndValues(float n, float mx, float my, float vx, float vy, float dx, float dy)
{
    // The axial force acts off the node and so adds a moment there; dividing by 1000 turns
    // millimetres into metres. With n = 200, dx = 50 and my = 10 the second value is 200 * 50 /
    // 1000 + 10 = 20.
    return {n, n * dx / 1000.0f + my, n * dy / 1000.0f - mx, vx, vy};
}

void AddColumn(const DunraColumn& c, int32_t kcase)
{
    int32_t node = 0;
    float dx = 0, dy = 0;
    JXY_JD(c.x, c.y, c.x, c.y, node, dx, dy);
    if (node <= 0) return;
    const float a = c.angle * 3.141593f / 180.0f;
    const float s = std::sin(a), co = std::cos(a);
    const MemberForces& f = c.f;
    // The forces turn from the column's own axes into the plan axes, with signs reversed. Angle 0
    // gives mx = -F10, my = -F11, vx = -F7 and vy = -F8; 90 degrees gives mx = F11, my = -F10, vx
    // = F8 and vy = -F7.
    const float my = -(s * f[9] + co * f[10]);
    const float mx = s * f[10] - co * f[9];
    const float vx = s * f[7] - co * f[6];
    const float vy = -(s * f[6] + co * f[7]);
    AddNodeValues(node, kcase, EndValues(-f[8], mx, my, vx, vy, dx, dy));
}

// Each end of a wall-column takes half of its forces; the terms of F11 and
// F8 count as zero for a wall-column.
void AddWall(const DunraWall& w, int32_t kcase)
{
    const float a = WallAngle(w);
    const float s = std::sin(a), co = std::cos(a);
    const MemberForces& f = w.f;
    const float n = -f[8], mx = -co * f[9], my = -s * f[9], vx = -co * f[6], vy = -s * f[6];
    const auto end = [&](float x1, float y1, float x2, float y2) {
        int32_t node = 0;
        float dx = 0, dy = 0;
        JXY_JD(x1, y1, x2, y2, node, dx, dy);
        if (node > 0) AddNodeValues(node, kcase, EndValues(n / 2, mx / 2, my / 2, vx / 2, vy / 2, dx, dy));
    };
    end(w.x1, w.y1, w.x2, w.y2);
    // The ends are swapped because JXY_JD looks for the node nearest to its first point. An end
    // without a node adds nothing, while the other still adds its half.
    end(w.x2, w.y2, w.x1, w.y1);
}

}  // namespace

DunraForces ReadDunraForces(LoadFile& file)
{
    DunraForces out;
    Words<20> first;
    if (!first.ReadFrom(file, 1)) return out;
    // Stored before the remaining checks, so HJF_LOAD can keep the storey count even when the
    // members cannot be read.
    out.storeys = first.I(1);
    Words<21> header;
    if (out.storeys < 1 || !header.ReadFrom(file, static_cast<int64_t>(out.storeys) + 1)) return out;
    const MemberHeader h{header.I(3), header.I(4), header.I(5), header.I(6), header.I(13), int64_t{header.I(18)} + 1};
    out.column_count = static_cast<int32_t>(h.columns);
    // Every member has a record of its own: counts beyond the file's records
    // are not the file's.
    if (h.columns < 0 || h.walls < 0 || h.group < 1 || h.columns + h.walls > file.Records()) return out;
    // Walls are read only after every column succeeded; on a failure the members read so far stay
    // in out for the listing.
    out.complete = ReadColumns(file, h, out) && ReadWalls(file, h, out);
    return out;
}

std::vector<std::string> DunraListing(const DunraForces& forces)
{
    std::vector<std::string> lines;
    // The heading follows the count in the member header, not the columns read, so it appears even
    // when the first column failed.
    if (forces.column_count > 0) {
        lines = ColumnHeading();
        lines.push_back(DashLine());
    }
    int64_t k = 0;
    for (const DunraColumn& c : forces.columns) {
        lines.push_back(" N-C =" + I(++k, 4) + "  Node-i=" + I(c.upper, 6) + ",  Node-j=" + I(c.lower, 6) + ",  DL=" +
                        F(c.length, 6, 3) + "(m),   Angle=" + F(c.angle, 8, 3));
        lines.push_back(DashLine());
    }
    int64_t m = 0;
    for (const DunraWall& w : forces.walls) {
        lines.push_back(" N-Wc =" + I(++m, 4) + "  (Node-i=" + I(w.upper, 6) + ",  Node-j=" + I(w.lower, 6) + ")   DL=" +
                        F(w.length, 8, 3) + "(m)   Angle=" + F(WallAngle(w), 8, 3));
        lines.push_back(ForceLine(w.f));
        lines.push_back(DashLine());
    }
    return lines;
}

void JXY_JD(const float& X1, const float& Y1, const float& X2, const float& Y2, int32_t& NODE, float& DX, float& DY)
{
    NODE = 0;
    const float x1 = X1 * 1000.0f, y1 = Y1 * 1000.0f, x2 = X2 * 1000.0f, y2 = Y2 * 1000.0f;
    // The starting value is also a limit: a node more than 100000 mm from end 1 is not taken.
    float best = 100000.0f;
    const int32_t nodes = hz::NodeCount();
    for (int32_t j = 1; j <= nodes; ++j) {
        const float xj = hz::NodeX(j), yj = hz::NodeY(j);
        // The host writes the foot point over the segment's first end.
        float d = HUGE_VALF, fx = x1, fy = y1;
        PH_FOOTPOINT(d, fx, fy, x2, y2, xj, yj);
        // The negated test also rejects a NaN distance.
        if (!(d <= 500.0f)) continue;
        const float r = std::hypot(xj - x1, yj - y1);
        if (r <= best) {
            NODE = j;
            best = r;
        }
    }
    // DX and DY are set only here, so a caller has to test NODE before using them.
    if (NODE > 0) {
        DX = x1 - hz::NodeX(NODE);
        DY = y1 - hz::NodeY(NODE);
    }
}

void HJF_LOAD(const int32_t& KCASE)
{
    std::optional<LoadFile> file = LoadFile::Open(kFileName, kDunraRecordLength);
    const DunraForces forces = file ? ReadDunraForces(*file) : DunraForces{};
    // A zero count, which a missing file gives too, leaves the one already in CJAN.
    if (forces.storeys != 0) CJAN.nstoreys = forces.storeys;
    // Written before the completeness test, so that a partial read still shows in the listing; a
    // missing file leaves it empty.
    WriteListing(DunraListing(forces));
    if (!forces.complete) {
        ReportLoadFile(kFileName);
        return;
    }
    for (const DunraColumn& c : forces.columns) AddColumn(c, KCASE);
    for (const DunraWall& w : forces.walls) AddWall(w, KCASE);
}
