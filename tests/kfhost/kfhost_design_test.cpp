// kfhost design from the outside: the documented example designs with the
// output the format page shows, its JSON agrees with the text, and a bad
// section file ends with a message naming the field and status 1.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// NVRB_SOURCE_DIR is a macro set by the build, so the examples are found whatever folder the test
// runs in.
const fs::path kExamples = fs::path(NVRB_SOURCE_DIR) / "examples" / "design";

// The status starts at -1, a value no normal exit can give, since exit statuses lie in 0 to 255.
struct DesignRun {
    int status = -1;
    std::string out;
    std::string err;
};

class KfhostDesign : public TempFolderTest {
protected:
    DesignRun design(const std::string& file, const std::string& flags = "") const
    {
        // Single quotes keep a path with blanks in one piece, so a path must not itself hold a
        // single quote. The flags stay unquoted: the shell splits them into words, and an empty
        // string adds no argument. The two streams go to separate files because std::system hands
        // back only a status.
        const std::string command = std::string("'") + NVRB_KFHOST + "' design '" + file + "' " + flags + " > '" +
                                    path("out.txt") + "' 2> '" + path("err.txt") + "'";
        const int raw = std::system(command.c_str());
        DesignRun r;
        // std::system gives a wait status, not the exit code: on Linux an exit with 1 arrives as
        // 256 and WEXITSTATUS turns it back into 1. An end other than an exit becomes -1, which
        // fails the checks for 0 and for 1 alike.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        // The redirections truncate both files on each run, so the texts belong to this run alone,
        // even when a test calls design() in a loop.
        r.out = file_bytes("out.txt");
        r.err = file_bytes("err.txt");
        return r;
    }
};

