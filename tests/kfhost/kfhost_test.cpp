// The stand-in host program from the outside: a run on the sample project
// writes one drawing per detail and leaves the project folder as it was; a bad
// project or a bad output folder ends with a message and a non-zero status.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/recording_host.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(NVRB_SOURCE_DIR) / "examples" / "sample";

struct Result {
    int status = -1;
    std::string output;   // stdout and stderr together
};

std::string quoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A progress line of kfhost details: "pile detail 1 of 8: pile-01  (...)".
bool is_progress_line(const std::string& line)
{
    return line.starts_with("pile detail ") || line.starts_with("cap detail ");
}

class KfhostRun : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kfhost-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // STDOUT_ONLY leaves standard error out of the output; ENVIRONMENT, as
    // NAME=VALUE words, is set for the run.
    Result kfhost(const std::string& args, bool stdout_only = false, const std::string& environment = "") const
    {
        const fs::path log = scratch_ / "log.txt";
        const std::string command = environment + (environment.empty() ? "" : " ") + quoted(NVRB_KFHOST) + " " + args +
                                    " > " + quoted(log.string()) +
                                    (stdout_only ? " 2>/dev/null" : " 2>&1");
        const int raw = std::system(command.c_str());
        Result result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(log);
        std::ostringstream text;
        text << in.rdbuf();
        result.output = text.str();
        return result;
    }

    // A project folder holding `project`, and the sample's geology file
    // when the project names one that the sample holds.
    fs::path project_folder(const std::string& name, const nlohmann::json& project) const
    {
        const fs::path folder = scratch_ / name;
        fs::create_directories(folder);
        std::ofstream(folder / "project.json") << project.dump(2);
        if (project.contains("geology")) {
            const nlohmann::json& named = project["geology"];
            const fs::path geology = (named.is_object() ? named["file"] : named).get<std::string>();
            if (geology == geology.filename() && fs::is_regular_file(kSample / geology))
                fs::copy_file(kSample / geology, folder / geology);
        }
        return folder;
    }

    static nlohmann::json sample()
    {
        std::ifstream in(kSample / "project.json");
        return nlohmann::json::parse(in);
    }

    static std::set<std::string> files_in(const fs::path& folder, const std::string& extension)
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == extension) names.insert(entry.path().stem().string());
        return names;
    }

    Result details(const fs::path& project, const fs::path& out) const
    {
        return kfhost("details " + quoted(project.string()) + " -o " + quoted(out.string()));
    }

    fs::path scratch_;
};

TEST_F(KfhostRun, SampleGivesOneDrawingPerDetail)
{
    std::set<fs::path> before;
    for (const auto& entry : fs::directory_iterator(kSample)) before.insert(entry.path());

    const fs::path out = scratch_ / "out";
    const Result r = details(kSample, out);
    ASSERT_EQ(r.status, 0) << r.output;

    // One progress line per detail, each naming its drawing, and the files.
    std::set<std::string> announced;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (is_progress_line(line))
            announced.insert(line.substr(line.find(": ") + 2, line.find("  (") - line.find(": ") - 2));
    EXPECT_EQ(files_in(out, ".svg"), announced);
    EXPECT_NE(r.output.find(std::to_string(announced.size()) + " details drawn, " +
                            std::to_string(announced.size()) + " files written"),
              std::string::npos)
        << r.output;

    EXPECT_TRUE(fs::exists(out / "project.json"));   // the project's files are copied to the work folder
    std::set<fs::path> after;
    for (const auto& entry : fs::directory_iterator(kSample)) after.insert(entry.path());
    EXPECT_EQ(before, after);   // nothing written into the project folder

    // The eight pile-type rows (two host pile types at their lengths and
    // levels) and all eight cap types of the sample.
    const std::set<std::string> expected{"pile-01",   "pile-02",   "pile-03",   "pile-04",   "pile-05",   "pile-06",
                                         "pile-07",   "pile-08",   "cap-ZCT-1", "cap-ZCT-2", "cap-ZCT-3", "cap-ZCT-4",
                                         "cap-ZCT-5", "cap-ZCT-6", "cap-ZCT-7", "cap-ZCT-8"};
    EXPECT_EQ(announced, expected) << r.output;

    // Each line says what its sheet shows.  From project.json: the bored pile
    // (type 1) stands alone at 18 m and under the caps of types 1 and 4 (15 m,
    // underside -2.0), 5 and 8 (16 m, -2.0), 2 (15 m and 20 m, -2.2); the
    // square pile (type 2) alone three times at 12 m, under type 3 (14 m,
    // -1.8) and under types 6 and 7 (16 m, -2.4).
    // (The pile types' Chinese names stand between the two parts: the test's
    // literals are GBK, kfhost prints UTF-8.)
    const std::pair<const char*, const char*> lines_of_sheets[] = {
        {"pile detail 1 of 8: pile-01  (pile type 1 \"", "\", 18000 mm long, top at 0.000 m, 1 loose pile)"},
        {"pile detail 2 of 8: pile-02  (pile type 2 \"", "\", 12000 mm long, top at 0.000 m, 3 loose piles)"},
        {"pile detail 3 of 8: pile-03  (pile type 1 \"", "\", 15000 mm long, top at -2.000 m, under ZCT-1, ZCT-4)"},
        {"pile detail 5 of 8: pile-05  (pile type 1 \"", "\", 16000 mm long, top at -2.000 m, under ZCT-5, ZCT-8)"},
        {"pile detail 6 of 8: pile-06  (pile type 1 \"", "\", 20000 mm long, top at -2.200 m, under ZCT-2)"},
        {"pile detail 8 of 8: pile-08  (pile type 2 \"", "\", 16000 mm long, top at -2.400 m, under ZCT-6, ZCT-7)"},
        {"cap detail 3 of 8: cap-ZCT-3  (ZCT-3, cap type 3 \"ZCT-3", "\")"},
    };
    for (const auto& [start, end] : lines_of_sheets) {
        const std::size_t at = r.output.find(start);
        ASSERT_NE(at, std::string::npos) << start << "\n" << r.output;
        const std::string line = r.output.substr(at, r.output.find('\n', at) - at);
        EXPECT_TRUE(line.ends_with(end)) << line;
    }
}

