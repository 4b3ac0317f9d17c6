// The project reader: the sample project fills the records as its file says,
// and a broken file gives one message naming the item and the field while
// every record is left empty.
#include "kfmain/project_reader.h"

#include <sys/stat.h>
#include <time.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/kf_records.h"
#include "kfmain/record_set.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::json;

// Feeds project texts and files to the reader and checks the global records it fills, or the one
// message it gives on refusal. The records are shared by all tests, so a test loads what it needs
// first. Most refusal tests load the sample beforehand, because only full records can show that a
// refused read empties them. Broken input comes from three sources: a table of changes to a small
// valid project, a table of raw texts, and files of the wrong kind or size. The later tests cover
// nesting depth, message length and the example in the format description.
const std::string kSample = std::string(NVRB_SOURCE_DIR) + "/examples/sample/project.json";

// Compares the raw bytes of the record, so padding and unused array slots count as well as named
// fields. A record with count 0 but a name left in slot 0 is not empty here.
template <typename T>
bool all_zero(const T& record)
{
    // Reading an object through unsigned char is allowed for any type, which lets one template
    // serve all the records.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        if (bytes[i] != 0) return false;
    return true;
}

// True only when all twelve records are zero throughout. A further record filled by the reader has
// to be added here, or its leftovers go unnoticed. The geology name and placement are not covered.
bool records_empty()
{
    return all_zero(CPILE) && all_zero(CTYPEPILE) && all_zero(CIDAIS) && all_zero(CDAIS) && all_zero(CXY_RV_FDT) &&
           all_zero(CRVGJ) && all_zero(CRVGJBZ) && all_zero(CPAPERPARA) && all_zero(CFULLWALL) &&
           all_zero(CDLQL) && all_zero(CIDJQL) && all_zero(LTR_KFRVSGT_PARA);
}

// Takes all N bytes and does not stop at a NUL, so a comparison also checks the filling behind the
// text.
template <std::size_t N>
std::string field(const std::array<char, N>& f)
{
    return std::string(f.data(), N);
}

// Fills with blanks to n bytes, the form in which most text fields are expected. The text must not
// be longer than n: the subtraction is unsigned and would wrap to a huge count, at which the
// string constructor throws.
std::string padded(const std::string& text, std::size_t n)
{
    return text + std::string(n - text.size(), ' ');
}

