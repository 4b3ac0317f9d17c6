/*
 * Designs one column section from a file and prints the result. The file's values are turned into
 * the driver's input, BIAX_DRIVER runs once, and its outputs are gathered in one Design together
 * with a copy of the global CBIAXRES. Both printers read that Design and the file's rows, so text
 * and JSON report the same run. The meaning of several output fields depends on whether the shape
 * is 0, the rectangle, or a flanged one.
 */
#include "design.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "design_file.h"
#include "host_run.h"
#include "kfmain/json_fields.h"
#include "rcdesign/bar_select.h"
#include "rcdesign/biax_driver.h"
#include "rcdesign/cbiaxres.h"

namespace kfhost {
namespace {

using Json = nlohmann::ordered_json;

// The file gives the angle in degrees and the driver gets radians: 90 becomes about 1.5708.
constexpr float kDegree = 3.14159265f / 180.0f;

// Indexed by the driver's shape case, 0 to 8; the four L cases 3 to 6 share a name.
const char* const kShapeNames[] = {"rectangle", "T", "inverted T", "L", "L", "L", "L", "I", "cross"};
const char* const kKindNames[] = {"ordinary", "seismic", "amplified"};

const char* kind_name(float kind)
{
    // The kind is stored as a float and cut to a whole number; values outside 0 to 2 read as
    // ordinary.
    const int k = static_cast<int>(kind);
    return k >= 0 && k <= 2 ? kKindNames[k] : kKindNames[0];
}

struct Design {
    BIAX_SECTION section;  // as the driver leaves it
    BIAX_DRIVER_OUT out;
    CBIAXRES_t res{};
};

Design design(const DesignFile& f)
{
    BIAX_DRIVER_IN in;
    in.code = f.code;
    in.count = static_cast<int32_t>(f.rows.size());
    // Points into the file's own vector, so f.rows must stay unchanged while the driver runs.
    in.rows = f.rows.data();
    in.as = f.cover;
    in.l0x = f.l0x;
    in.l0y = f.l0y;
    in.theta = f.angle * kDegree;
    in.fy = f.fy;
    in.concrete = f.concrete;
    in.unitWeight = f.unit_weight;
    in.grade = f.seismic_grade;
    in.tensionEta = f.tension_amplification ? 1 : 0;
    in.corner = f.corner ? 1 : 0;
    Design d;
    // The driver works on this copy and may change it, which leaves the section in f as it was
    // read.
    d.section = f.section;
    BIAX_DRIVER(in, d.section, d.out);
    // Copied right after the run, because the global record does not belong to this one design.
    d.res = CBIAXRES;
    return d;
}

// The smallest bar of the table whose area covers a, in mm; 0 beyond the
// largest.
int covering_diameter(float a)
{
    // Walks from the last entry to the first and stops at the first bar that fits, so the table
    // has to list the largest bar at 1. The 0.05 absorbs rounding: 314.20 is still covered by a
    // bar of 314.16.
    for (int i = bar_table::SIZES; i >= 1; --i)
        if (bar_table::area[i] >= a - 0.05f) return bar_table::diameter[i];
    return 0;
}

// A result in JSON as its six significant digits, not the float's binary
// tail (3300.0, not 3300.00048828125).
double shown(float v)
{
    char text[32];
    // Larger values lose digits as well: 1234567 becomes 1234570.
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(v));
    return std::strtod(text, nullptr);
}

std::string fixed(double v, int digits = 1)
{
    char text[64];
    // snprintf cuts a text that would not fit the buffer instead of writing past it.
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

std::string bar_text(int count, float area)
{
    const int d = covering_diameter(area);
    std::string s = std::to_string(count) + " of " + fixed(area) + " mm2";
    // A diameter of 0 means that no bar in the table is large enough, and the size is then left
    // out.
    return d > 0 ? s + " (" + std::to_string(d) + " mm bar)" : s;
}

// The bars: the rectangle's corner bars and middle bars per face, or the
// flanged section's corner group and face groups.
Json bars_json(const Design& d)
{
    const BIAX_DRIVER_OUT& o = d.out;
    // For the rectangle r25 is the area of one corner bar, while r26 and r27 are totals shared by
    // the n28 and n29 bars of a face. A total of 1256 over 4 bars gives 314 each, and a face
    // without bars gives 0 instead of a division by zero.
    if (o.shape == 0) {
        return Json{{"corner_bars", 4},
                    {"corner_bar_area", shown(o.r25)},
                    {"bars_per_face_b", o.n28},
                    {"bar_area_face_b", shown(o.n28 > 0 ? o.r26 / static_cast<float>(o.n28) : 0.0f)},
                    {"bars_per_face_h", o.n29},
                    {"bar_area_face_h", shown(o.n29 > 0 ? o.r27 / static_cast<float>(o.n29) : 0.0f)}};
    }
    // For flanged shapes the same fields hold other things: n28 and r26 are the corner bars and
    // their total steel, n29 and r27 those of the faces.
    return Json{{"corner_bars", o.n28}, {"corner_steel", shown(o.r26)}, {"face_bars", o.n29},
                {"face_steel", shown(o.r27)}};
}

void print_text(const DesignFile& f, const Design& d, std::ostream& out)
{
    const BIAX_DRIVER_OUT& o = d.out;
    const BIAX_SECTION& s = d.section;
    // The gross area is worked back from the steel and its ratio: 3300 mm2 at 0.011 gives 300000
    // mm2. It is shown as 0 when the ratio is 0.
    const float A = o.ratio > 0.0f ? o.As / o.ratio : 0.0f;
    out << "code " << code_name(f.code) << ", " << kShapeNames[o.shape] << " section (shape case " << o.shape
        << "), " << f.rows.size() << " combinations\n";
    out << "section: b " << s.b << " h " << s.h << " bf " << s.bf << " hf " << s.hf << " bf2 " << s.bf2
        << " hf2 " << s.hf2 << " s " << s.s << " t " << s.t << "\n";
    // The ratios are fractions and are printed as percentages, so 0.011 reads 1.10 %.
    out << "steel found: As " << fixed(o.As) << " mm2, " << fixed(100.0 * o.ratio, 2) << " % of " << fixed(A, 0)
        << " mm2 (As,min " << fixed(o.AsMin) << ", ratio limits " << fixed(100.0 * o.rhoMin, 2) << " % .. "
        << fixed(100.0 * o.rhoMax, 2) << " %)\n";
    if (o.shape == 0) {
        const float a2 = o.n28 > 0 ? o.r26 / static_cast<float>(o.n28) : 0.0f;
        const float a3 = o.n29 > 0 ? o.r27 / static_cast<float>(o.n29) : 0.0f;
        out << "bars chosen: corners " << bar_text(4, o.r25) << "; each face b " << bar_text(o.n28, a2)
            << "; each face h " << bar_text(o.n29, a3) << "\n";
    } else {
        out << "bars chosen: " << o.n28 << " corner bars, " << fixed(o.r26) << " mm2 in all; " << o.n29
            << " face bars, " << fixed(o.r27) << " mm2 in all\n";
    }
    // The governing row counts from 1, and 0 means that no combination governs; hence the check
    // before the index is lowered by one.
    if (o.governing > 0) {
        const BIAX_ROW& r = f.rows[static_cast<std::size_t>(o.governing - 1)];
        out << "governing combination: row " << o.governing << " (N " << r.N << ", M1 " << r.M1 << ", M2 " << r.M2
            << ", " << kind_name(r.kind) << "), visited at position " << d.res.position << "\n";
    } else {
        out << "governing combination: none needs more than the axial steel of row " << d.res.position << "\n";
    }
    out << "CBIAXRES: " << d.res.position << " " << d.res.largest26 << " " << d.res.largest27 << " "
        << d.res.largest25 << " " << d.res.N << " " << d.res.M1 << " " << d.res.M2 << " " << d.res.kind << "\n";
    out << "fc " << fixed(o.fc0, 2) << " (used " << fixed(o.fc, 2) << "), phi " << fixed(o.phi, 3) << ", eta "
        << fixed(o.etax, 3) << " / " << fixed(o.etay, 3) << ", muN " << fixed(o.muN, 3) << ", gammaRE "
        << fixed(o.gammaRE, 2) << ", status " << o.status << " (last combination)\n";
}

void print_json(const DesignFile& f, const Design& d, std::ostream& out)
{
    const BIAX_DRIVER_OUT& o = d.out;
    const BIAX_SECTION& s = d.section;
    // Stays null in the output when no combination governs, so the key is present either way.
    Json governing = nullptr;
    if (o.governing > 0) {
        const BIAX_ROW& r = f.rows[static_cast<std::size_t>(o.governing - 1)];
        governing = Json{{"row", o.governing}, {"position", d.res.position}, {"N", shown(r.N)},
                         {"M1", shown(r.M1)},  {"M2", shown(r.M2)},        {"kind", kind_name(r.kind)}};
    }
    // The ordered JSON type keeps the keys in the order written here. A braced list of pairs that
    // start with a string becomes an object, while Json::array keeps the plain value lists as
    // arrays.
    const Json doc = {
        {"code", code_name(f.code)},
        {"shape_case", o.shape},
        {"section", {{"b", shown(s.b)}, {"h", shown(s.h)}, {"bf", shown(s.bf)}, {"hf", shown(s.hf)},
                     {"bf2", shown(s.bf2)}, {"hf2", shown(s.hf2)}, {"s", shown(s.s)}, {"t", shown(s.t)}}},
        {"combinations", f.rows.size()},
        {"steel", {{"As", shown(o.As)}, {"ratio", shown(o.ratio)}, {"As_min", shown(o.AsMin)},
                   {"rho_min", shown(o.rhoMin)}, {"rho_max", shown(o.rhoMax)}}},
        {"bars", bars_json(d)},
        {"governing", governing},
        {"CBIAXRES", Json::array({d.res.position, shown(d.res.largest26), shown(d.res.largest27),
                                  shown(d.res.largest25), shown(d.res.N), shown(d.res.M1), shown(d.res.M2),
                                  d.res.kind})},
        {"fc", shown(o.fc0)},
        {"fc_used", shown(o.fc)},
        {"phi", shown(o.phi)},
        {"eta", Json::array({shown(o.etax), shown(o.etay)})},
        {"mu_N", shown(o.muN)},
        {"gamma_RE", shown(o.gammaRE)},
        {"status", o.status},
    };
    out << doc.dump(2) << "\n";
}

} // namespace

int run_design(const DesignOptions& options, std::ostream& out, std::ostream& err)
{
    // Declared outside the try block because the design and the printers still need it.
    DesignFile f;
    try {
        f = read_design_file(options.file);
    } catch (const kfproject::ProjectError& e) {
        // Just the reader's own error type is reported and turned into an exit status; other
        // exceptions pass on to the caller.
        err << "kfhost design: " << e.what() << "\n";
        return kFailed;
    }
    const Design d = design(f);
    if (options.json) print_json(f, d, out);
    else print_text(f, d, out);
    return 0;
}

} // namespace kfhost
