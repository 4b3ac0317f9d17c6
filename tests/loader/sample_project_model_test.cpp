// The sample project's kfsr.kf (written from its description by
// sample_load_files_test.cpp) agrees with project.json where both describe
// the plan, and loads whole into the component model.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "kfsr_test_support.h"
#include "model/caps/col_caps.h"
#include "model/caps/forcallc_caps.h"
#include "model/registry/forcallc_registry.h"
#include "shared/model_cdjlayout.h"
#include "shared/model_ciraft.h"
#include "shared/model_cplash.h"
#include "sample_project_model.h"

namespace kfsr_test {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(NVRB_SOURCE_DIR) / "examples" / "sample";

std::string read_all(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SampleProjectModel, AgreesWithTheProjectsPlan)
{
    const auto project = nlohmann::json::parse(read_all(kSample / "project.json"));
    const KfsrSpec m = sample_project_model();
    ASSERT_EQ(m.nodes.size(), project["nodes"].size());
    for (std::size_t k = 0; k < m.nodes.size(); ++k) {
        EXPECT_EQ(m.nodes[k].x, project["nodes"][k]["x"].get<float>()) << k;
        EXPECT_EQ(m.nodes[k].y, project["nodes"][k]["y"].get<float>()) << k;
    }
    ASSERT_EQ(m.columns.size(), project["columns"].size());
    for (std::size_t k = 0; k < m.columns.size(); ++k) {
        EXPECT_EQ(m.columns[k].node, project["columns"][k]["node"].get<int>()) << k;
        EXPECT_EQ(m.columns[k].section, project["columns"][k]["section"].get<int>()) << k;
    }
    EXPECT_EQ(m.column_sections.size(), project["column_sections"].size());
    EXPECT_EQ(m.piles.size(), project["piles"].size());
    EXPECT_EQ(std::string(m.geology.DZNAME, 7), project["geology"].get<std::string>());
}

class SampleProjectLoad : public KfsrFileTest {};

// 4 strip footings, 2 walls, 1 foundation beam, 1 ground beam, 1 slab band,
// 2 ring beams, 1 full wall; a raft and a slab band of the raft records.
TEST_F(SampleProjectLoad, LoadsWhole)
{
    ASSERT_EQ(read_bytes(read_all(kSample / "kfsr.kf")), kfsr::Status::Read);
    EXPECT_EQ(GetHzCmpntCount(1), 4);
    EXPECT_EQ(GetHzCmpntCount(2), 2);
    EXPECT_EQ(GetHzCmpntCount(3), 1);
    EXPECT_EQ(GetHzCmpntCount(4), 1);
    EXPECT_EQ(GetHzCmpntCount(5), 1);
    EXPECT_EQ(GetHzCmpntCount(6), 2);
    EXPECT_EQ(GetHzCmpntCount(7), 1);
    EXPECT_EQ(CXY_RV_FDT.count, 10);
    EXPECT_EQ(CIRAFT.count, 1);
    EXPECT_EQ(CPLASH.count, 1);
    // An isolated footing under column 6, a pile cap on two piles under
    // column 7, column caps of the one cap type under columns 1 and 5.
    EXPECT_EQ(CDJLAYOUT.node[6].type, 1);
    EXPECT_EQ(CDJLAYOUT.type[1].nsteps, 2);
    ASSERT_EQ(CIDAIS.count, 1);
    EXPECT_EQ(CIDAIS.cap(1)->node, 7);
    EXPECT_EQ(CDAIS.type(1)->pile_count, 2);
    EXPECT_EQ(GETCOLCAPNUM(), 2);
    EXPECT_EQ(theColCaps.CapAt(0).type, 0);
}

} // namespace
} // namespace kfsr_test