// A file that cannot be opened gives an empty string, not an error.
std::string file_bytes_of(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces whatever the records held with the sample project. A failed ASSERT_TRUE leaves this
// helper only; the calling test goes on with its own checks.
void load_sample()
{
    std::string message;
    ASSERT_TRUE(kfproject::load_project(kSample, message)) << message;
}

// These totals belong to the sample file: adding a node, a pile or a cap there means changing the
// number here.
TEST(ProjectReader, SampleFillsTheCounts)
{
    load_sample();
    EXPECT_EQ(CXY_RV_FDT.count, 10);
    EXPECT_EQ(CRVGJ.count, 3);
    EXPECT_EQ(CRVGJBZ.count, 10);
    EXPECT_EQ(CTYPEPILE.count, 2);
    EXPECT_EQ(CPILE.count, 4);
    EXPECT_EQ(CDAIS.count, 8);
    EXPECT_EQ(CIDAIS.count, 9);
    EXPECT_FLOAT_EQ(CPAPERPARA.scale, 30.0f);
    EXPECT_EQ(LTR_KFRVSGT_PARA.pile_symbol, 1);
    EXPECT_EQ(CDLQL.ground_beam_kinds, 2);
    EXPECT_EQ(CDLQL.ring_beam_kinds, 1);
    // The four bytes of the name are followed by 16 blanks, so the field has no terminating NUL.
    EXPECT_EQ(field(CDLQL.ring_beam_names[0]), padded("QL-1", 20));
    EXPECT_EQ(kfproject::project_geology(), "site.dz");
}

// The accessors take numbers that start at 1, as references in the project file do: record(3) is
// the last of three sections. Plain arrays such as ring_beam_names start at 0.
TEST(ProjectReader, SampleStructuralModel)
{
    load_sample();
    EXPECT_FLOAT_EQ(CXY_RV_FDT.node(7)->x, 24000.0f);
    EXPECT_EQ(CXY_RV_FDT.no_text[7], 1);
    EXPECT_EQ(CXY_RV_FDT.no_text[6], 0);

    const KfSection& round = *CRVGJ.record(3);
    EXPECT_EQ(round.kind, kf::kSectionRound);
    EXPECT_EQ(round.b, 500);
    // Sections are kept twice, as whole numbers in record and as reals in size. The round section
    // has its 500 as width and a height of 0, while section 2 has a height of its own.
    EXPECT_FLOAT_EQ(CRVGJ.size(3)->width, 500.0f);
    EXPECT_FLOAT_EQ(CRVGJ.size(3)->height, 0.0f);
    EXPECT_FLOAT_EQ(CRVGJ.size(2)->height, 400.0f);

    const KfColumn& c6 = *CRVGJBZ.column(6);
    EXPECT_EQ(c6.node, 6);
    EXPECT_EQ(c6.section, 1);
    EXPECT_EQ(c6.dx, 100);
    EXPECT_EQ(c6.dy, -100);
    // A column keeps its angle in whole degrees. Piles and placed caps keep theirs in radians, as
    // the tests below show.
    EXPECT_EQ(c6.angle, 30);
    // The name field has 8 bytes: three letters, a NUL and four blanks. The explicit length is
    // needed because the string would otherwise end at the NUL. The NUL takes one byte, so a
    // column name has at most 7.
    EXPECT_EQ(field(*CRVGJBZ.name(6)), std::string("KZ6\0    ", 8));
}

TEST(ProjectReader, SamplePiles)
{
    load_sample();
    const KfPileType& round = *CTYPEPILE.type(1);
    EXPECT_EQ(round.code, 202);   // soil layer 2, round
    // Both size fields of a round pile hold the same 600.
    EXPECT_EQ(round.size_a, 600);
    EXPECT_EQ(round.size_b, 600);
    const KfPileType& square = *CTYPEPILE.type(2);
    EXPECT_EQ(square.code, 1);
    EXPECT_EQ(field(CPILE.type_names[0]), padded("灌注桩", 20));   // GBK, as the literal

    EXPECT_EQ(CPILE.pile(4)->type, 2);
    EXPECT_FLOAT_EQ(CPILE.pile(4)->y, 1500.0f);
    // 45 degrees in radians, pi / 4.
    EXPECT_FLOAT_EQ(CPILE.pile(4)->angle, 0.7853982f);
    // The length is looked up by pile number apart from the pile record itself.
    EXPECT_FLOAT_EQ(CPILE.length(1), 18.0f);
}

TEST(ProjectReader, SampleCapTypes)
{
    // Two index bases meet in a cap type. pile(3) and round_diameter(1) count from 1, while
    // step_height and the corner arrays count from 0, with the step as first index: corner_x[1][1]
    // is the second corner of the second step.
    load_sample();
    const KfCapType& two_step = *CDAIS.type(2);
    EXPECT_EQ(two_step.shape, 2);
    EXPECT_EQ(two_step.subtype, 10);
    EXPECT_EQ(two_step.step_count, 2);
    EXPECT_EQ(two_step.step_height[1], 500);
    EXPECT_FLOAT_EQ(two_step.bottom_level_m, -2.2f);
    EXPECT_EQ(two_step.pile_count, 4);
    EXPECT_FLOAT_EQ(two_step.pile(3)->u, 900.0f);
    EXPECT_FLOAT_EQ(two_step.corner_x[1][1], 900.0f);
    EXPECT_FLOAT_EQ(two_step.corner_y[0][2], 1500.0f);
    EXPECT_EQ(field(*CDAIS.name(2)), padded("ZCT-2", 20));
    EXPECT_EQ(field(CDAIS.bars(2)->along_x), padded("B16@150", 16));

    EXPECT_EQ(CDAIS.type(3)->subtype, 11);                    // tapered
    // A round cap has a diameter per step where the others have corners.
    EXPECT_FLOAT_EQ(CDAIS.type(4)->round_diameter(1), 3000.0f);
    EXPECT_EQ(CDAIS.type(6)->shape, 6);
    // The byte 0x83 is 131, the glyph code that a project text writes as %%131. The literal is
    // split because a hex escape would otherwise swallow the digits 18 as well.
    EXPECT_EQ(field(CDAIS.bars(5)->along_x), padded("6\x83" "18", 16));   // grade glyph byte
    EXPECT_EQ(CDAIS.type(7)->subtype, 0);                     // a socket cap
    EXPECT_EQ(CDAIS.type(7)->step_count, 2);
    // The shape is a corner count, so this cap type and type 6 both have shape 6 although their
    // outlines differ.
    const KfCapType& truncated = *CDAIS.type(8);
    EXPECT_EQ(truncated.shape, 6);
    EXPECT_EQ(truncated.subtype, 10);
    EXPECT_FLOAT_EQ(truncated.corner_x[0][3], 300.0f);
    EXPECT_FLOAT_EQ(truncated.corner_y[0][3], 1558.8457f);
}

TEST(ProjectReader, SamplePlacedCaps)
{
    load_sample();
    const KfPlacedCap& hexagonal = *CIDAIS.cap(6);
    EXPECT_EQ(hexagonal.type, 6);
    EXPECT_EQ(hexagonal.node, 6);
    // 30 degrees in radians, pi / 6.
    EXPECT_FLOAT_EQ(hexagonal.angle, 0.5235988f);
    EXPECT_FLOAT_EQ(CIDAIS.pile_length(7), 20.0f);
    // Cap 8 has type 7, so mixing up the number of a placed cap with the number of its type would
    // show here. With cap 6 the two are equal and prove nothing.
    EXPECT_EQ(CIDAIS.cap(8)->type, 7);
    EXPECT_EQ(CIDAIS.cap(8)->node, 9);
    EXPECT_EQ(CIDAIS.cap(9)->node, 10);
}

// A small project that reads without fault; each broken case changes it.
json valid_project()
{
    // References count from 1 but messages count list items from 0: "node": 1 means nodes[0]. The
    // tables below rely on these contents, such as the single pile type and the single placed cap,
    // so a change here can alter the fault a case produces.
    return json::parse(R"({
      "paper": { "scale": 25 },
      "nodes": [ { "x": 0, "y": 0 }, { "x": 5000, "y": 0 } ],
      "column_sections": [ { "shape": "rectangle", "b": 400, "h": 400 } ],
      "columns": [ { "node": 1, "section": 1, "name": "KZ1" } ],
      "pile_types": [ { "kind": "round", "size_a": 500 } ],
      "piles": [ { "type": 1, "x": 9000, "y": 0, "length": 10.0 } ],
      "cap_types": [ {
        "name": "ZCT-1", "shape": 2, "bottom_level": -1.5,
        "steps": [ { "height": 700, "corners": [[-400, -400], [400, -400], [400, 400], [-400, 400]] } ],
        "piles": [ { "type": 1, "u": 0, "v": 0 } ],
        "bars": { "x": "B12@150", "y": "B12@150" } } ],
      "caps": [ { "type": 1, "node": 1, "pile_length": 12.0 } ]
    })");
}

