// kfhost details on the sample project from end to end: every detail the
// module counts has its drawing, and the host calls traced beside it show
// what the sheet holds: a single-pile detail its section title or overall
// length, the pile drawn and its dimensions.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The host calls of one detail, by operation.
struct Trace {
    std::map<std::string, std::vector<nlohmann::json>> calls;

    std::size_t count(const std::string& op) const
    {
        const auto it = calls.find(op);
        return it == calls.end() ? 0 : it->second.size();
    }
    // The drawn texts, without the blanks around them.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        if (!calls.contains("TEXT")) return out;
        for (const nlohmann::json& args : calls.at("TEXT")) {
            const std::string t = args.at(1).get<std::string>();
            const auto first = t.find_first_not_of(' ');
            out.push_back(first == std::string::npos ? "" : t.substr(first, t.find_last_not_of(' ') - first + 1));
        }
        return out;
    }
    bool has_text(const std::string& text) const
    {
        const std::vector<std::string> all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

class KfhostDetails : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        const std::string command = std::string("'") + NVRB_KFHOST + "' details '" + NVRB_SOURCE_DIR +
                                    "/examples/sample' -o '" + path("out") + "' --trace > '" + path("log.txt") +
                                    "' 2>&1";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << file_bytes("log.txt");
    }

    Trace trace(const std::string& name) const
    {
        Trace t;
        std::ifstream in(fs::path(path("out")) / (name + ".trace.jsonl"));
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json call = nlohmann::json::parse(line);
            t.calls[call.at("op").get<std::string>()].push_back(call.at("args"));
        }
        return t;
    }
    bool drawn(const std::string& name) const
    {
        const fs::path svg = fs::path(path("out")) / (name + ".svg");
        return fs::exists(svg) && fs::file_size(svg) > 0;
    }
};

TEST_F(KfhostDetails, EveryRoundPileDetailHoldsItsSectionsPileBarsAndDimensions)
{
    // Rows 1 to 4: the bored pile at its four lengths and levels.
    for (const char* name : {"pile-01", "pile-02", "pile-03", "pile-04", "pile-05", "pile-06", "pile-07", "pile-08"}) {
        ASSERT_TRUE(drawn(name)) << name;
        const Trace t = trace(name);
        EXPECT_GT(t.count("DIMLINE"), 0u) << name;
        EXPECT_GT(t.count("LINE"), 0u) << name;
        if (t.has_text("1 - 1")) {
            EXPECT_GT(t.count("CIRCLE"), 0u) << name;   // the section of the pile
            EXPECT_GT(t.count("DISC"), 0u) << name;     // its bars
        } else {
            EXPECT_GT(t.count("POLYLINE"), 0u) << name;   // the square pile's sheet
        }
    }
}

TEST_F(KfhostDetails, RoundPilesShowTheirSectionAndLevelsSquarePilesTheirStandardSheet)
{
    // The sample's rows: the bored pile at five lengths and levels, the
    // precast square pile at three (12, 14 and 16 m long).
    const std::string lifting_loop = "1%%13025";   // one bar of grade 1, 25 mm
    for (const char* name : {"pile-01", "pile-03", "pile-04", "pile-05", "pile-06"}) {
        const Trace t = trace(name);
        EXPECT_TRUE(t.has_text("1 - 1")) << name;
        const std::vector<std::string> texts = t.texts();
        EXPECT_GE(std::count_if(texts.begin(), texts.end(), [](const std::string& x) { return x.size() > 4 && x[x.size() - 4] == '.'; }), 2)
            << name;   // the level marks at the top and the bottom
    }
    const std::map<std::string, std::string> square{{"pile-02", "12000"}, {"pile-07", "14000"}, {"pile-08", "16000"}};
    for (const auto& [name, length] : square) {
        const Trace t = trace(name);
        EXPECT_FALSE(t.has_text("1 - 1")) << name;
        EXPECT_TRUE(t.has_text(lifting_loop)) << name;
        EXPECT_TRUE(t.has_text(length)) << name;   // the overall length
    }
}

// The bored pile's length counts from the top of soil layer 2 (the silty
// clay under the fill), which site.dz puts at -2.000 at its first borehole:
// every bored pile reaches from its top level down to that level and then
// its length further, so its tip lies at -2.000 less its length.
TEST_F(KfhostDetails, BoredPilesReachIntoTheSiteLayersFromTheTopOfTheirLayer)
{
    struct Levels {
        const char* name;
        const char* top;
        const char* tip;
    };
    for (const Levels& p : {Levels{"pile-01", "0.000", "-20.000"},     // a loose pile, 18 m
                            Levels{"pile-03", "-2.000", "-17.000"},    // under ZCT-1 and ZCT-4, 15 m
                            Levels{"pile-04", "-2.200", "-17.000"},    // under ZCT-2, 15 m
                            Levels{"pile-05", "-2.000", "-18.000"},    // under ZCT-5, 16 m
                            Levels{"pile-06", "-2.200", "-22.000"}}) {  // under the second ZCT-2, 20 m
        const Trace t = trace(p.name);
        EXPECT_TRUE(t.has_text(p.top)) << p.name;
        EXPECT_TRUE(t.has_text(p.tip)) << p.name;
    }
}

TEST_F(KfhostDetails, EveryCapDetailHasItsDrawing)
{
    for (const char* name :
         {"cap-ZCT-1", "cap-ZCT-2", "cap-ZCT-3", "cap-ZCT-4", "cap-ZCT-5", "cap-ZCT-6", "cap-ZCT-7", "cap-ZCT-8"})
        EXPECT_TRUE(drawn(name)) << name;
}

} // namespace