// A run into a folder that holds an earlier run's drawings removes them
// first, and only them: the user's own files, files outside the folder and
// links stay whatever the manifest names.
TEST_F(KfhostRun, AnEarlierRunsDrawingsAreRemovedAndNothingElse)
{
    const fs::path out = scratch_ / "out";
    nlohmann::json project = sample();
    project["cap_types"][0]["name"] = "OLD-1";
    ASSERT_EQ(kfhost("details " + quoted(project_folder("first", project).string()) + " -o " + quoted(out.string()) +
                     " --trace")
                  .status,
              0);
    ASSERT_TRUE(fs::exists(out / "cap-OLD-1.svg"));
    ASSERT_TRUE(fs::exists(out / "cap-OLD-1.trace.jsonl"));
    std::ofstream(out / "notes.svg") << "mine";
    std::ofstream(scratch_ / "outside.svg") << "mine";
    fs::create_symlink(scratch_ / "outside.svg", out / "linked.svg");
    std::ofstream(out / "kfhost-drawings.txt", std::ios::app) << "notes.txt\n../outside.svg\nlinked.svg\n";
    std::ofstream(out / "notes.txt") << "mine";

    const Result r = kfhost("details " + quoted(kSample.string()) + " -o " + quoted(out.string()) + " --trace");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(fs::exists(out / "cap-OLD-1.svg"));
    EXPECT_FALSE(fs::exists(out / "cap-OLD-1.trace.jsonl"));
    EXPECT_TRUE(fs::exists(out / "cap-ZCT-1.svg"));
    EXPECT_TRUE(fs::exists(out / "notes.svg"));       // never written by a run
    EXPECT_TRUE(fs::exists(scratch_ / "outside.svg"));  // outside the folder
    EXPECT_TRUE(fs::is_symlink(out / "linked.svg"));    // a link, not a drawing of ours
    EXPECT_FALSE(fs::exists(out / "notes.txt"));       // the manifest is the record of what a run wrote
    EXPECT_NE(r.output.find("16 details drawn, 16 files and 16 traces written"), std::string::npos) << r.output;
}

// The example of docs/project-format.md, as a new user would copy it.
nlohmann::json docs_example()
{
    std::ifstream in(fs::path(NVRB_SOURCE_DIR) / "docs" / "project-format.md");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    const std::size_t start = doc.find("```json\n") + 8;
    return nlohmann::json::parse(doc.substr(start, doc.find("```", start) - start));
}

// The docs' example draws; with a mistake of each kind the run still draws
// and each mistake is named in a warning, a number's message names its unit.
TEST_F(KfhostRun, TheDocsExampleDrawsAndItsMistakesAreNamed)
{
    const nlohmann::json example = docs_example();
    const Result clean = details(project_folder("example", example), scratch_ / "out");
    EXPECT_EQ(clean.status, 0) << clean.output;
    EXPECT_NE(clean.output.find("warning: project.json: piles[0]: a loose pile stands under no cap"), std::string::npos)
        << clean.output;
    EXPECT_EQ(clean.output.find("cap_types["), std::string::npos) << clean.output;

    nlohmann::json mistaken = example;
    auto& cap = mistaken["cap_types"][0];
    cap["piles"][1]["u"] = -700;                                  // over pile 0
    cap["piles"][2]["u"] = 2000;                                  // outside the bottom step
    cap["steps"][1]["corners"] = nlohmann::json::parse("[[-0.9,-0.9],[0.9,-0.9],[0.9,0.9],[-0.9,0.9]]");   // metres
    const Result r = details(project_folder("mistaken", mistaken), scratch_ / "out2");
    EXPECT_EQ(r.status, 0) << r.output;
    for (const char* warning :
         {"kfhost: warning: project.json: cap_types[0].piles[0] and piles[1]: the piles overlap",
          "kfhost: warning: project.json: cap_types[0].piles[2]: the pile at (2000, 900) mm lies outside the cap's "
          "bottom step",
          "kfhost: warning: project.json: cap_types[0].steps[1]: 2 mm across holds piles of 600 mm (sizes are in mm)",
          "kfhost: warning: project.json: caps[0]: the column on node 1 (500 mm) is wider than the top step"})
        EXPECT_NE(r.output.find(warning), std::string::npos) << warning << "\n" << r.output;

    mistaken = example;
    mistaken["column_sections"][0]["b"] = 0.5;
    const Result unit = details(project_folder("unit", mistaken), scratch_ / "out3");
    EXPECT_EQ(unit.status, 1) << unit.output;
    EXPECT_NE(unit.output.find("column_sections[0].b: expected a whole number of mm"), std::string::npos) << unit.output;
}