// One way to spoil the project of valid_project. The change is applied to a fresh copy, so cases
// do not affect each other.
struct BrokenCase {
    // Also becomes the name of the test, so it must stay unique once everything but letters and
    // digits has turned into an underscore.
    const char* what;
    std::function<void(json&)> change;
    std::string message;   // the whole message, or its start when it ends in "..."
};

// The count is of pieces, not bytes: 11 times the three-byte character E6 A1 A9 gives 33 bytes in
// UTF-8, which are 22 bytes in GBK.
std::string text_of(std::size_t n, const char* piece)
{
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += piece;
    return s;
}

// Cap type 0 as a triangle of side 1200 on three piles.
void make_triangle(json& p, const char* x, const char* y)
{
    // Shape, corners and piles change together, because the reader wants exactly as many corners
    // in a step as the shape says. The height of the step stays that of valid_project.
    json& cap = p["cap_types"][0];
    cap["shape"] = 3;
    // The centroid lies at the origin: the base is 1200 / (2 * sqrt 3) = 346.41 below it and the
    // apex twice that, 692.82, above.
    cap["steps"][0]["corners"] = json::parse("[[-600, -346.41], [600, -346.41], [0, 692.82]]");
    // The piles stand halfway from the centre to the corners, which makes an equilateral triangle
    // of side 600.
    cap["piles"] = json::parse(R"([{"type": 1, "u": -300, "v": -173.2}, {"type": 1, "u": 300, "v": -173.2},
                                  {"type": 1, "u": 0, "v": 346.4}])");
    // Replaces both bar texts at once. For a triangle, x is the bars of each band and y is the
    // span of a band, so the two texts follow different rules.
    cap["bars"] = {{"x", x}, {"y", y}};
}

// Cap type 0 as a regular hexagon of side 600 on three piles that form no
// equilateral triangle.
void make_hexagon(json& p, const char* x, const char* y)
{
    json& cap = p["cap_types"][0];
    cap["shape"] = 6;
    // With side 600 the upper and lower corners lie at 600 * sin 60 = 519.62.
    cap["steps"][0]["corners"] =
        json::parse("[[600, 0], [300, 519.62], [-300, 519.62], [-600, 0], [-300, -519.62], [300, -519.62]]");
    // The pile distances are 600, 500 and 500 mm, so the triangle has two equal sides but not
    // three.
    cap["piles"] = json::parse(R"([{"type": 1, "u": -300, "v": 0}, {"type": 1, "u": 300, "v": 0},
                                  {"type": 1, "u": 0, "v": 400}])");
    // Here x takes the spacing form, while y gives the bars of each band together with the
    // distance of the first bar from the side.
    cap["bars"] = {{"x", x}, {"y", y}};
}

// The common end of the messages for caps whose bars take the spacing form. It is kept once so
// that the rows below differ only in the text they quote.
const std::string kSpacedForm =
    "it takes the spacing form: a grade letter A to D, the diameter (1 to 99 mm), \"@\" or \"-\" and the "
    "spacing (10 to 990 mm in steps of 10), as B12@150";

