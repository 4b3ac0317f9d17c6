// kfhost details --trace: beside every drawing a NAME.trace.jsonl of the host
// calls the module made for that detail, one JSON object a line.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the details command of kfhost on the sample project through the shell, then judges it by
// its exit code and by the files it left in the out folder. Each test calls run first, because
// files lists the folder that run names as output and throws if it does not exist. One test parses
// the traces line by line, the other checks that none appear unasked.
class KfhostTrace : public TempFolderTest {
protected:
    int run(const std::string& args) const
    {
        const std::string command = std::string("'") + NVRB_KFHOST + "' details '" + NVRB_SOURCE_DIR +
                                    "/examples/sample' -o '" + path("out") + "' " + args + " > '" +
                                    path("log.txt") + "' 2>&1";
        const int raw = std::system(command.c_str());
        // A shell ended by a signal has no exit code. The result is then -1, so a check against 0
        // still fails.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::vector<fs::path> files(const std::string& extension) const
    {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(path("out")))
            if (e.path().string().ends_with(extension)) out.push_back(e.path());
        return out;
    }
};

TEST_F(KfhostTrace, WritesOneTraceBesideEachDrawing)
{
    ASSERT_EQ(run("--trace"), 0) << file_bytes("log.txt");
    const std::vector<fs::path> drawings = files(".svg");
    ASSERT_FALSE(drawings.empty());
    for (const fs::path& svg : drawings) {
        // replace_extension swaps the last extension alone: cap-ZCT-1.svg becomes
        // cap-ZCT-1.trace.jsonl.
        const fs::path trace = fs::path(svg).replace_extension(".trace.jsonl");
        ASSERT_TRUE(fs::exists(trace)) << trace;
        std::ifstream in(trace);
        std::string line;
        int lines = 0;
        while (std::getline(in, line)) {
            const nlohmann::json op = nlohmann::json::parse(line);
            ASSERT_TRUE(op["op"].is_string()) << line;
            ASSERT_TRUE(op["args"].is_array()) << line;
            // rfind from position 0 can match only at the start, so npos means the name does not
            // begin with PH_.
            EXPECT_EQ(op["op"].get<std::string>().rfind("PH_", 0), std::string::npos);
            ++lines;
        }
        EXPECT_GT(lines, 0) << trace;
    }
    // A cap detail starts with the two dash patterns for its scale.
    std::ifstream cap(path("out/cap-ZCT-1.trace.jsonl"));
    std::string first;
    ASSERT_TRUE(std::getline(cap, first));
    const nlohmann::json op = nlohmann::json::parse(first);
    EXPECT_EQ(op["op"], "DEFLTYPE");
    EXPECT_EQ(op["args"][0], 2);
    EXPECT_TRUE(op["args"][2].is_array());
}

TEST_F(KfhostTrace, NoTraceUnlessAsked)
{
    ASSERT_EQ(run(""), 0) << file_bytes("log.txt");
    // Drawings must be there, or a run that wrote nothing would also pass the next check.
    EXPECT_FALSE(files(".svg").empty());
    EXPECT_TRUE(files(".trace.jsonl").empty());
}

}  // namespace
