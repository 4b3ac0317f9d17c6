// The model file of the sample project, examples/sample/kfsr.kf, is the
// sample model written by the tests' writer: four strip footings, one of
// each of a brick, a rubble, a plain-concrete and a reinforced section, the
// reinforced one carrying two ring beams.  When the file differs, the file
// the writer makes is left in the review folder to be copied over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kfsr_writer.h"
#include "support/review_folder.h"

namespace {

using namespace kfsr_test;

Placement on_line(int32_t section, int32_t node1, int32_t node2, int32_t line, int32_t ecc)
{
    return {section, node1, node2, line, ecc};
}

StripSection section(int32_t bwall, int32_t type, int32_t b, int32_t h, float bottom)
{
    StripSection s{};
    s.bwall = bwall, s.type = type, s.b = b, s.h = h, s.bottom = bottom;
    s.has_flag = true;
    return s;
}

KfsrSpec sample_project_model()
{
    KfsrSpec m = sample_spec(20080306);
    // Brick steps only: wall 240, 840 wide, brick code 6060.
    StripSection brick = section(24, 6, 840, 150, -1.3f);
    brick.b1_wlb = 6060;
    // Rubble: wall 370, 1000 wide, 600 high, steps 200 wide and 300 high, top 500.
    StripSection rubble = section(37, 5, 1000, 600, -1.5f);
    rubble.b1_wlb = 200, rubble.h1_wlh = 300, rubble.zj_btop4 = 500;
    // Plain concrete base 300 with brick steps, ratio 1.5, deep enough for
    // its wall to be cut.
    StripSection plain = section(24, 2, 1000, 300, -2.6f);
    plain.b1_wlb = 6060, plain.zj_btop4 = 1500;
    // Reinforced: wall 370 on one brick step, slab 400, edges 250, bars 12
    // at 150 and 8 at 250.
    StripSection rc = section(37, 3, 1600, 400, -1.5f);
    rc.zj_btop4 = 212150, rc.gj = 208250, rc.hendl = 250, rc.hendr = 250, rc.flag = 1;
    m.strip_sections = {brick, rubble, plain, rc};
    m.strip_footings = {on_line(1, 1, 2, 1, 0), on_line(2, 2, 3, 2, 0), on_line(3, 3, 4, 3, 0),
                        on_line(4, 4, 1, 4, 0)};
    // Ring beams on the reinforced footing's wall: 240 x 240 at -0.060 and
    // 370 x 300 at -0.600.
    m.ring_sections = {{{240, 240, 204012, 206200}, -0.06f}, {{370, 300, 206014, 208150}, -0.6f}};
    m.ring_beams = {on_line(1, 4, 1, 4, 0), on_line(2, 4, 1, 4, 0)};
    m.strip_names = {"TJ-1", "TJ-2", "TJ-3", "TJ-4"};
    return m;
}

TEST(SampleModel, ExampleFileIsTheSampleModel)
{
    const std::string expected = write_kfsr(sample_project_model());
    const std::filesystem::path file = std::filesystem::path(NVRB_SOURCE_DIR) / "examples/sample/kfsr.kf";
    std::ifstream in(file, std::ios::binary);
    const std::string actual((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (actual != expected) {
        const std::filesystem::path made = review_folder("sample-model") / "kfsr.kf";
        std::ofstream(made, std::ios::binary) << expected;
        FAIL() << file << " is not the sample model; the writer's file is " << made;
    }
}

}  // namespace