// Each row changes the valid project and gives the message expected for it. Limits are mostly
// tested one step beyond the last allowed value: 51 piles for 50, 4 steps for 3, a name of 21
// bytes for a field of 20.
const BrokenCase kBroken[] = {
    {"missing field", [](json& p) { p["caps"][0].erase("node"); }, "p.json: caps[0].node: missing"},
    {"node that does not exist", [](json& p) { p["caps"][0]["node"] = 57; },
     "p.json: caps[0].node: node 57 does not exist"},
    {"pile type that does not exist", [](json& p) { p["piles"][0]["type"] = 3; },
     "p.json: piles[0].type: pile type 3 does not exist"},
    {"cap pile of a missing type", [](json& p) { p["cap_types"][0]["piles"][0]["type"] = 2; },
     "p.json: cap_types[0].piles[0].type: pile type 2 does not exist"},
    {"cap type that does not exist", [](json& p) { p["caps"][0]["type"] = 2; },
     "p.json: caps[0].type: cap type 2 does not exist"},
    {"cap type 0", [](json& p) { p["caps"][0]["type"] = 0; }, "p.json: caps[0].type: cap type 0 does not exist"},
    {"cap standing for itself", [](json& p) { p["caps"][0]["type"] = -1; },
     "p.json: caps[0].type: a placed cap cannot stand for itself"},
    {"back reference past the caps", [](json& p) { p["caps"][0]["type"] = -2; },
     "p.json: caps[0].type: placed cap 2 does not exist"},
    {"placed caps standing for each other",
     [](json& p) {
         // Three caps are needed: 1 stands for 2, 2 for 3 and 3 for 2 again. The loop does not
         // include cap 1, so a search that only watched for a return to its start would run on
         // without end. The message still names caps[0], where the walk began.
         p["caps"].push_back(p["caps"][0]);
         p["caps"].push_back(p["caps"][0]);
         p["caps"][0]["type"] = -2;
         p["caps"][1]["type"] = -3;
         p["caps"][2]["type"] = -2;
     },
     "p.json: caps[0].type: the placed caps it stands for form a loop"},
    {"column section that does not exist", [](json& p) { p["columns"][0]["section"] = 4; },
     "p.json: columns[0].section: column section 4 does not exist"},
    {"too many cap piles",
     [](json& p) {
         // The project already has one pile, so 50 more make 51.
         for (int i = 0; i < 50; ++i) p["cap_types"][0]["piles"].push_back(p["cap_types"][0]["piles"][0]);
     },
     "p.json: cap_types[0].piles: 51 piles, at most 50"},
    {"too many steps",
     [](json& p) {
         // One step is there already, and three copies make four.
         for (int i = 0; i < 3; ++i) p["cap_types"][0]["steps"].push_back(p["cap_types"][0]["steps"][0]);
     },
     "p.json: cap_types[0].steps: 4 steps, at most 3"},
    {"no step", [](json& p) { p["cap_types"][0]["steps"] = json::array(); },
     "p.json: cap_types[0].steps: a cap has at least one step"},
    {"wrong corner count", [](json& p) { p["cap_types"][0]["steps"][0]["corners"].erase(3); },
     "p.json: cap_types[0].steps[0].corners: a cap of shape 2 has 4 corners per step"},
    {"corner not a pair", [](json& p) { p["cap_types"][0]["steps"][0]["corners"][1] = json::array({1}); },
     "p.json: cap_types[0].steps[0].corners[1]: a corner is a pair [x, y]"},
    {"round cap without diameter", [](json& p) { p["cap_types"][0]["shape"] = 0; },
     "p.json: cap_types[0].steps[0].diameter: missing"},
    {"cap shape 1", [](json& p) { p["cap_types"][0]["shape"] = 1; },
     "p.json: cap_types[0].shape: 1 is not a cap shape (0 round, 2 rectangle, 3 to 16 or -3 to -16 corners)"},
    {"cap shape past 16 corners", [](json& p) { p["cap_types"][0]["shape"] = 17; },
     "p.json: cap_types[0].shape: 17 is outside -16 .. 16"},
    {"name too long", [](json& p) { p["cap_types"][0]["name"] = text_of(21, "Z"); },
     "p.json: cap_types[0].name: text of 21 bytes does not fit its field of 20"},
    {"Chinese name too long in GBK", [](json& p) { p["pile_types"][0]["name"] = text_of(11, "\xE6\xA1\xA9"); },
     "p.json: pile_types[0].name: text of 22 bytes does not fit its field of 20"},
    {"column name leaves no room for its NUL", [](json& p) { p["columns"][0]["name"] = "KZ123456"; },
     "p.json: columns[0].name: text of 8 bytes does not fit its field of 7"},
    {"character without a GBK code", [](json& p) { p["cap_types"][0]["name"] = "\xF0\x9F\x98\x80"; },
     "p.json: cap_types[0].name: text is not valid UTF-8 or has a character without a GBK code"},
    {"NUL inside a text", [](json& p) { p["cap_types"][0]["name"] = std::string("Z\0Z", 3); },
     "p.json: cap_types[0].name: a text may not hold a NUL character"},
    {"grade mark out of range", [](json& p) { p["cap_types"][0]["bars"]["x"] = "4%%13420"; },
     "p.json: cap_types[0].bars.x: \"%%\" must be followed by a grade glyph code 130 to 133"},
    {"grade mark cut short", [](json& p) { p["cap_types"][0]["bars"]["y"] = "4%%13"; },
     "p.json: cap_types[0].bars.y: \"%%\" must be followed by a grade glyph code 130 to 133"},
    {"count form on a rectangular cap", [](json& p) { p["cap_types"][0]["bars"]["x"] = "8C16"; },
     "p.json: cap_types[0].bars.x: \"8C16\" is not a bar text this cap's details can draw: " + kSpacedForm},
    {"documented count form on a rectangular cap", [](json& p) { p["cap_types"][0]["bars"]["y"] = "4%%13120"; },
     "p.json: cap_types[0].bars.y: \"4%%13120\" is not a bar text this cap's details can draw: " + kSpacedForm},
    {"spacing the labels cannot write", [](json& p) { p["cap_types"][0]["bars"]["y"] = "B12@125"; },
     "p.json: cap_types[0].bars.y: \"B12@125\" is not a bar text this cap's details can draw: " + kSpacedForm},
    {"grade glyph leading a spacing form", [](json& p) { p["cap_types"][0]["bars"]["x"] = "%%13112@150"; },
     "p.json: cap_types[0].bars.x: \"%%13112@150\" is not a bar text this cap's details can draw: " +
         kSpacedForm},
    {"plain number on a rectangular cap", [](json& p) { p["cap_types"][0]["bars"]["x"] = "1000"; },
     "p.json: cap_types[0].bars.x: \"1000\" is not a bar text this cap's details can draw: " + kSpacedForm},
    {"grade C in a triangle's count", [](json& p) { make_triangle(p, "6C20", "1000"); },
     "p.json: cap_types[0].bars.x: \"6C20\" is not a bar text this cap's details can draw: it takes for a "
     "triangular cap the bars of each band: their count (2 to 99), the grade A or B (or %%130, %%131) and the "
     "diameter (1 to 49 mm), as 6B18"},
    {"spacing form on a triangle", [](json& p) { make_triangle(p, "C20@200", "1000"); },
     "p.json: cap_types[0].bars.x: \"C20@200\" is not a bar text this cap's details can draw: it takes for a "
     "triangular cap the bars of each band: their count (2 to 99), the grade A or B (or %%130, %%131) and the "
     "diameter (1 to 49 mm), as 6B18"},
    {"triangle's span of uneven spacings", [](json& p) { make_triangle(p, "4B20", "1000"); },
     "p.json: cap_types[0].bars.y: \"1000\" is not a bar text this cap's details can draw: it takes for a "
     "triangular cap the span of a band from its first bar to its last, in mm: the count less one times a "
     "spacing of 10 to 990 in steps of 10, as 750 for 6 bars at 150"},
    {"spacing form for a hexagon's bands", [](json& p) { make_hexagon(p, "B16@150", "B16@150"); },
     "p.json: cap_types[0].bars.y: \"B16@150\" is not a bar text this cap's details can draw: it takes for a "
     "hexagonal cap on three piles the bars of each band and the first bar's distance from its side in "
     "thousandths (1 to 99 bars, 1 to 999 mm), as 4.075 for 4 bars, the first 75 from the side"},
    {"bar text too long", [](json& p) { p["cap_types"][0]["bars"]["x"] = "B12@150B12@150B12"; },
     "p.json: cap_types[0].bars.x: text of 17 bytes does not fit its field of 16"},
    {"fraction where a whole number belongs", [](json& p) { p["caps"][0]["node"] = 1.5; },
     "p.json: caps[0].node: expected a whole number"},
    {"text where a number belongs", [](json& p) { p["nodes"][1]["x"] = "5000"; },
     "p.json: nodes[1].x: expected a number of mm"},
    // Messages about a number name its unit.
    {"fraction of a millimetre where whole ones belong", [](json& p) { p["column_sections"][0]["b"] = 0.5; },
     "p.json: column_sections[0].b: expected a whole number of mm"},
    {"column angle with a fraction", [](json& p) { p["columns"][0]["angle"] = 0.5; },
     "p.json: columns[0].angle: expected a whole number of degrees"},
    {"pile length as a text", [](json& p) { p["caps"][0]["pile_length"] = "15"; },
     "p.json: caps[0].pile_length: expected a number of m"},
    {"cap corner as a text", [](json& p) { p["cap_types"][0]["steps"][0]["corners"][0][1] = "0"; },
     "p.json: cap_types[0].steps[0].corners[0][1]: expected a number of mm"},
    {"number too large for a real", [](json& p) { p["nodes"][1]["x"] = 1e300; },
     "p.json: nodes[1].x: number out of range"},
    {"offset outside a 2-byte field", [](json& p) { p["columns"][0]["dx"] = 40000; },
     "p.json: columns[0].dx: 40000 is outside -32768 .. 32767 mm"},
    {"huge count", [](json& p) { p["caps"][0]["node"] = 18446744073709551615ull; },
     "p.json: caps[0].node: 9223372036854775807 is outside 1 .. 8000"},
    {"unknown field", [](json& p) { p["caps"][0]["nod"] = 1; }, "p.json: caps[0]: unknown field \"nod\""},
    {"unknown part", [](json& p) { p["walls"] = 3; }, "p.json: unknown field \"walls\""},
    {"list that is not a list", [](json& p) { p["piles"] = json::object(); }, "p.json: piles: expected a list"},
    {"item that is not an object", [](json& p) { p["nodes"][0] = 5; }, "p.json: nodes[0]: expected an object"},
    {"unknown pile kind", [](json& p) { p["pile_types"][0]["kind"] = "oval"; },
     "p.json: pile_types[0].kind: \"oval\" is not a pile kind (square, round, hollow, arcs)"},
    {"unknown section shape", [](json& p) { p["column_sections"][0]["shape"] = "L"; },
     "p.json: column_sections[0].shape: \"L\" is not a section shape (rectangle, round)"},
    {"pile length of 0", [](json& p) { p["piles"][0]["length"] = 0; },
     "p.json: piles[0].length: a pile length must be above 0"},
    {"no paper", [](json& p) { p.erase("paper"); }, "p.json: paper: missing"},
    {"scale of 0", [](json& p) { p["paper"]["scale"] = 0; },
     "p.json: paper.scale: the drawing scale must be above 0"},
    {"top level not an object", [](json& p) { p = json::array(); }, "p.json: expected an object"},
    {"cap type without piles", [](json& p) { p["cap_types"][0]["piles"] = json::array(); },
     "p.json: cap_types[0].piles: a pile cap carries at least one pile"},
    {"huge unknown key shown as a short prefix", [](json& p) { p["caps"][0][text_of(100000, "k")] = 1; },
     "p.json: caps[0]: unknown field \"" + text_of(40, "k") + "...\""},
    {"terminal codes in a key escaped", [](json& p) { p["caps"][0]["\x1b[2J\xC2\x9B\"\\"] = 1; },
     R"(p.json: caps[0]: unknown field "\x1B[2J\u009B\"\\")"},
    {"geology placement without its file", [](json& p) { p["geology"] = {{"angle", 30}}; },
     "p.json: geology.file: missing"},
    {"geology placement with an unknown field", [](json& p) { p["geology"] = {{"file", "s.dz"}, {"turn", 30}}; },
     "p.json: geology: unknown field \"turn\""},
    {"geology shift that is no point", [](json& p) { p["geology"] = {{"file", "s.dz"}, {"shift", {{"x", 1}}}}; },
     "p.json: geology.shift.y: missing"},
    {"geology angle that is no number", [](json& p) { p["geology"] = {{"file", "s.dz"}, {"angle", "30"}}; },
     "p.json: geology.angle: expected a number of degrees"},
    {"geology file in a folder", [](json& p) { p["geology"] = {{"file", "a/s.dz"}}; },
     "p.json: geology.file: must name a file of the project folder"},
    {"long pile kind shown as a short prefix", [](json& p) { p["pile_types"][0]["kind"] = text_of(20, "\xE6\xA1\xA9"); },
     "p.json: pile_types[0].kind: \"" + text_of(13, "\xE6\xA1\xA9") + "...\" is not a pile kind (square, round, hollow, arcs)"},
};

// Gives each table row a test of its own, so one failing row does not hide the others and can be
// run alone by name.
class BrokenProject : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenProject, NamesTheFieldAndLeavesTheRecordsEmpty)
{
    load_sample();   // records full before the broken read
    // Built anew for each row, since the change works on it in place.
    json project = valid_project();
    GetParam().change(project);
    std::string message;
    // The changed project goes through its text form, so the parser takes part as well. dump
    // throws on a string that is not valid UTF-8, which is why the rows use only valid UTF-8.
    EXPECT_FALSE(kfproject::load_project_text(project.dump(), "p.json", message));
    // Compared in full, so rewording a message in the reader means changing its row too.
    EXPECT_EQ(message, GetParam().message);
    EXPECT_TRUE(records_empty());
}

