// Writers of the load files for the tests: the member-force file WFRC.DUN of
// DUNRA, the civil-defence load file RFHZZF.KF and QUB's result file
// DATW.qub, each from a description of what it holds, laid out record by
// record as the programs that write them lay them out.  Header only, so that
// the suite that makes the sample project's files uses them too.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace load_files {

// Little-endian words, records of a fixed length.
class Records {
public:
    explicit Records(std::size_t recl) : recl_(recl) {}

    // Word W (from 1) of record REC (from 1).
    void put(std::size_t rec, std::size_t w, uint32_t value)
    {
        const std::size_t at = (rec - 1) * recl_ + 4 * (w - 1);
        if (bytes_.size() < at + 4) bytes_.resize(at + 4, '\0');
        for (int b = 0; b < 4; ++b) bytes_[at + static_cast<std::size_t>(b)] = static_cast<char>(value >> (8 * b) & 0xFF);
    }
    void i(std::size_t rec, std::size_t w, int32_t v) { put(rec, w, std::bit_cast<uint32_t>(v)); }
    void r(std::size_t rec, std::size_t w, float v) { put(rec, w, std::bit_cast<uint32_t>(v)); }
    // Pads the file to whole records.
    std::string bytes() const
    {
        std::string b = bytes_;
        if (recl_ > 0 && b.size() % recl_ != 0) b.resize((b.size() / recl_ + 1) * recl_, '\0');
        return b;
    }

private:
    std::size_t recl_;
    std::string bytes_;
};

// The force record of a member: F1 to F12 at f[0] to f[11].
using Forces = std::array<float, 12>;

// F4 top Mx, F5 top My, F7 shear x, F8 shear y, F9 axial, F10 base Mx, F11 base My.
inline Forces forces(float f7, float f8, float f9, float f10, float f11, float f4 = 0, float f5 = 0)
{
    Forces f{};
    f[3] = f4, f[4] = f5, f[6] = f7, f[7] = f8, f[8] = f9, f[9] = f10, f[10] = f11;
    return f;
}

struct Column {
    float x = 0, y = 0, angle = 0;  // m, m, degrees
    Forces f{};
    int32_t upper = 0, lower = 0;
    float length = 3.0f;
    int32_t groups = 1;             // record groups the column takes
};

struct Wall {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // m
    Forces f{};
    int32_t upper = 0, lower = 0;
    float length = 0;
};

// WFRC.DUN: record 1 with the storey count n; the member header of the
// lowest storey at record n + 1; the columns, then the walls, each a group
// of NLC + 1 records whose first is the member record and whose record at
// the force offset is the force record.
struct Wfrc {
    int32_t storeys = 2;
    int32_t nlc = 1;
    int32_t force_offset = 1;
    std::vector<Column> columns;
    std::vector<Wall> walls;
    // Written in place of the counts of the header when not negative.
    int32_t column_count = -1, wall_count = -1;

    std::string bytes() const
    {
        Records rec(120);
        rec.i(1, 1, storeys);
        for (std::size_t w = 2; w <= 20; ++w) rec.i(1, w, 0);
        const std::size_t header = static_cast<std::size_t>(storeys) + 1;
        const std::size_t group = static_cast<std::size_t>(nlc) + 1;
        const std::size_t first_column = header + 1;
        std::size_t groups = 0;
        // A negative group count is written as it stands but moves nothing.
        const auto taken = [](const Column& c) { return static_cast<std::size_t>(c.groups > 0 ? c.groups : 0); };
        for (const Column& c : columns) groups += taken(c);
        const std::size_t first_wall = first_column + group * groups;
        rec.i(header, 3, column_count >= 0 ? column_count : static_cast<int32_t>(columns.size()));
        rec.i(header, 4, static_cast<int32_t>(first_column));
        rec.i(header, 5, wall_count >= 0 ? wall_count : static_cast<int32_t>(walls.size()));
        rec.i(header, 6, static_cast<int32_t>(first_wall));
        rec.i(header, 13, force_offset);
        rec.i(header, 18, nlc);
        rec.r(header, 21, 0.0f);
        std::size_t g = 0;
        for (const Column& c : columns) {
            const std::size_t at = group * g + first_column;
            rec.i(at, 2, c.upper), rec.i(at, 3, c.lower);
            rec.r(at, 4, c.x), rec.r(at, 5, c.y), rec.r(at, 6, c.angle), rec.r(at, 10, c.length);
            rec.i(at, 25, c.groups);
            put_forces(rec, at + static_cast<std::size_t>(force_offset), c.f);
            g += taken(c);
        }
        for (std::size_t m = 0; m < walls.size(); ++m) {
            const Wall& w = walls[m];
            const std::size_t at = m * group + first_wall;
            rec.i(at, 2, w.upper), rec.i(at, 3, w.lower), rec.r(at, 5, w.length);
            rec.r(at, 7, w.x1), rec.r(at, 8, w.y1), rec.r(at, 9, w.x2), rec.r(at, 10, w.y2);
            rec.r(at, 15, 0.0f);
            put_forces(rec, at + static_cast<std::size_t>(force_offset), w.f);
        }
        return rec.bytes();
    }

private:
    static void put_forces(Records& rec, std::size_t at, const Forces& f)
    {
        for (std::size_t k = 0; k < f.size(); ++k) rec.r(at, k + 1, f[k]);
    }
};

// RFHZZF.KF: records of one word: NA, NB, the node pairs, the grid-line pairs.
struct Rfhzzf {
    std::vector<std::pair<int32_t, float>> nodes, lines;

    std::string bytes() const
    {
        Records rec(4);
        std::size_t r = 1;
        rec.i(r++, 1, static_cast<int32_t>(nodes.size()));
        rec.i(r++, 1, static_cast<int32_t>(lines.size()));
        for (const auto* list : {&nodes, &lines})
            for (const auto& [number, value] : *list) rec.i(r++, 1, number), rec.r(r++, 1, value);
        return rec.bytes();
    }
};

// DATW.qub for NNODEB nodes: record 1 begins with k; record k + 2 holds the
// node values, the wall values and two integers.
struct Datw {
    int32_t nnodeb = 0;
    int8_t k = 0;
    std::vector<float> nodes, walls;

    std::string bytes() const
    {
        const std::size_t recl = 24 * static_cast<std::size_t>(nnodeb);
        Records rec(recl);
        rec.put(1, 1, static_cast<uint8_t>(k));
        const std::size_t at = static_cast<std::size_t>(k) + 2;
        std::size_t w = 1;
        for (const float v : nodes) rec.r(at, w++, v);
        for (const float v : walls) rec.r(at, w++, v);
        rec.i(at, w++, 0), rec.i(at, w++, 0);
        return rec.bytes();
    }
};

}  // namespace load_files
