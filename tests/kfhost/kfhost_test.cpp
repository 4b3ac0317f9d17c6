// The stand-in host program from the outside: a run on the sample project
// writes one drawing per detail and leaves the project folder as it was; a bad
// project or a bad output folder ends with a message and a non-zero status.
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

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

class KfhostRun : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kfhost-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // STDOUT_ONLY leaves standard error out of the output.
    Result kfhost(const std::string& args, bool stdout_only = false) const
    {
        const fs::path log = scratch_ / "log.txt";
        const std::string command = quoted(NVRB_KFHOST) + " " + args + " > " + quoted(log.string()) +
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

    // A project folder holding `project`.
    fs::path project_folder(const std::string& name, const nlohmann::json& project) const
    {
        const fs::path folder = scratch_ / name;
        fs::create_directories(folder);
        std::ofstream(folder / "project.json") << project.dump(2);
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
        if (const auto colon = line.find(" detail "); colon != std::string::npos)
            announced.insert(line.substr(line.rfind(": ") + 2));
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
    // levels) and all six cap types of the sample.
    const std::set<std::string> expected{"pile-01",   "pile-02",   "pile-03",   "pile-04",   "pile-05",
                                         "pile-06",   "pile-07",   "pile-08",   "cap-ZCT-1", "cap-ZCT-2",
                                         "cap-ZCT-3", "cap-ZCT-4", "cap-ZCT-5", "cap-ZCT-6"};
    EXPECT_EQ(announced, expected) << r.output;
}

TEST_F(KfhostRun, SelfTestEndsWithStatusZeroAndLeavesItsMarker)
{
    const fs::path out = scratch_ / "selftest";
    const Result r = kfhost("selftest " + quoted(kSample.string()) + " -o " + quoted(out.string()));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(fs::file_size(out / "tmlib.lt"), 80u);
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
};

TEST_F(KfhostRun, BadInputEndsWithItsMessage)
{
    for (const BadRun& bad : kBadRuns) {
        SCOPED_TRACE(bad.what);
        const Result r = kfhost(bad.args(scratch_));
        EXPECT_NE(r.status, 0) << r.output;
        EXPECT_NE(r.status, -1) << "ended by a signal: " << r.output;
        EXPECT_NE(r.output.find(bad.message), std::string::npos) << r.output;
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
    EXPECT_EQ(j["NCT"], 6);
    EXPECT_EQ(j["NJS1"], 0);
    EXPECT_EQ(j["BARCOVER"], 0.0);
    ASSERT_EQ(j["pile_types"].size(), 8u);
    for (const auto& row : j["pile_types"]) EXPECT_EQ(row.size(), 40u);
    ASSERT_EQ(j["cap_types"].size(), 6u);
    for (const auto& row : j["cap_types"]) EXPECT_EQ(row.size(), 140u);
    EXPECT_EQ(j["pile_types"][0][8], 6.22);
    EXPECT_EQ(j["cap_types"][0][8], 2012.15);
    EXPECT_EQ(j["cap_columns"], nlohmann::json::parse("[[1],[2],[3],[4],[5],[6]]"));
    ASSERT_EQ(j["soil_names"].size(), 39u);
    EXPECT_EQ(j["soil_names"][0], "");
    std::set<fs::path> after;
    for (const auto& entry : fs::directory_iterator(kSample)) after.insert(entry.path());
    EXPECT_EQ(before, after);
}

// The configuration folder gives the soil names; JS1.NV and GBJG.txt in the
// project (in any case of their names) give the calculation results.
TEST_F(KfhostRun, TablesWithConfigurationAndResults)
{
    const fs::path project = project_folder("results", sample());
    std::string js1(5 * 20, '\0');
    const int32_t count = 2, first = 3, second = 1;
    const float cover = 42.0f;
    std::memcpy(&js1[0], &count, 4);
    std::memcpy(&js1[4], &cover, 4);
    std::memcpy(&js1[20], &first, 4);
    std::memcpy(&js1[60], &second, 4);
    std::ofstream(project / "Js1.Nv", std::ios::binary) << js1;
    std::ofstream(project / "gbjg.TXT") << "";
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
    EXPECT_NE(r.output.find("pile type 2:  code=1  size=400  length=12000"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("cap type 6:  shape=6  steps=-1"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("  columns on the cap: 6\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("soil names: none"), std::string::npos) << r.output;
}

} // namespace