// The last argument makes the test name from the description of the row. GoogleTest accepts only
// letters, digits and underscores and wants no name twice: "cap type 0" becomes cap_type_0.
INSTANTIATE_TEST_SUITE_P(Table, BrokenProject, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<BrokenCase>& info) {
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             // The cast above is required because isalnum is undefined for a
                             // negative char other than EOF.
                             return name;
                         });

TEST(ProjectReader, ValidSmallProjectReads)
{
    // Starts empty and must still be empty afterwards: a successful read leaves no message.
    std::string message;
    EXPECT_TRUE(kfproject::load_project_text(valid_project().dump(), "p.json", message)) << message;
    EXPECT_TRUE(message.empty());
    EXPECT_FLOAT_EQ(CPAPERPARA.scale, 25.0f);
    // Optional parts absent: their records stay empty.
    EXPECT_EQ(CDLQL.ground_beam_kinds, 0);
    EXPECT_EQ(CFULLWALL.placed, 0);
}

// A read refused after its lists were read, then a text that does not parse,
// leave nothing behind for the next read: its records hold its file alone.
TEST(ProjectReader, NothingOfARefusedReadReachesTheNext)
{
    // Three reads follow one another: one refused late, one refused by the parser, and one that
    // succeeds with nothing but a paper. Any node or cap seen after the third must come from the
    // first.
    json refused = valid_project();
    refused["paper"]["scale"] = 0;   // the paper is read after every list
    std::string message;
    EXPECT_FALSE(kfproject::load_project_text(refused.dump(), "p.json", message));
    // The text ends right after the colon, so the parser fails before there is a project to read.
    EXPECT_FALSE(kfproject::load_project_text("{\"paper\":", "p.json", message));
    ASSERT_TRUE(kfproject::load_project_text(R"({"paper": {"scale": 50}})", "p.json", message)) << message;
    EXPECT_FLOAT_EQ(CPAPERPARA.scale, 50.0f);
    // The scale is the one value the last file sets. Once it is back to 0, whose bytes are all
    // zero, any other byte that is set is a leftover.
    CPAPERPARA.scale = 0.0f;
    EXPECT_TRUE(records_empty());
}