// A file that cannot be opened gives an empty string, not an error; the searches in it then fail.
std::string read_text(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// docs/design-format.md shows the example's output: the run prints the
// same lines.
TEST_F(KfhostDesign, DocumentedExampleDesignsAsShown)
{
    const DesignRun r = design((kExamples / "column.json").string());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string doc = read_text(fs::path(NVRB_SOURCE_DIR) / "docs" / "design-format.md");
    std::istringstream lines(r.out);
    int count = 0;
    // The four blanks are the indent of a code block in the page, and the newline makes the match
    // run to the line's end. The order of the lines is not compared.
    for (std::string line; std::getline(lines, line); ++count) EXPECT_NE(doc.find("    " + line + "\n"), std::string::npos) << line;
    // The loop alone would pass on empty output; the count rules that out.
    EXPECT_EQ(count, 7);
    // The blank after the 3 keeps a row such as 30 from matching.
    EXPECT_NE(r.out.find("governing combination: row 3 "), std::string::npos) << r.out;
}

// The JSON form of the same design: the governing row's negated N stands
// in CBIAXRES with the position it was visited at, the steel lies between
// the least steel and the largest ratio, and the rectangle's bars add up to
// it (4 corners, two faces of each pair).
TEST_F(KfhostDesign, JsonAgreesWithTheDesign)
{
    for (const char* name : {"column.json", "t-column.json"}) {
        SCOPED_TRACE(name);
        const DesignRun r = design((kExamples / name).string(), "--json");
        ASSERT_EQ(r.status, 0) << r.err;
        const nlohmann::json j = nlohmann::json::parse(r.out);
        const double As = j["steel"]["As"], As_min = j["steel"]["As_min"];
        EXPECT_GE(As, As_min - 0.05);
        // The web b x h plus the flange's overhang (bf - b) x hf. With b 400, h 600, bf 1000 and
        // hf 100 that is 240000 + 60000 = 300000.
        const double A = j["section"]["b"].get<double>() * j["section"]["h"].get<double>() +
                         (j["section"]["bf"].get<double>() - j["section"]["b"].get<double>()) *
                             j["section"]["hf"].get<double>();
        EXPECT_LE(As, j["steel"]["rho_max"].get<double>() * A);
        EXPECT_NEAR(j["steel"]["ratio"].get<double>(), As / A, 1e-5);
        const nlohmann::json& res = j["CBIAXRES"];
        // This must stop the test on failure: indexing a const JSON array past its end is
        // undefined, and element 7 is read below.
        ASSERT_EQ(res.size(), 8u);
        const nlohmann::json& bars = j["bars"];
        if (j["shape_case"] == 0) {
            ASSERT_TRUE(j["governing"].is_object());
            EXPECT_EQ(res[0], j["governing"]["position"]);
            EXPECT_EQ(res[4].get<double>(), -j["governing"]["N"].get<double>());
            EXPECT_EQ(res[7], 1);
            // The face counts leave out the corner bars, which are added once as four. Each face
            // count is doubled for the opposite face.
            const double total = 4 * bars["corner_bar_area"].get<double>() +
                                 2 * bars["bars_per_face_b"].get<double>() * bars["bar_area_face_b"].get<double>() +
                                 2 * bars["bars_per_face_h"].get<double>() * bars["bar_area_face_h"].get<double>();
            EXPECT_NEAR(total, As, 0.5);
        } else {
            EXPECT_EQ(j["shape_case"], 1);
            // These two values are already totals, so no bar counts enter the sum.
            EXPECT_NEAR(bars["corner_steel"].get<double>() + bars["face_steel"].get<double>(), As, 0.5);
        }
    }
}

// Each bad file names its fault: the file, the field and what is wrong.
TEST_F(KfhostDesign, BadFilesNameTheField)
{
    // Both fragments come without braces, so that a case can leave one out or put another field
    // between them.
    const std::string good_rows = R"("combinations": [{"N": 1000, "M1": 100, "M2": 50}])";
    const std::string head = R"("code": "GB", "section": {"b": 400, "h": 600}, "cover": 40, "l0x": 4000, "l0y": 4000, "fy": 360, "concrete": 30)";
    struct Case {
        std::string text;
        std::string message;
    };
    // Several cases stop short of a full file: the one with "EC2" has no cover or combinations,
    // yet its message must still be about the code. Row indexes count from 0, so the faulty second
    // row is combinations[1]. Cover 250 fails because 400 - 2 x 250 is negative. The repeated fy
    // has the same value as in the head and is still refused.
    const Case cases[] = {
        {"{" + good_rows + "}", "section.json: code: missing"},
        {"{" + head + "}", "section.json: combinations: missing"},
        {"{" + head + R"(, "combinations": []})", "section.json: combinations: no combination to design for"},
        {R"({"code": "EC2", "section": {"b": 400, "h": 600}})", "section.json: code: \"EC2\" is not one of GB, BS, ACI"},
        {"{" + head + R"(, "combinations": [{"N": 1, "M1": 1, "M2": 1}, {"N": 1, "M1": 1, "M2": 1, "kind": "wind"}]})",
         "section.json: combinations[1].kind: \"wind\" is not one of ordinary, seismic, amplified"},
        {"{" + head + R"(, "combinations": [{"N": 1, "M1": 1}]})", "section.json: combinations[0].M2: missing"},
        {R"({"code": "GB", "section": {"b": -400, "h": 600}})", "section.json: section.b: -400 is outside 1 .. 20000"},
        {R"({"code": "GB", "section": {"b": 400, "h": 600}, "cover": 250})",
         "section.json: cover: the bars at 250 from the faces do not fit into the web"},
        {"{" + head + ", \"seismic_grade\": 7, " + good_rows + "}", "section.json: seismic_grade: 7 is outside 0 .. 5"},
        {"{" + head + ", \"colour\": 1, " + good_rows + "}", "section.json: unknown field \"colour\""},
        {"{" + head + ", \"fy\": 360, " + good_rows + "}", "section.json: fy: field given twice"},
        {"[1, 2", "section.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        put_file("section.json", c.text);
        const DesignRun r = design(path("section.json"));
        EXPECT_EQ(r.status, 1) << c.text;
        // A substring search, so a folder may stand before the file name in the message.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.text << "\n" << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    const DesignRun missing = design(path("none.json"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.json: is not a readable file"), std::string::npos) << missing.err;
}

}  // namespace
