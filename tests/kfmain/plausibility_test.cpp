// Input that reads but is hardly meant: each mistake a new user makes gets a
// warning naming the item, and a plausible project gets none.
#include "kfmain/plausibility.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "kfmain/project_reader.h"

namespace {

using nlohmann::json;

// The docs' example in small: a four-pile rectangular cap 2400 x 2400 with
// piles of 600 at +-800 under a 500 x 500 column; no loose piles.
json plausible_project()
{
    return json::parse(R"({
      "paper": { "scale": 30 },
      "nodes": [ { "x": 0, "y": 0 } ],
      "column_sections": [ { "shape": "rectangle", "b": 500, "h": 500 } ],
      "columns": [ { "node": 1, "section": 1 } ],
      "pile_types": [ { "kind": "round", "size_a": 600 } ],
      "cap_types": [ {
        "name": "ZCT-1", "shape": 2, "bottom_level": -2.0,
        "steps": [ { "height": 800, "corners": [[-1200, -1200], [1200, -1200], [1200, 1200], [-1200, 1200]] } ],
        "piles": [ { "type": 1, "u": -800, "v": -800 }, { "type": 1, "u": 800, "v": -800 },
                   { "type": 1, "u": 800, "v": 800 }, { "type": 1, "u": -800, "v": 800 } ] } ],
      "caps": [ { "type": 1, "node": 1, "pile_length": 15.0 } ]
    })");
}

std::vector<std::string> warnings_for(const json& project)
{
    std::string message;
    EXPECT_TRUE(kfproject::load_project_text(project.dump(), "p.json", message)) << message;
    return kfproject::implausible_items();
}

struct Mistake {
    const char* what;
    std::function<void(json&)> change;
    std::string warning;
};

const Mistake kMistakes[] = {
    {"cap pile outside its cap", [](json& p) { p["cap_types"][0]["piles"][2]["u"] = 1500; },
     "cap_types[0].piles[2]: the pile at (1500, 800) mm lies outside the cap's bottom step"},
    {"cap piles over each other", [](json& p) { p["cap_types"][0]["piles"][1]["u"] = -400; },
     "cap_types[0].piles[0] and piles[1]: the piles overlap (centres 400 mm apart, piles 600 and 600 mm across)"},
    // Corners in metres: a step 2.4 mm across under piles 600 mm across, which
    // then also lie outside it.
    {"step given in metres",
     [](json& p) { p["cap_types"][0]["steps"][0]["corners"] = json::parse("[[-1.2,-1.2],[1.2,-1.2],[1.2,1.2],[-1.2,1.2]]"); },
     "cap_types[0].steps[0]: 2 mm across holds piles of 600 mm (sizes are in mm)"},
    {"column wider than the cap",
     [](json& p) {
         p["column_sections"][0]["b"] = 3000;
         p["column_sections"][0]["h"] = 3000;
     },
     "caps[0]: the column on node 1 (3000 mm) is wider than the top step of cap_types[0] (2400 mm across; sizes are "
     "in mm)"},
    {"loose pile", [](json& p) { p["piles"] = json::parse(R"([{"type": 1, "x": 9000, "y": 0, "length": 12.0}])"); },
     "piles[0]: a loose pile stands under no cap; each gets a single-pile detail of its own, its top at the underside "
     "of the raft over it, else at 0.000 m"},
};

TEST(Plausibility, APlausibleProjectGetsNoWarning)
{
    EXPECT_TRUE(warnings_for(plausible_project()).empty());
}

TEST(Plausibility, EachMistakeIsNamed)
{
    for (const Mistake& mistake : kMistakes) {
        SCOPED_TRACE(mistake.what);
        json project = plausible_project();
        mistake.change(project);
        const std::vector<std::string> warnings = warnings_for(project);
        EXPECT_NE(std::find(warnings.begin(), warnings.end(), mistake.warning), warnings.end())
            << (warnings.empty() ? "no warning" : warnings.front());
    }
}

// A round cap is judged by its diameter; many loose piles are named in one
// line, the first five by name.
TEST(Plausibility, RoundCapsAndManyLoosePiles)
{
    json project = plausible_project();
    project["cap_types"][0]["shape"] = 0;
    project["cap_types"][0]["steps"][0] = json::parse(R"({"height": 800, "diameter": 3000})");
    project["cap_types"][0]["piles"][0]["u"] = -1100;   // its centre 1360 mm out, on a circle of radius 1500
    project["piles"] = json::array();
    for (int i = 0; i < 7; ++i) project["piles"].push_back({{"type", 1}, {"x", 9000 + 2000 * i}, {"y", 0}, {"length", 12.0}});
    const std::vector<std::string> warnings = warnings_for(project);
    ASSERT_EQ(warnings.size(), 1u) << warnings.front();
    EXPECT_TRUE(warnings[0].starts_with("piles[0], piles[1], piles[2], piles[3], piles[4] and 2 more: loose piles"))
        << warnings[0];

    project["cap_types"][0]["piles"][0]["u"] = -1400;   // 1612 mm out
    const std::vector<std::string> outside = warnings_for(project);
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(outside[0], "cap_types[0].piles[0]: the pile at (-1400, -800) mm lies outside the cap's bottom step");
}

} // namespace