// Every form a cap kind draws reads: the spacing forms, a triangle's count
// form with a letter or a glyph for its grade and its span, a hexagon's band.
TEST(ProjectReader, BarFormsOfEachCapKindRead)
{
    // Picks the outline the bar texts are tried on, because the same text can be valid for one
    // kind of cap and refused for another.
    enum Kind { Spaced, Triangle, Hexagon };
    // A triangle's span must divide into equal spacings: 6 bars have 5 gaps, so 750 gives 150 and
    // 1000 gives 200, and 2 bars with 990 reach the upper limit of the spacing. For a hexagon
    // 4.075 means 4 bars, the first 75 mm from the side, and 2.1 means 2 bars at 100 mm. B99-10
    // joins the largest diameter to the smallest spacing.
    const struct {
        const char* x;
        const char* y;
        Kind kind;
    } cases[] = {
        {"B12@150", "A8-200", Spaced}, {"D25@100", "C6@990", Spaced},  {"A8@90", "B99-10", Spaced},
        {"6B18", "750", Triangle},     {"6%%13118", "1000", Triangle}, {"2A12", "990", Triangle},
        {"B16@150", "4.075", Hexagon}, {"A12-200", "2.1", Hexagon},
    };
    for (const auto& c : cases) {
        // Names the pair of texts in a failure, since all cases share one test.
        SCOPED_TRACE(std::string(c.x) + " " + c.y);
        json project = valid_project();
        if (c.kind == Triangle)
            make_triangle(project, c.x, c.y);
        else if (c.kind == Hexagon)
            make_hexagon(project, c.x, c.y);
        else
            project["cap_types"][0]["bars"] = {{"x", c.x}, {"y", c.y}};
        // Declared inside the loop so that a message from one case cannot appear in the output of
        // the next.
        std::string message;
        EXPECT_TRUE(kfproject::load_project_text(project.dump(), "p.json", message)) << message;
    }
}

