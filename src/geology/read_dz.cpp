// READ_DZ: the geology file reader, and AVERAGE, the layer averages.
//
// The file is formatted text read line by line.  Text lines go into an
// 80-character field whose numbers the host's number reader takes; the
// element records and the soil codes are free-format (list-directed) records.
// The records are cleared first, so nothing of an earlier file mixes in; every
// number taken from the file is checked against its table before it is
// stored; the end of the file or a record that cannot be read ends the reading
// with a message and IERR 1, with the unit closed and given back.
#include "geology/read_dz.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "geology/data/dz_tables.h"
#include "geology/data/message.h"
#include "host/ph.h"
#include "rt/edit_descriptors.h"
#include "rt/text_field.h"
#include "rt/truth.h"
#include "rt/units.h"

namespace {

constexpr int kLineLength = 80;

// One problem shown on the prompt line, then a key wait.
void report(std::string_view text, int32_t& ierr)
{
    show_problem(text);
    ierr = 1;
}

// "第", a number right-aligned in three characters, the TAIL and a backslash,
// in an 80-character field padded with blanks.
void report_numbered(int n, std::string_view tail, int32_t& ierr)
{
    char field[kLineLength];
    rt::set_field(field, std::string("第") + rt::format_I(n, 3) + std::string(tail) + "\\");
    report(std::string_view(field, sizeof field), ierr);
}

// The lines and records of one geology file on its unit.
class DzFile {
public:
    explicit DzFile(int32_t unit) : unit_(unit) {}

    // The next text line's numbers, as many as VALUES holds (those the line
    // does not give are 0.0); false at the end of the file or a read error.
    bool numbers(std::span<float> values)
    {
        std::string line;
        if (!rt::ok(rt::read_line(unit_, line))) return false;
        char field[kLineLength];
        rt::set_field(field, line);
        std::fill(values.begin(), values.end(), 0.0f);
        PH_READREALS(field, kLineLength, values.data(), static_cast<int32_t>(values.size()));
        return true;
    }

    // One free-format record of as many numbers as VALUES holds.
    bool record(std::span<float> values) { return rt::ok(rt::read_list(unit_, {values})); }

    bool skip_line()
    {
        std::string line;
        return rt::ok(rt::read_line(unit_, line));
    }

private:
    int32_t unit_;
};

int32_t held(int32_t n, int limit) { return n < 0 ? 0 : (n > limit ? limit : n); }

struct Header {
    int32_t np = 0, ne = 0, nl = 0;  // as the file gives them
    float reference = 0.0f;
};

// Step 3: the header, with the counts stored as far as the tables hold them.
// False when the line is missing or a count lies beyond its table (after
// every such count has been reported).
bool read_header(DzFile& file, Header& h, int32_t& ierr)
{
    std::array<float, 4> v{};
    if (!file.numbers(v)) return false;
    h = {rt::NINT(v[0]), rt::NINT(v[1]), rt::NINT(v[2]), v[3]};
    CDZDATA.NP = held(h.np, dz::kBoreholes);
    CDZDATA.NE = held(h.ne, dz::kElements);
    CDZDATA.NL = held(h.nl, dz::kLayers);
    bool fits = true;
    if (h.np > dz::kBoreholes) report("勘测点数大于240 \\", ierr), fits = false;
    if (h.ne > dz::kElements) report("单元数大于250 \\", ierr), fits = false;
    if (h.nl > dz::kLayers) report("土层数大于36 \\", ierr), fits = false;
    return fits;
}

// Step 4: the elements, each stored under its own number with its boreholes
// reversed (only when every number lies in its table), then the soil codes.
bool read_elements_and_soils(DzFile& file)
{
    for (int k = 0; k < CDZDATA.NE; ++k) {
        std::array<float, 4> v{};
        if (!file.record(v)) return false;
        const int e = rt::NINT(v[0]);
        const int b[3] = {rt::NINT(v[1]), rt::NINT(v[2]), rt::NINT(v[3])};
        if (!dz::element_ok(e) || !dz::borehole_ok(b[0]) || !dz::borehole_ok(b[1]) || !dz::borehole_ok(b[2])) continue;
        for (int j = 0; j < 3; ++j) CDZDATA.IE[2 - j][e - 1] = b[j];
    }
    if (CDZDATA.NL == 0) return true;
    std::array<float, dz::kLayers> codes{};
    const std::span<float> wanted(codes.data(), static_cast<std::size_t>(CDZDATA.NL));
    if (!file.record(wanted)) return false;
    for (int l = 0; l < CDZDATA.NL; ++l) CDZDATA.KSOIL[l] = rt::NINT(codes[static_cast<std::size_t>(l)]);
    return true;
}

// Step 5: one borehole block; B is the borehole number it gives.
bool read_borehole(DzFile& file, float reference, int& b, int32_t& ierr)
{
    std::array<float, 5> head{};
    if (!file.numbers(head)) return false;
    b = rt::NINT(head[0]);
    if (dz::borehole_ok(b)) {
        CDZPROP.XB[b - 1] = 1000.0f * head[1];
        CDZPROP.YB[b - 1] = 1000.0f * head[2];
        dz::set_level(b, 0, head[3] - reference);
        CDZDATA.W[b - 1] = head[4] - reference;
    }
    for (int k = 0; k < CDZDATA.NL; ++k) {
        std::array<float, 7> v{};
        if (!file.numbers(v)) return false;
        const int l = rt::NINT(v[0]);
        if (!dz::borehole_ok(b) || !dz::layer_ok(l)) continue;
        dz::set_level(b, l, v[1] - reference);
        constexpr int kPropOf[5] = {1, 2, 5, 3, 4};  // where the third to seventh numbers go
        for (int j = 0; j < 5; ++j) dz::set_prop(kPropOf[j], b, l, v[static_cast<std::size_t>(2 + j)]);
    }
    if (!dz::borehole_ok(b)) return true;
    for (int l = 1; l <= CDZDATA.NL; ++l) {
        if (dz::level(b, l) > dz::level(b, l - 1)) report_numbered(b, " 勘测点土层标高有误 ", ierr);
    }
    return true;
}

// Step 6: the closing section; its end, wherever it comes, ends it quietly.
void read_closing(DzFile& file)
{
    if (!file.skip_line()) return;
    for (int k = 0; k < CDZDATA.NL; ++k) {
        std::array<float, 3> v{};
        if (!file.numbers(v)) return;
        const int l = rt::NINT(v[0]);
        dz::set_avg(6, l, v[1]);
        dz::set_avg(7, l, v[2]);
    }
}

// Step 7: every element's boreholes must run clockwise in the file, that is
// counter-clockwise as stored.
void check_elements(int32_t& ierr)
{
    for (int e = 1; e <= dz::elements_held(); ++e) {
        float x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            x[k] = dz::xb(dz::element_borehole(e, k + 1));
            y[k] = dz::yb(dz::element_borehole(e, k + 1));
        }
        const double d = double{x[0]} * (y[1] - y[2]) + double{x[1]} * (y[2] - y[0]) + double{x[2]} * (y[0] - y[1]);
        if (d <= 0.0) report_numbered(e, " 单元的节点排列不是顺时针 ", ierr);
    }
}

