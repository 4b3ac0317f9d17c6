// The sample project's load files, kept in the repository as what this
// description writes: the model file kfsr.kf (sample_project_model.cpp: the
// sample's plan and members, HOV and DUNRA node loads, an additional dead
// load, line loads, and four strip footings, one of each of a brick, a
// rubble, a plain-concrete and a reinforced section, the last with two ring
// beams),
// DUNRA's member-force file WFRC.DUN (a column on node 5, a wall-column from
// node 1 to node 2) and the civil-defence load file RFHZZF.KF.  The test
// checks that the files in examples/sample are what the description writes
// and that the model file reads; run with NVRB_WRITE_SAMPLE=1 it writes them
// there anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "kfsr_test_support.h"
#include "loads/load_file_writer.h"
#include "sample_project_model.h"

namespace kfsr_test {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(NVRB_SOURCE_DIR) / "examples" / "sample";

std::string SampleMemberForces()
{
    using load_files::forces;
    load_files::Wfrc w;
    load_files::Column c{8.2f, 8.0f, 0.0f, forces(12, -8, -850, 40, -25)};
    c.upper = 105, c.lower = 5, c.length = 3.6f;
    load_files::Wall wall{0, 0, 8, 0, forces(20, 0, -1200, 60, 0)};
    wall.upper = 201, wall.lower = 1, wall.length = 8.0f;
    w.columns = {c};
    w.walls = {wall};
    return w.bytes();
}

std::string SampleCivilDefence()
{
    load_files::Rfhzzf f;
    f.nodes = {{1, 60}, {2, 60}, {5, 80}};
    f.lines = {{1, 15}};
    return f.bytes();
}

std::string Bytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SampleLoadFiles : public KfsrFileTest {};

TEST_F(SampleLoadFiles, AreWhatTheirDescriptionWrites)
{
    const std::map<std::string, std::string> files{
        {"kfsr.kf", write_kfsr(sample_project_model())}, {"WFRC.DUN", SampleMemberForces()}, {"RFHZZF.KF", SampleCivilDefence()}};
    for (const auto& [name, bytes] : files) {
        if (std::getenv("NVRB_WRITE_SAMPLE") != nullptr) std::ofstream(kSample / name, std::ios::binary) << bytes;
        EXPECT_EQ(Bytes(kSample / name), bytes) << name << " differs from its description: run this test with "
                                                           "NVRB_WRITE_SAMPLE=1 to write it anew";
    }
    ASSERT_EQ(read_bytes(files.at("kfsr.kf")), kfsr::Status::Read);
    EXPECT_EQ(model_.node_loads.size(), 31u);
    EXPECT_EQ(model_.grid_lines.size(), 12u);  // 10, and the raft's two edges 5-10 and 9-4
    EXPECT_EQ(model_.strip_footings.size(), 4u);
    EXPECT_EQ(model_.ring_beams.size(), 2u);
}

}  // namespace
}  // namespace kfsr_test
