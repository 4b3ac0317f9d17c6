/*
 * Turns the JSON text of a section file into a DesignFile whose numbers have been checked against
 * fixed ranges. read_design_file checks the file's kind and size, loads it and hands the text to
 * read_design_text, which parses it and reads field by field through small helpers that check a
 * range, supply a default or match a word. The first field found wrong ends the reading through
 * the node's fail, so a caller gets either a whole DesignFile or an exception.
 */
#include "design_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "kfmain/json_document.h"
#include "kfmain/json_fields.h"

namespace kfhost {
namespace {

using kfproject::Node;
using kfproject::ProjectError;

// Lengths of a section and the loads beyond any real column.
constexpr float kMaxLength = 20000.0f;
constexpr float kMaxLoad = 1.0e7f;

struct Named {
    std::string_view name;
    int32_t value;
};
constexpr std::array<Named, 3> kCodes = {{{"GB", 1}, {"BS", 2}, {"ACI", 3}}};
constexpr std::array<Named, 3> kKinds = {{{"ordinary", 0}, {"seismic", 1}, {"amplified", 2}}};

// Uses the stream's default format of six significant digits, so the limit 1.0e7 appears in a
// message as 1e+07 and 20000 as 20000.
std::string shown(float v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

float real_in(const Node& node, float lo, float hi)
{
    const float v = node.real();
    if (v < lo || v > hi) node.fail(shown(v) + " is outside " + shown(lo) + " .. " + shown(hi));
    return v;
}

float real_in_or(const Node& object, std::string_view key, float fallback, float lo, float hi)
{
    return object.has(key) ? real_in(object.member(key), lo, hi) : fallback;
}

template <std::size_t N>
int32_t named(const Node& node, const std::array<Named, N>& names)
{
    // The match is exact, case included: "seismic" gives 1, while "Seismic" ends in the message
    // that lists ordinary, seismic, amplified. No value follows the call to fail, so it must not
    // return.
    const std::string text = node.text();
    std::string listed;
    for (const Named& n : names) {
        if (text == n.name) return n.value;
        listed += (listed.empty() ? "" : ", ") + std::string(n.name);
    }
    node.fail(kfproject::quoted_excerpt(text) + " is not one of " + listed);
}

BIAX_SECTION read_section(const Node& s)
{
    s.expect_object({"b", "h", "bf", "hf", "bf2", "hf2", "s", "t"});
    BIAX_SECTION sec;
    sec.b = real_in(s.member("b"), 1.0f, kMaxLength);
    sec.h = real_in(s.member("h"), 1.0f, kMaxLength);
    sec.bf = real_in_or(s, "bf", 0.0f, 0.0f, kMaxLength);
    sec.hf = real_in_or(s, "hf", 0.0f, 0.0f, kMaxLength);
    sec.bf2 = real_in_or(s, "bf2", 0.0f, 0.0f, kMaxLength);
    sec.hf2 = real_in_or(s, "hf2", 0.0f, 0.0f, kMaxLength);
    sec.s = real_in_or(s, "s", 0.0f, -kMaxLength, kMaxLength);
    sec.t = real_in_or(s, "t", 0.0f, -kMaxLength, kMaxLength);
    // Equality is refused too, so some web height is left: with h 600, flanges of 200 and 399 pass
    // but 200 and 400 do not. Omitted flanges count as 0 and pass.
    if (sec.hf + sec.hf2 >= sec.h) s.fail("the flanges hf + hf2 are not thinner than the height h");
    return sec;
}

BIAX_ROW read_row(const Node& r)
{
    r.expect_object({"N", "M1", "M2", "kind"});
    BIAX_ROW row;
    row.N = real_in(r.member("N"), -kMaxLoad, kMaxLoad);
    row.M1 = real_in(r.member("M1"), -kMaxLoad, kMaxLoad);
    row.M2 = real_in(r.member("M2"), -kMaxLoad, kMaxLoad);
    // The row keeps its kind as a float, so the integer from kKinds is converted; a missing kind
    // counts as ordinary, 0.
    row.kind = r.has("kind") ? static_cast<float>(named(r.member("kind"), kKinds)) : 0.0f;
    return row;
}

} // namespace

const char* code_name(int32_t code)
{
    switch (code) {
    case 1: return "GB 50010";
    case 2: return "BS 8110";
    default: return "ACI 318";
    }
}

DesignFile read_design_text(std::string_view text, const std::string& file_label)
{
    const nlohmann::json doc = kfproject::parse_document(text, file_label);
    const Node root(doc, file_label, "");
    root.expect_object({"code", "section", "cover", "l0x", "l0y", "angle", "fy", "concrete", "unit_weight",
                        "seismic_grade", "corner", "tension_amplification", "combinations"});
    DesignFile f;
    f.code = named(root.member("code"), kCodes);
    f.section = read_section(root.member("section"));
    const Node cover = root.member("cover");
    f.cover = real_in(cover, 1.0f, kMaxLength);
    // Bars sit this far in from opposite faces, so twice the cover must stay below the smaller
    // side: a 400 by 600 section takes 199 but not 200.
    if (!(2.0f * f.cover < std::min(f.section.b, f.section.h)))
        cover.fail("the bars at " + shown(f.cover) + " from the faces do not fit into the web");
    f.l0x = real_in(root.member("l0x"), 0.0f, 100.0f * kMaxLength);
    f.l0y = real_in(root.member("l0y"), 0.0f, 100.0f * kMaxLength);
    f.angle = real_in_or(root, "angle", 0.0f, -360.0f, 360.0f);
    f.fy = real_in(root.member("fy"), 100.0f, 1000.0f);
    f.concrete = real_in(root.member("concrete"), 10.0f, 150.0f);
    f.unit_weight = real_in_or(root, "unit_weight", 2300.0f, 1000.0f, 4000.0f);
    f.seismic_grade = kfproject::integer_or(root, "seismic_grade", 5, 0, 5);
    f.corner = kfproject::boolean_or(root, "corner", false);
    f.tension_amplification = kfproject::boolean_or(root, "tension_amplification", false);
    const Node rows = root.member("combinations");
    if (rows.array_size(kMaxDesignRows, "combinations") == 0) rows.fail("no combination to design for");
    kfproject::read_elements(rows, kMaxDesignRows, "combinations",
                             [&](const Node& r, std::size_t) { f.rows.push_back(read_row(r)); });
    return f;
}

DesignFile read_design_file(const std::filesystem::path& file)
{
    const std::string label = file.string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw ProjectError(label + ": is not a readable file");
    // On a fault file_size sets ec and returns the largest uintmax_t value, so ec is tested before
    // the size; otherwise an unreadable file would be called too large. The limit is applied
    // before the contents are loaded.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) throw ProjectError(label + ": cannot be read");
    if (size > static_cast<std::uintmax_t>(kMaxDesignBytes))
        throw ProjectError(label + ": is larger than a section file can be (" + std::to_string(size) +
                           " bytes, at most " + std::to_string(kMaxDesignBytes) + ")");
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) throw ProjectError(label + ": cannot be read");
    return read_design_text(text, label);
}

} // namespace kfhost