TEST(ProjectReader, GeologyWithThePlacementOfItsMesh)
{
    json project = valid_project();
    // All three placement parts are given with distinct values, so a mix-up between shift and
    // centre or between x and y would show.
    project["geology"] = {{"file", "site.dz"}, {"shift", {{"x", -5000}, {"y", 250.5}}},
                          {"centre", {{"x", 1000}, {"y", 2000}}}, {"angle", 30}};
    std::string message;
    ASSERT_TRUE(kfproject::load_project_text(project.dump(), "p.json", message)) << message;
    EXPECT_EQ(kfproject::project_geology(), "site.dz");
    const kfproject::GeologyPlacement p = kfproject::project_geology_placement();
    // Exact comparison is right here: values such as -5000 and 250.5 have an exact float form, so
    // reading them loses nothing.
    EXPECT_EQ(p.x0, -5000.0f);
    EXPECT_EQ(p.y0, 250.5f);
    EXPECT_EQ(p.xc, 1000.0f);
    EXPECT_EQ(p.yc, 2000.0f);
    // This angle stays in degrees.
    EXPECT_EQ(p.angle, 30.0f);
    // The name alone, or an object without placement, places nothing.
    for (const json& geology : {json("site.dz"), json{{"file", "site.dz"}}}) {
        project["geology"] = geology;
        ASSERT_TRUE(kfproject::load_project_text(project.dump(), "p.json", message)) << message;
        // The project read before had a shift and an angle, so the zeros also show that an old
        // placement does not outlive the next read.
        const kfproject::GeologyPlacement none = kfproject::project_geology_placement();
        EXPECT_EQ(none.x0, 0.0f);
        EXPECT_EQ(none.angle, 0.0f);
        EXPECT_EQ(kfproject::project_geology(), "site.dz");
    }
}

// A negative type refers to a placed cap: -1 is cap 1. Cap 3 leads to cap 2, which leads to cap 1
// and its real type 1. The walk ends there, so this is a chain and not a loop.
TEST(ProjectReader, PlacedCapLinksMayChain)
{
    json project = valid_project();
    project["caps"].push_back({{"type", -1}, {"node", 2}, {"pile_length", 12.0}});
    project["caps"].push_back({{"type", -2}, {"node", 2}, {"pile_length", 12.0}});
    std::string message;
    ASSERT_TRUE(kfproject::load_project_text(project.dump(), "p.json", message)) << message;
    EXPECT_EQ(CIDAIS.count, 3);
    // The link is stored as written. Whoever reads the record has to follow it to the cap type.
    EXPECT_EQ(CIDAIS.cap(3)->type, -2);
}

TEST(ProjectReader, MalformedJsonIsReported)
{
    load_sample();
    std::string message;
    // The comma after 30 is character 23, so the parser stops at the brace in column 24, where it
    // expected another key.
    EXPECT_FALSE(kfproject::load_project_text("{\"paper\": {\"scale\": 30,}", "p.json", message));
    // Only the start is compared, because the rest is the wording of the JSON library.
    EXPECT_EQ(message.rfind("p.json: not valid JSON: parse error at line 1, column 24", 0), 0u) << message;
    EXPECT_TRUE(records_empty());
}

// Faults the JSON library finds, on texts no JSON value gives.
struct RawCase {
    const char* what;
    // Handed to the reader exactly as written, without a round trip through a JSON value.
    std::string text;
    std::string message;
};

// These faults are found while the text is parsed, before the project is examined. That is why the
// list [1, 2, 1e999] is reported for its number and not for being no object, and the cap with node
// 57 for its repeated field and not for a missing node.
const RawCase kRawBroken[] = {
    {"number beyond a double", R"({"paper": {"scale": 1e400}})", "p.json: paper.scale: number out of range"},
    {"negative number beyond a double", R"({"nodes": [{"x": 0, "y": -1e400}]})",
     "p.json: nodes[0].y: number out of range"},
    {"number beyond a double in a list", "[1, 2, 1e999]", "p.json: [2]: number out of range"},
    {"field given twice", R"({"paper": {"scale": 30}, "caps": [{"node": 57, "node": 1}]})",
     "p.json: caps[0].node: field given twice"},
    {"part given twice", R"({"paper": {"scale": 30}, "paper": {"scale": 30}})", "p.json: paper: field given twice"},
    {"odd key given twice", R"({"a\u001b": 1, "a\u001b": 2})", R"(p.json: "a\x1B": field given twice)"},
};

TEST(ProjectReader, LibraryFaultsNameTheFieldAndLeaveTheRecordsEmpty)
{
    for (const RawCase& c : kRawBroken) {
        SCOPED_TRACE(c.what);
        // Needed on each pass, because the refusal of the previous row emptied the records.
        load_sample();
        std::string message;
        EXPECT_FALSE(kfproject::load_project_text(c.text, "p.json", message));
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(records_empty());
    }
}

// The monotonic clock does not jump when the system time is set, so the difference of two calls is
// a true duration. The zero point has no meaning of its own.
double seconds_now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Nesting a project never needs is refused where it begins to run too deep,
// at once: 100 000 nested lists (200 KB) are refused in well under a second.
TEST(ProjectReader, DeepNestingIsRefusedAtOnce)
{
    // The brackets balance, so the text is valid JSON and its depth is the only thing to refuse.
    // The records are filled before the clock starts, which keeps that work out of the measured
    // time.
    const std::string deep = "{\"paper\": " + text_of(100000, "[") + text_of(100000, "]") + "}";
    load_sample();
    std::string message;
    const double start = seconds_now();
    EXPECT_FALSE(kfproject::load_project_text(deep, "p.json", message));
    EXPECT_LT(seconds_now() - start, 0.2);
    // The outer object is level 1 and the list at paper is level 2. Each [0] goes one deeper, so
    // the nine in this path lead to level 11, the first that is refused.
    EXPECT_EQ(message, "p.json: paper[0][0][0][0][0][0][0][0][0]: lists and objects nested deeper than 10 levels");
    EXPECT_TRUE(records_empty());

    // Ten levels are allowed: a field's fault is reported, not the nesting.
    const std::string ten = "{\"paper\": " + text_of(9, "[") + text_of(9, "]") + "}";
    // The object and nine lists make exactly ten levels. The reader gets as far as the paper field
    // and objects to its type.
    EXPECT_FALSE(kfproject::load_project_text(ten, "p.json", message));
    EXPECT_EQ(message, "p.json: paper: expected an object");
}

