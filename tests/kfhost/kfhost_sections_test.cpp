// kfhost sections: the sample's model file read by the module's loader, one
// section detail per strip-footing section placed, on framed sheets with the
// sample's title block, and the host calls of each in its trace.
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

class KfhostSections : public TempFolderTest {
protected:
    int run(const std::string& project, const std::string& args) const
    {
        const std::string command = std::string("'") + NVRB_KFHOST + "' sections '" + project + "' -o '" +
                                    path("out") + "' " + args + " > '" + path("log.txt") + "' 2>&1";
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    static std::string sample() { return std::string(NVRB_SOURCE_DIR) + "/examples/sample"; }
    // The calls of OP in a trace.
    std::vector<nlohmann::json> calls(const std::string& trace, const std::string& op) const
    {
        std::vector<nlohmann::json> out;
        std::ifstream in(path("out/" + trace));
        std::string line;
        while (std::getline(in, line)) {
            nlohmann::json c = nlohmann::json::parse(line);
            if (c["op"] == op) out.push_back(c);
        }
        return out;
    }
};

TEST_F(KfhostSections, OneFramedDetailPerSectionOfTheSampleModel)
{
    ASSERT_EQ(run(sample(), "--frame --trace"), 0) << file_bytes("log.txt");
    const char* names[] = {"section-TJ-1", "section-TJ-2", "section-TJ-3", "section-TJ-4"};
    for (const char* name : names) {
        EXPECT_TRUE(fs::exists(path(std::string("out/") + name + ".svg"))) << name << file_bytes("log.txt");
        // Each sheet: the frame's two borders and the title block placed.
        const auto blocks = calls(std::string(name) + ".trace.jsonl", "INSERTBLOCK");
        EXPECT_EQ(blocks.size(), 1u) << name;
    }
    // The reinforced footing carries the two ring beams: two outlines on
    // their layer, two labels.
    int ring_outlines = 0;
    long long layer = -1;
    std::ifstream in(path("out/section-TJ-4.trace.jsonl"));
    std::string line;
    while (std::getline(in, line)) {
        const nlohmann::json c = nlohmann::json::parse(line);
        if (c["op"] == "SETPEN" && c["args"][0] != 9999) layer = c["args"][0];
        if (c["op"] == "POLYLINE" && layer == 43) ++ring_outlines;
    }
    EXPECT_EQ(ring_outlines, 2);
    EXPECT_EQ(calls("section-TJ-4.trace.jsonl", "HZTEXT").size(), 2u);
    // The brick footing has none.
    EXPECT_TRUE(calls("section-TJ-1.trace.jsonl", "HZTEXT").empty());
    EXPECT_NE(file_bytes("log.txt").find("4 section details drawn"), std::string::npos);
}

TEST_F(KfhostSections, ProjectWithoutAModelFileCannotStart)
{
    fs::create_directory(path("project"));
    fs::copy_file(sample() + "/project.json", path("project/project.json"));
    EXPECT_EQ(run(path("project"), ""), 1);
    EXPECT_NE(file_bytes("log.txt").find("kfsr.kf"), std::string::npos);
}

}  // namespace