enum class Reading { Whole, Refused, Broken };

// Steps 3 to 6.  Refused: a count lies beyond its table (reported, nothing
// after the header read); Broken: the file ended early or held a record that
// could not be read.
Reading read_sections(DzFile& file, int32_t& ierr)
{
    Header h;
    if (!read_header(file, h, ierr)) return ierr != 0 ? Reading::Refused : Reading::Broken;
    if (!read_elements_and_soils(file)) return Reading::Broken;
    for (int b = 0; b != h.np;) {
        if (!read_borehole(file, h.reference, b, ierr)) return Reading::Broken;
    }
    read_closing(file);
    return Reading::Whole;
}

} // namespace

void READ_DZ(const char* name, int name_len, int32_t& ierr)
{
    ierr = 0;
    const std::string file_name(rt::field_text(name, name_len < 0 ? 0 : static_cast<std::size_t>(name_len)));
    if (file_name.empty() || !rt::file_exists(file_name)) {
        ierr = 9;
        CDZFILE.LOADED = 0;
        return;
    }
    std::memset(&CDZDATA, 0, sizeof CDZDATA);
    std::memset(&CDZPROP, 0, sizeof CDZPROP);
    int32_t unit = 0;
    PH_GETUNIT(unit);
    const rt::OpenSpec spec{rt::FileStatus::Old, rt::Access::Sequential, rt::Form::Formatted, 0};
    Reading reading = Reading::Broken;
    if (rt::ok(rt::open_unit(unit, file_name, spec))) {
        DzFile file(unit);
        reading = read_sections(file, ierr);
        if (reading == Reading::Broken) report("地质数据文件不完整或有误 \\", ierr);
        rt::close_unit(unit);
    } else {
        report("地质数据文件打不开 \\", ierr);
    }
    PH_FREEUNIT(unit);
    // The mesh is checked only when it was read whole.
    if (reading == Reading::Whole) check_elements(ierr);
    AVERAGE();
}

void AVERAGE()
{
    for (int l = 1; l <= dz::layers_held(); ++l) {
        double sum[5] = {};
        int count[5] = {};
        for (int b = 1; b <= dz::boreholes_held(); ++b) {
            for (int j = 1; j <= 5; ++j) {
                const float p = dz::prop(j, b, l);
                if (j < 5 ? p > 0.0f : p != 0.0f) sum[j - 1] += p, ++count[j - 1];
            }
        }
        for (int j = 1; j <= 5; ++j) {
            const double mean = count[j - 1] == 0 ? 0.0 : sum[j - 1] / count[j - 1];
            dz::set_avg(j, l, static_cast<float>(mean));
        }
        if (sum[1] < 0.1 || count[1] == 0) dz::set_avg(2, l, 18.0f);
    }
}