TEST_F(KfhostRun, SelfTestSaysItPassedAndLeavesItsMarker)
{
    const fs::path out = scratch_ / "selftest";
    const Result r = kfhost("selftest " + quoted(kSample.string()) + " -o " + quoted(out.string()));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("self-test passed\n"), std::string::npos) << r.output;
    EXPECT_EQ(fs::file_size(out / "tmlib.lt"), 80u);
}

// Without an output folder the self-test runs in a temporary folder of its
// own and removes it; TMPDIR points it into the scratch folder to see that.
TEST_F(KfhostRun, SelfTestRemovesTheTemporaryFolderItMade)
{
    fs::create_directory(scratch_ / "tmp");
    const Result r = kfhost("selftest " + quoted(kSample.string()), false, "TMPDIR=" + quoted((scratch_ / "tmp").string()));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("self-test passed"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::is_empty(scratch_ / "tmp"));
}

// A self-test that cannot write its marker file fails, with a status to
// match: here a folder stands where the marker file goes.
TEST_F(KfhostRun, SelfTestThatLeavesNoMarkerFails)
{
    const fs::path out = scratch_ / "selftest";
    fs::create_directories(out / "tmlib.lt");
    const Result r = kfhost("selftest " + quoted(kSample.string()) + " -o " + quoted(out.string()));
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("self-test failed: it left no tmlib.lt"), std::string::npos) << r.output;
}

// Mistakes on the command line are runs that could not start (status 1);
// asking for help is not a mistake.
TEST_F(KfhostRun, CommandLineMistakesEndWithStatusOne)
{
    const std::string project = quoted(kSample.string());
    for (const std::string& args : {std::string(""), std::string("details"), "details " + project,
                                    "details " + project + " -o out --no-such-flag", std::string("draw-everything"),
                                    "tables " + quoted((scratch_ / "missing").string())}) {
        SCOPED_TRACE(args);
        const Result r = kfhost(args);
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_FALSE(r.output.empty());
    }
    EXPECT_EQ(kfhost("--help").status, 0);
    EXPECT_EQ(kfhost("details --help").status, 0);
}

// A configuration folder without the configuration file is named in a
// warning; the run goes on without it.
TEST_F(KfhostRun, AConfigurationFolderWithoutItsFileSaysSo)
{
    fs::create_directory(scratch_ / "config");
    const Result r = kfhost("tables " + quoted(kSample.string()) + " --config " + quoted((scratch_ / "config").string()));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("holds no configuration file CFGPATH"), std::string::npos) << r.output;

    std::ofstream(scratch_ / "config" / "CFGPATH") << "KF\n/opt/kf \n";
    const Result with_file =
        kfhost("tables " + quoted(kSample.string()) + " --config " + quoted((scratch_ / "config").string()));
    EXPECT_EQ(with_file.output.find("holds no configuration file"), std::string::npos) << with_file.output;
}

TEST_F(KfhostRun, CapNamesBecomeSafeUniqueFileNames)
{
    nlohmann::json project = sample();
    project["cap_types"][0]["name"] = "../x y";
    project["cap_types"][1]["name"] = "..";
    project["cap_types"][2]["name"] = "ZCT-4";   // the same as cap type 4's name
    const fs::path out = scratch_ / "out";
    const Result r = details(project_folder("renamed", project), out);
    ASSERT_EQ(r.status, 0) << r.output;
    const std::set<std::string> svg = files_in(out, ".svg");
    for (const char* expected : {"cap-_x_y", "cap-2", "cap-ZCT-4", "cap-ZCT-4-2"})
        EXPECT_TRUE(svg.contains(expected)) << expected << "\n" << r.output;
    EXPECT_FALSE(fs::exists(scratch_ / "x y.svg"));
}

// kfhost model on the sample: its kfsr.kf (tests/loader/sample_project_model.cpp)
// holds 10 nodes, 10 grid lines, 4 strip footings, 2 walls on the first two,
// 2 ring beams, a foundation beam, a ground beam, a raft, 2 column caps of one type, 31 node loads (five
// at each of nodes 1 to 6, one more at node 1) and 2 line loads, and names
// site.dz, whose 4 boreholes are read after it.
TEST_F(KfhostRun, ModelPrintsWhatTheSamplesModelFileHolds)
{
    const Result r = kfhost("model " + quoted(kSample.string()) + " --json", true);
    ASSERT_EQ(r.status, 0) << r.output;
    const auto j = nlohmann::json::parse(r.output);
    EXPECT_EQ(j["ok"], 0);
    EXPECT_EQ(j["records"]["nodes"], 10);
    EXPECT_EQ(j["records"]["grid_lines"], 12);  // 10, and the raft's two edges 5-10 and 9-4
    EXPECT_EQ(j["records"]["strip_footings"], 4);
    EXPECT_EQ(j["records"]["rafts"], 1);
    // One slab band on record 5 and one full wall on record 6, for the plan.
    EXPECT_EQ(j["components"], nlohmann::json::parse(R"({"strip_footing":4,"wall":2,"foundation_beam":1,)"
                                                      R"("ground_beam":1,"slab_band":1,"ring_beam":2,"full_wall":1})"));
    EXPECT_EQ(j["stores"], nlohmann::json::parse(R"({"grid_line_list":12,"column_cap_types":1,"column_caps":2,)"
                                                  R"("node_loads":31,"line_loads":2})"));
    EXPECT_EQ(j["geology"], nlohmann::json::parse(R"({"name":"site.dz","loaded":1,"boreholes":4})"));

    const Result text = kfhost("model " + quoted(kSample.string()), true);
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.output.find("model loaded: yes (OK 0)"), std::string::npos) << text.output;
    EXPECT_NE(text.output.find("geology: site.dz, read, 4 boreholes"), std::string::npos) << text.output;
}

