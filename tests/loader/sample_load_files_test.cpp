// The sample project's load files, kept in the repository as what this
// description writes: the model file kfsr.kf (the sample's ten nodes, six
// grid lines, HOV and DUNRA node loads, an additional dead load, line loads,
// and four strip footings, one of each of a brick, a rubble, a
// plain-concrete and a reinforced section, the last with two ring beams),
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
#include "loads/com_coef.h"
#include "loads/load_file_writer.h"

namespace kfsr_test {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(NVRB_SOURCE_DIR) / "examples" / "sample";

StripSection Section(int32_t bwall, int32_t type, int32_t b, int32_t h, float bottom)
{
    StripSection s{};
    s.bwall = bwall, s.type = type, s.b = b, s.h = h, s.bottom = bottom;
    s.has_flag = true;
    return s;
}

// The strip footings of the sample, for its section details.
void AddStripFootings(KfsrSpec& m)
{
    // Brick steps only: wall 240, 840 wide, brick code 6060.
    StripSection brick = Section(24, 6, 840, 150, -1.3f);
    brick.b1_wlb = 6060;
    // Rubble: wall 370, 1000 wide, 600 high, steps 200 wide and 300 high, top 500.
    StripSection rubble = Section(37, 5, 1000, 600, -1.5f);
    rubble.b1_wlb = 200, rubble.h1_wlh = 300, rubble.zj_btop4 = 500;
    // Plain concrete base 300 with brick steps, ratio 1.5, deep enough for
    // its wall to be cut.
    StripSection plain = Section(24, 2, 1000, 300, -2.6f);
    plain.b1_wlb = 6060, plain.zj_btop4 = 1500;
    // Reinforced: wall 370 on one brick step, slab 400, edges 250, bars 12
    // at 150 and 8 at 250.
    StripSection rc = Section(37, 3, 1600, 400, -1.5f);
    rc.zj_btop4 = 212150, rc.gj = 208250, rc.hendl = 250, rc.hendr = 250, rc.flag = 1;
    m.strip_sections = {brick, rubble, plain, rc};
    m.strip_footings = {{1, 1, 2, 1, 0}, {2, 2, 3, 2, 0}, {3, 1, 4, 3, 0}, {4, 4, 5, 4, 0}};
    m.strip_names = {"TJ-1", "TJ-2", "TJ-3", "TJ-4"};
    // Ring beams on the reinforced footing's wall: 240 x 240 at -0.060 and
    // 370 x 300 at -0.600.
    m.ring_sections = {{{240, 240, 204012, 206200}, -0.06f}, {{370, 300, 206014, 208150}, -0.6f}};
    m.ring_beams = {{1, 4, 5, 4, 0}, {2, 4, 5, 4, 0}};
}

KfsrSpec SampleModel()
{
    constexpr int32_t kDate = 20080306;
    KfsrSpec m;
    m.version = kDate;
    m.form = form_at(kDate, 0);
    m.form.polygons = false;
    m.project = "SAMPLE";
    m.nodes = {{0, 0}, {8000, 0}, {16000, 0}, {0, 8000}, {8000, 8000}, {16000, 8000}, {24000, 0}, {24000, 8000},
               {0, 16000}, {8000, 16000}};
    m.grid_lines = {{1, 2, 1}, {2, 3, 1}, {1, 4, 2}, {4, 5, 2}, {5, 6, 2}, {2, 5, 3}};
    float coefficients[CComCoef::kWords];
    CComCoef{}.Get(coefficients);
    std::copy(std::begin(coefficients), std::end(coefficients), m.coefficients.begin());
    // Dead and live loads of HOV and DUNRA at nodes 1 to 6 (kN, kN m), a
    // DUNRA seismic load, and an additional dead load at node 1.
    for (int32_t n = 1; n <= 6; ++n) {
        const float base = 100.0f * static_cast<float>(n);
        m.node_loads.push_back({n, 401, {base, 5, -3, 2, 1}});
        m.node_loads.push_back({n, 402, {base / 4, 0, 0, 0, 0}});
        m.node_loads.push_back({n, 601, {base + 20, 6, -4, 3, 2}});
        m.node_loads.push_back({n, 602, {base / 5, 0, 0, 0, 0}});
        m.node_loads.push_back({n, 605, {10, 2, 1, 15, 0}});
    }
    m.node_loads.push_back({1, 101, {50, 0, 0, 0, 0}});
    m.line_loads = {{1, 401, {12, 0, 0}}, {4, 601, {8, 4, 0}}};
    m.params.assign(100, 0);
    AddStripFootings(m);
    return m;
}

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
        {"kfsr.kf", write_kfsr(SampleModel())}, {"WFRC.DUN", SampleMemberForces()}, {"RFHZZF.KF", SampleCivilDefence()}};
    for (const auto& [name, bytes] : files) {
        if (std::getenv("NVRB_WRITE_SAMPLE") != nullptr) std::ofstream(kSample / name, std::ios::binary) << bytes;
        EXPECT_EQ(Bytes(kSample / name), bytes) << name << " differs from its description: run this test with "
                                                           "NVRB_WRITE_SAMPLE=1 to write it anew";
    }
    ASSERT_EQ(read_bytes(files.at("kfsr.kf")), kfsr::Status::Read);
    EXPECT_EQ(model_.node_loads.size(), 31u);
    EXPECT_EQ(model_.grid_lines.size(), 6u);
    EXPECT_EQ(model_.strip_footings.size(), 4u);
    EXPECT_EQ(model_.ring_beams.size(), 2u);
}

}  // namespace
}  // namespace kfsr_test