TEST(ProjectReader, SyntaxErrorMessageIsShortAndEscaped)
{
    // The library quotes the whole string read so far, C1 control codes and all.
    const std::string text = "{\"paper\": \"" + text_of(100000, "x\xC2\x9B") + "\x01\"}";
    std::string message;
    // The raw byte 0x01 at the end is not allowed inside a JSON string, so the parser fails only
    // after taking in 300 000 bytes of text.
    EXPECT_FALSE(kfproject::load_project_text(text, "p.json", message));
    EXPECT_EQ(message.rfind("p.json: not valid JSON: parse error at line 1", 0), 0u) << message;
    // Without a limit the quoted text would make the message as long as the input.
    EXPECT_LT(message.size(), 300u);
    // C2 9B is the UTF-8 form of U+009B, which some terminals obey as the start of a control
    // sequence.
    EXPECT_EQ(message.find("\xC2\x9B"), std::string::npos) << message;
    // Looks for the ASCII control codes. The cast matters where char is signed: a byte of 0x80 or
    // more would be negative there and fail the comparison.
    for (char c : message) EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << message;
}

TEST(ProjectReader, MissingFileIsReported)
{
    load_sample();
    std::string message;
    // load_project puts the path it was given before the fault, where load_project_text uses the
    // name passed beside the text.
    EXPECT_FALSE(kfproject::load_project("/nonexistent/project.json", message));
    EXPECT_EQ(message, "/nonexistent/project.json: cannot be read");
    EXPECT_TRUE(records_empty());
}

// Files that are no project file are refused at once, without being read.
class ProjectFile : public TempFolderTest {};

TEST_F(ProjectFile, ThatIsNoRegularFileOrTooLargeIsRefused)
{
    // Opening a FIFO for reading normally waits for a writer. None ever comes here, so a reader
    // that did not look at the kind of file first would hang the test.
    ASSERT_EQ(mkfifo(path("fifo.json").c_str(), 0600), 0);
    std::filesystem::create_directory(path("folder.json"));
    // The comma operator creates the file before its path is passed on. resize_file then extends
    // the one byte to one more than the limit, without the test having to write 16 MB.
    std::filesystem::resize_file((put_file("large.json", "{"), path("large.json")), kfproject::kMaxProjectBytes + 1);
    put_file("sample.json", file_bytes_of(kSample));
    // A link to a regular file is accepted, so the kind that counts is that of its target.
    std::filesystem::create_symlink(path("sample.json"), path("link.json"));
    const struct {
        std::string file;
        std::string fault;   // empty: the file reads
    } cases[] = {
        {path("fifo.json"), ": is not a regular file"},
        {"/dev/zero", ": is not a regular file"},
        {path("folder.json"), ": is not a regular file"},
        {path("large.json"), ": is larger than a project file can be (16777217 bytes, at most 16777216)"},
        {path("link.json"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Fills the records before each case, so empty ones afterwards are the work of the
        // refusal.
        load_sample();
        std::string message;
        // The fault text serves as the switch: where it is empty, the read must succeed, give no
        // message and leave the records filled. Otherwise all three are reversed.
        EXPECT_EQ(kfproject::load_project(c.file, message), c.fault.empty());
        EXPECT_EQ(message, c.fault.empty() ? "" : c.file + c.fault);
        EXPECT_EQ(records_empty(), !c.fault.empty());
    }
}

} // namespace

namespace {

// The example of the format description reads as it stands.
TEST(ProjectReader, DocumentedExampleReads)
{
    // If the document cannot be opened, the text stays empty and the search for the opening fence
    // fails the test.
    std::ifstream in(std::string(NVRB_SOURCE_DIR) + "/docs/project-format.md");
    std::ostringstream doc;
    doc << in.rdbuf();
    const std::string text = doc.str();
    // The example is the first block marked json, so another one placed before it in the document
    // would be read instead.
    const std::size_t begin = text.find("```json\n");
    ASSERT_NE(begin, std::string::npos);
    // The opening fence with its line break is 8 characters long. The search starts behind it, or
    // it would find the same fence again.
    const std::size_t end = text.find("```", begin + 8);
    ASSERT_NE(end, std::string::npos);
    std::string message;
    // The length leaves out both fences: with begin at 100 and end at 600 the text is the 492
    // characters from 108 on.
    EXPECT_TRUE(kfproject::load_project_text(text.substr(begin + 8, end - begin - 8), "example", message)) << message;
    // The last two checks tie the test to the values in the document, so editing the example there
    // can require a change here.
    EXPECT_EQ(CDAIS.type(1)->pile_count, 4);
    EXPECT_EQ(field(CDAIS.bars(1)->along_y), padded("C20@200", 16));
}

} // namespace