// A project without a model file: nothing read, and the run says so.
TEST_F(KfhostRun, ModelOfAProjectWithoutItsFileReadsNothing)
{
    const Result r = kfhost("model " + quoted(project_folder("bare", sample()).string()), true);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("model loaded: no (OK 1)"), std::string::npos) << r.output;
}

struct BadRun {
    const char* what;
    std::string (*args)(const fs::path& scratch);
    const char* message;
};

const BadRun kBadRuns[] = {
    {"node that does not exist",
     [](const fs::path& scratch) {
         nlohmann::json p = nlohmann::json::parse(std::ifstream(kSample / "project.json"));
         p["caps"][2]["node"] = 57;
         fs::create_directories(scratch / "bad");
         std::ofstream(scratch / "bad" / "project.json") << p.dump();
         return "details " + quoted((scratch / "bad").string()) + " -o " + quoted((scratch / "out").string());
     },
     "project.json: caps[2].node: node 57 does not exist"},
    {"no project file",
     [](const fs::path& scratch) {
         fs::create_directories(scratch / "empty");
         return "details " + quoted((scratch / "empty").string()) + " -o " + quoted((scratch / "out").string());
     },
     "project.json: cannot be read"},
    {"output folder is the project folder",
     [](const fs::path& scratch) {
         fs::copy(kSample, scratch / "copy");
         return "details " + quoted((scratch / "copy").string()) + " -o " + quoted((scratch / "copy").string());
     },
     "the output folder must not be the project folder"},
    {"project folder that does not exist",
     [](const fs::path& scratch) {
         return "details " + quoted((scratch / "none").string()) + " -o " + quoted((scratch / "out").string());
     },
     "Directory does not exist"},
    {"missing output option", [](const fs::path&) { return "details " + quoted(kSample.string()); },
     "--out is required"},
    {"self-test of a bad project",
     [](const fs::path& scratch) {
         fs::create_directories(scratch / "broken");
         std::ofstream(scratch / "broken" / "project.json") << "{ not json";
         return "selftest " + quoted((scratch / "broken").string()) + " -o " + quoted((scratch / "out").string());
     },
     "project.json: not valid JSON"},
    {"tables of a bad project",
     [](const fs::path& scratch) {
         fs::create_directories(scratch / "broken");
         std::ofstream(scratch / "broken" / "project.json") << "{ not json";
         return "tables " + quoted((scratch / "broken").string()) + " --json";
     },
     "project.json: not valid JSON"},
    {"output folder inside the project folder",
     [](const fs::path& scratch) {
         fs::copy(kSample, scratch / "holder");
         return "details " + quoted((scratch / "holder").string()) + " -o " + quoted((scratch / "holder" / "out").string());
     },
     "the output folder must not lie inside the project folder"},
    {"output folder inside the project folder through a link",
     [](const fs::path& scratch) {
         fs::copy(kSample, scratch / "linked");
         fs::create_directory_symlink(scratch / "linked", scratch / "link");
         return "details " + quoted((scratch / "linked").string()) + " -o " + quoted((scratch / "link" / "a" / "..").string());
     },
     "the output folder must not be the project folder"},
    {"project folder inside the output folder",
     [](const fs::path& scratch) {
         fs::create_directories(scratch / "outer");
         fs::copy(kSample, scratch / "outer" / "inner");
         return "details " + quoted((scratch / "outer" / "inner").string()) + " -o " + quoted((scratch / "outer").string());
     },
     "the output folder must not hold the project folder"},
    {"output folder that is a looping link",
     [](const fs::path& scratch) {
         fs::create_symlink(scratch / "loop", scratch / "loop");
         return "details " + quoted(kSample.string()) + " -o " + quoted((scratch / "loop").string());
     },
     "loop: Too many levels of symbolic links"},
    {"project file that is a FIFO",
     [](const fs::path& scratch) {
         fs::create_directories(scratch / "fifo");
         mkfifo((scratch / "fifo" / "project.json").c_str(), 0600);
         return "details " + quoted((scratch / "fifo").string()) + " -o " + quoted((scratch / "out").string());
     },
     "project.json: is not a regular file"},
    {"project file that is an endless device",
     [](const fs::path& scratch) {
         fs::create_directories(scratch / "zero");
         fs::create_symlink("/dev/zero", scratch / "zero" / "project.json");
         return "details " + quoted((scratch / "zero").string()) + " -o " + quoted((scratch / "out").string());
     },
     "project.json: is not a regular file"},
    {"project file larger than any project",
     [](const fs::path& scratch) {
         fs::create_directories(scratch / "large");
         std::ofstream(scratch / "large" / "project.json") << "{";
         fs::resize_file(scratch / "large" / "project.json", 64u << 20);
         return "details " + quoted((scratch / "large").string()) + " -o " + quoted((scratch / "out").string());
     },
     "project.json: is larger than a project file can be"},
    {"number beyond a double",
     [](const fs::path& scratch) {
         fs::create_directories(scratch / "huge");
         std::ofstream(scratch / "huge" / "project.json") << R"({"paper": {"scale": 1e400}})";
         return "details " + quoted((scratch / "huge").string()) + " -o " + quoted((scratch / "out").string());
     },
     "project.json: paper.scale: number out of range"},
    {"field given twice",
     [](const fs::path& scratch) {
         fs::create_directories(scratch / "twice");
         std::ofstream(scratch / "twice" / "project.json") << R"({"paper": {"scale": 30, "scale": 20}})";
         return "details " + quoted((scratch / "twice").string()) + " -o " + quoted((scratch / "out").string());
     },
     "project.json: paper.scale: field given twice"},
    {"cap type without piles",
     [](const fs::path& scratch) {
         nlohmann::json p = nlohmann::json::parse(std::ifstream(kSample / "project.json"));
         p["cap_types"][1]["piles"] = nlohmann::json::array();
         fs::create_directories(scratch / "pileless");
         std::ofstream(scratch / "pileless" / "project.json") << p.dump();
         return "details " + quoted((scratch / "pileless").string()) + " -o " + quoted((scratch / "out").string());
     },
     "project.json: cap_types[1].piles: a pile cap carries at least one pile"},
    {"key of terminal codes",
     [](const fs::path& scratch) {
         nlohmann::json p = nlohmann::json::parse(std::ifstream(kSample / "project.json"));
         p["paper"][std::string(100000, 'k') + "\x1b]0;owned\x07\x1b[2J"] = 1;
         fs::create_directories(scratch / "codes");
         std::ofstream(scratch / "codes" / "project.json") << p.dump();
         return "details " + quoted((scratch / "codes").string()) + " -o " + quoted((scratch / "out").string());
     },
     "project.json: paper: unknown field \"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...\""},
};

TEST_F(KfhostRun, BadInputEndsWithItsMessage)
{
    for (const BadRun& bad : kBadRuns) {
        SCOPED_TRACE(bad.what);
        const Result r = kfhost(bad.args(scratch_));
        EXPECT_NE(r.status, 0) << r.output;
        EXPECT_NE(r.status, -1) << "ended by a signal: " << r.output;
        EXPECT_NE(r.output.find(bad.message), std::string::npos) << r.output;
        // Said in the program's own words, short, and with nothing that steers the terminal.
        EXPECT_EQ(r.output.find("filesystem error"), std::string::npos) << r.output;
        EXPECT_LT(r.output.size(), 2000u);
        for (char c : r.output) {
            if (c != '\n') {
                EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << r.output;
            }
        }
    }
}

// kfhost tables: the sample's tables as one JSON object on standard output,
// the project folder left as it was.
TEST_F(KfhostRun, TablesOfTheSampleAsJson)
{
    std::set<fs::path> before;
    for (const auto& entry : fs::directory_iterator(kSample)) before.insert(entry.path());
    const Result r = kfhost("tables " + quoted(kSample.string()) + " --json", true);
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json j = nlohmann::json::parse(r.output);
    EXPECT_EQ(j["NPT"], 8);
    EXPECT_EQ(j["NCT"], 8);
    EXPECT_EQ(j["NJS1"], 0);
    EXPECT_EQ(j["BARCOVER"], 0.0);
    ASSERT_EQ(j["pile_types"].size(), 8u);
    for (const auto& row : j["pile_types"]) EXPECT_EQ(row.size(), 40u);
    ASSERT_EQ(j["cap_types"].size(), 8u);
    for (const auto& row : j["cap_types"]) EXPECT_EQ(row.size(), 140u);
    EXPECT_EQ(j["pile_types"][0][8], 6.22);
    EXPECT_EQ(j["cap_types"][0][8], 2012.15);
    EXPECT_EQ(j["cap_columns"], nlohmann::json::parse("[[1],[2],[3],[4],[5],[6],[9],[10]]"));
    ASSERT_EQ(j["soil_names"].size(), 39u);
    EXPECT_EQ(j["soil_names"][0], "");
    std::set<fs::path> after;
    for (const auto& entry : fs::directory_iterator(kSample)) after.insert(entry.path());
    EXPECT_EQ(before, after);
}

// Calculation results in `folder` listing the host cap types `rows` (bar
// cover 42, no further values), under the two file names given.
void write_results(const fs::path& folder, const std::vector<int32_t>& rows, const std::string& js1_name,
                   const std::string& gbjg_name)
{
    std::string js1((2 * rows.size() + 1) * 20, '\0');
    const int32_t count = static_cast<int32_t>(rows.size());
    const float cover = 42.0f;
    std::memcpy(&js1[0], &count, 4);
    std::memcpy(&js1[4], &cover, 4);
    for (std::size_t i = 0; i < rows.size(); ++i) std::memcpy(&js1[(2 * i + 1) * 20], &rows[i], 4);
    std::ofstream(folder / js1_name, std::ios::binary) << js1;
    std::ofstream(folder / gbjg_name) << "";
}

// The configuration folder gives the soil names; JS1.NV and GBJG.txt in the
// project (in any case of their names) give the calculation results.
TEST_F(KfhostRun, TablesWithConfigurationAndResults)
{
    const fs::path project = project_folder("results", sample());
    write_results(project, {3, 1}, "Js1.Nv", "gbjg.TXT");
    const fs::path config = scratch_ / "config";
    fs::create_directories(config);
    std::ofstream(config / "CFGPATH") << "KF\n/opt/kf \n";

    const Result r = kfhost("tables " + quoted(project.string()) + " --config " + quoted(config.string()) + " --json", true);
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json j = nlohmann::json::parse(r.output);
    EXPECT_EQ(j["NJS1"], 2);
    EXPECT_EQ(j["NCT"], 2);
    EXPECT_EQ(j["BARCOVER"], 42.0);
    EXPECT_EQ(j["cap_columns"], nlohmann::json::parse("[[3],[1]]"));
    EXPECT_EQ(j["soil_names"][0], utf8(u8"填土"));
    EXPECT_EQ(j["soil_names"][25], utf8(u8"孔隙比 e"));
    EXPECT_FALSE(fs::exists(project / "NV1.CHK"));
}

TEST_F(KfhostRun, TablesReadableRowByRow)
{
    const Result r = kfhost("tables " + quoted(kSample.string()));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("pile types: 8\n"), std::string::npos) << r.output;
    // Columns named by the row's own layout: a square pile's bars and nodes; a
    // round pile's bar group and stirrup zone in columns 9 to 12, the joint
    // figure after them (9 + 2N, N = 2).
    EXPECT_NE(r.output.find("pile type 2:  code=1  side=400  length=12000  main_bar=16  second_bar=0  stirrups=6.2  "
                            "nodes=2  node1=0  node2=0"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("bars1=6.22  bars1_length=6000  stirrups1=10.2  stirrups1_length=6000  joint_figure=0"),
              std::string::npos)
        << r.output;
    // Two rectangular steps: sizes in 11 to 14, heights in 15 and 16, the pile
    // count in 20, the grid lists after the grid counts, the piles, then the
    // bar cover and the cushion.
    EXPECT_NE(r.output.find("cap type 2:  shape=2  steps=2  height=1700  bottom_level=-2.2  socket=400  bars_x=2016.15  "
                            "bars_y=2016.15  step1_x=3000  step2_x=1800  step1_y=3000  step2_y=1800  step1_height=700  "
                            "step2_height=500  column_x=0  column_y=0  c19=1  piles=4  pile_type=1  grid_nx=3  grid_ny=3  "
                            "grid_x1=600"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("pile4_x=-900  pile4_y=900  bar_cover=0  cushion=100\n"), std::string::npos) << r.output;
    // A hexagon of corners: its six corners, then its seven piles.
    EXPECT_NE(r.output.find("cap type 6:  shape=6  steps=-1"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("step1_corner6_x=900  step1_corner6_y=-1558.85  pile1_x=1200"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("  c4="), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("  columns on the cap:\n    column 6: section 1, 500 x 500 mm at (36, -136)\n"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("soil names: none"), std::string::npos) << r.output;
}

// The sample's geology placed on the plan: shifted by (5000, 3000) and turned
// by 90 degrees about (5000, 3000), a borehole read at (x, y) lies at (5000 -
// y, 3000 + x); without a placement where it was read.
TEST_F(KfhostRun, TablesShowTheGeologyWherePlaced)
{
    nlohmann::json project = sample();
    project["geology"] = {{"file", "site.dz"}, {"shift", {{"x", -5000}, {"y", -3000}}},
                          {"centre", {{"x", 5000}, {"y", 3000}}}, {"angle", 90}};
    const fs::path folder = project_folder("placed", project);
    const Result r = kfhost("tables " + quoted(folder.string()) + " --json", true);
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json g = nlohmann::json::parse(r.output)["geology"];
    EXPECT_EQ(g["file"], "site.dz");
    EXPECT_EQ(g["shift"], nlohmann::json::parse(R"({"x": -5000, "y": -3000})"));
    EXPECT_EQ(g["angle"], 90.0);
    EXPECT_EQ(g["layers"], 4);
    ASSERT_EQ(g["boreholes"].size(), 4u);
    // Borehole 1 read at (-3000, -3000), borehole 3 at (37000, 19000).
    EXPECT_NEAR(g["boreholes"][0]["x"].get<double>(), 8000.0, 0.01);
    EXPECT_NEAR(g["boreholes"][0]["y"].get<double>(), 0.0, 0.01);
    EXPECT_NEAR(g["boreholes"][2]["x"].get<double>(), -14000.0, 0.01);
    EXPECT_NEAR(g["boreholes"][2]["y"].get<double>(), 40000.0, 0.01);
    // Levels from the reference level 5.00: top 4.50 and the four bottoms.
    EXPECT_EQ(g["boreholes"][0]["levels"], nlohmann::json::parse("[-0.5, -2, -7.5, -14, -30]"));

    const Result plain = kfhost("tables " + quoted(kSample.string()));
    ASSERT_EQ(plain.status, 0) << plain.output;
    EXPECT_NE(plain.output.find("geology: site.dz, 4 boreholes, 2 elements, 4 layers; shifted by (0, 0) mm, turned 0 "
                                "degrees about (0, 0)\n  borehole 1 at (-3000, -3000), levels -0.5 -2 -7.5 -14 -30\n"),
              std::string::npos)
        << plain.output;
    // The details run with the placement too; their sheets take the levels
    // of the first borehole, wherever it lies.
    EXPECT_EQ(details(folder, scratch_ / "placed-out").status, 0);
}

// An output folder named relative to where kfhost starts (as make demo names
// out/) gets its drawings and its manifest, though the run stands in it.
TEST_F(KfhostRun, RelativeOutputFolderGetsItsManifest)
{
    const Result r = kfhost("details " + quoted(kSample.string()) + " -o out", false, "cd " + quoted(scratch_.string()) + " &&");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::is_regular_file(scratch_ / "out" / "kfhost-drawings.txt"));
    EXPECT_TRUE(fs::is_regular_file(scratch_ / "out" / "pile-01.svg"));
    EXPECT_FALSE(fs::exists(scratch_ / "out" / "out"));
}

// The names in a folder, sorted.
std::set<std::string> listing(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST_F(KfhostRun, TheProjectFolderIsNeverWritten)
{
    fs::copy(kSample, scratch_ / "project");
    fs::create_directory_symlink(scratch_ / "project", scratch_ / "link");
    const std::set<std::string> before = listing(scratch_ / "project");
    for (const fs::path& out : {scratch_ / "project" / "out", scratch_ / "project" / "a" / "b", scratch_ / "link" / "out",
                                scratch_ / "project" / "." / "out"}) {
        SCOPED_TRACE(out.string());
        const Result r = details(scratch_ / "project", out);
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_EQ(listing(scratch_ / "project"), before);
    }
}

TEST_F(KfhostRun, AFailedRunRemovesTheEmptyFoldersItMade)
{
    const fs::path out = scratch_ / "new" / "deeper" / std::string(300, 'x');   // a name too long to make
    const Result r = details(kSample, out);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("File name too long"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(scratch_ / "new"));
    EXPECT_TRUE(fs::exists(scratch_));
}

TEST_F(KfhostRun, LinksInTheProjectFolderThatLeadNowhereAreNotCopied)
{
    fs::copy(kSample, scratch_ / "project");
    fs::create_symlink(scratch_ / "project" / "loop", scratch_ / "project" / "loop");
    fs::create_symlink(scratch_ / "project" / "gone", scratch_ / "project" / "dangling");
    const fs::path out = scratch_ / "out";
    const Result r = details(scratch_ / "project", out);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(fs::exists(fs::symlink_status(out / "loop")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(out / "dangling")));
}

// The drawing a progress line names, by detail: "cap detail 3 of 8: cap-ZCT-3
// (ZCT-3, ...)".
std::map<std::string, std::string> announced_drawings(const std::string& output)
{
    std::map<std::string, std::string> drawings;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (const auto colon = line.find(": "); is_progress_line(line) && colon != std::string::npos)
            drawings[line.substr(0, colon)] = line.substr(colon + 2, line.find("  (") - colon - 2);
    return drawings;
}

TEST_F(KfhostRun, DottedCapNamesKeepTheWholeNameAndTheLineNamesTheFile)
{
    nlohmann::json project = sample();
    project["cap_types"][0]["name"] = "ZCT-1.5";
    project["cap_types"][1]["name"] = "ZCT-1";
    project["cap_types"][2]["name"] = "ZCT-1.5";
    const fs::path out = scratch_ / "out";
    const Result r = details(project_folder("dotted", project), out);
    ASSERT_EQ(r.status, 0) << r.output;
    const auto drawings = announced_drawings(r.output);
    EXPECT_EQ(drawings.at("cap detail 1 of 8"), "cap-ZCT-1.5");
    EXPECT_EQ(drawings.at("cap detail 2 of 8"), "cap-ZCT-1");
    EXPECT_EQ(drawings.at("cap detail 3 of 8"), "cap-ZCT-1.5-2");
    std::set<std::string> named;
    for (const auto& [detail, drawing] : drawings) named.insert(drawing);
    EXPECT_EQ(files_in(out, ".svg"), named);
    EXPECT_EQ(named.size(), drawings.size());   // one file of its own for every detail
}

TEST_F(KfhostRun, ADrawingThatCannotBeWrittenIsReportedAndCounted)
{
    const fs::path out = scratch_ / "out";
    fs::create_directories(out / "cap-ZCT-2.svg");
    const Result r = details(kSample, out);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find((out / "cap-ZCT-2.svg").string() + ": cannot be written: Is a directory"), std::string::npos)
        << r.output;
    const auto drawings = announced_drawings(r.output);
    EXPECT_EQ(drawings.at("cap detail 2 of 8"), "not written");
    const std::string all = std::to_string(drawings.size());
    const std::string written = std::to_string(drawings.size() - 1);
    EXPECT_NE(r.output.find(written + " details drawn, " + written + " files written"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("1 of " + all + " drawings could not be written"), std::string::npos) << r.output;
}

TEST_F(KfhostRun, ALinkInTheOutputFolderIsReplacedNotWrittenThrough)
{
    fs::copy(kSample, scratch_ / "project");
    const fs::path out = scratch_ / "out";
    fs::create_directories(out);
    const fs::path victim = scratch_ / "project" / "project.json";
    fs::create_symlink(victim, out / "cap-ZCT-1.svg");
    const auto size = fs::file_size(victim);
    const Result r = details(scratch_ / "project", out);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(fs::file_size(victim), size);
    EXPECT_FALSE(fs::is_symlink(out / "cap-ZCT-1.svg"));
    EXPECT_TRUE(fs::is_regular_file(out / "cap-ZCT-1.svg"));
}

// With calculation results the cap details are the rows the file lists: two
// of the sample's eight cap types give two cap drawings, and every detail of
// the project is drawn.
TEST_F(KfhostRun, ResultsListingSomeCapTypesDrawThemAll)
{
    const fs::path project = project_folder("results", sample());
    write_results(project, {5, 2}, "JS1.NV", "GBJG.txt");
    const fs::path out = scratch_ / "out";
    const Result r = details(project, out);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("not every detail"), std::string::npos) << r.output;
    const auto drawings = announced_drawings(r.output);
    EXPECT_EQ(drawings.at("cap detail 1 of 2"), "cap-ZCT-5");
    EXPECT_EQ(drawings.at("cap detail 2 of 2"), "cap-ZCT-2");
}

// The format description's example draws, its cap's bar labels as the
// example writes them: B16@150 along x and C20@200 along y, each grade shown
// as its glyph (%%131 grade B, %%132 grade C in the trace).
TEST_F(KfhostRun, DocumentedExampleDrawsItsBarsAsWritten)
{
    std::ifstream in(fs::path(NVRB_SOURCE_DIR) / "docs" / "project-format.md");
    std::ostringstream doc;
    doc << in.rdbuf();
    const std::string text = doc.str();
    const std::size_t begin = text.find("```json\n") + 8;
    const nlohmann::json example = nlohmann::json::parse(text.substr(begin, text.find("```", begin) - begin));
    const fs::path out = scratch_ / "out";
    const Result r = kfhost("details " + quoted(project_folder("example", example).string()) + " -o " +
                            quoted(out.string()) + " --trace");
    ASSERT_EQ(r.status, 0) << r.output;
    std::multiset<std::string> labels;
    std::ifstream trace(out / "cap-ZCT-1.trace.jsonl");
    for (std::string line; std::getline(trace, line);) {
        const nlohmann::json op = nlohmann::json::parse(line);
        if (op["op"] == "TEXT" && op["args"][1].get<std::string>().find('@') != std::string::npos)
            labels.insert(op["args"][1].get<std::string>());
    }
    EXPECT_EQ(labels.count("%%13116@150"), 2u) << r.output;   // in the section and in plan
    EXPECT_EQ(labels.count("%%13220@200"), 2u);
    EXPECT_EQ(labels.size(), 4u);
}

TEST_F(KfhostRun, MoreTypesThanTheModuleTakesEndWithItsOwnStatus)
{
    nlohmann::json project = sample();
    const nlohmann::json pile_type = project["pile_types"][0];
    const nlohmann::json cap_type = project["cap_types"][0];
    project["pile_types"] = nlohmann::json::array();
    project["piles"] = nlohmann::json::array();
    for (int t = 1; t <= 128; ++t) {
        project["pile_types"].push_back(pile_type);
        project["piles"].push_back({{"type", t}, {"x", 40000 + 2000 * t}, {"y", 0}, {"length", 12.0}});
    }
    for (auto c = project["cap_types"].size() + 1; c <= 100; ++c) {
        project["cap_types"].push_back(cap_type);
        project["cap_types"].back()["name"] = "C" + std::to_string(c);
    }
    const fs::path out = scratch_ / "out";
    const Result r = details(project_folder("many", project), out);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("not every detail of the project was drawn: the module gave 99 single-pile details for "
                            "128 pile types in use and 99 pile-cap details for 100 cap types"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(files_in(out, ".svg").size(), 198u);
    // The module's own word on the rows it could not take is printed.
    EXPECT_NE(r.output.find("kfhost: module message: "), std::string::npos) << r.output;
}

} // namespace

namespace {

// A project's geology file is read before the set-up; a file the reader
// refuses, or a name that is no file of the project folder, ends the run.
TEST_F(KfhostRun, GeologyFileIsReadBeforeTheDetails)
{
    const std::string good = "2 0 1 100\n4\n1 0 0 98.5 97\n1 95 8000 18 0.5 30 20\n"
                             "2 10 0 98.2 97\n1 94.5 7000 19 0.4 28 18\n";
    struct Case {
        const char* what;
        std::string name;
        std::string file;  // written under NAME when not empty
        bool passes;
        std::string message;  // UTF-8, as kfhost writes it
    };
    const Case cases[] = {
        {"a good file", "site.dz", good, true, ""},
        {"counts over the tables", "site.dz", "241 0 37 0\n", false,
         reinterpret_cast<const char*>(u8"土层数大于36")},
        {"a missing file", "none.dz", "", false, "none.dz: not found"},
        {"a path", "../site.dz", "", false, "must name a file of the project folder"},
        {"a name longer than 40 bytes", std::string(41, 'g'), "", false, "geology"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json project = sample();
        project["geology"] = c.name;
        const fs::path folder = project_folder(std::string("geo-") + std::to_string(&c - cases), project);
        if (!c.file.empty()) std::ofstream(folder / c.name) << c.file;
        const Result r = details(folder, scratch_ / ("out-" + std::to_string(&c - cases)));
        EXPECT_EQ(r.status == 0, c.passes) << r.output;
        EXPECT_NE(r.status, -1) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

} // namespace
