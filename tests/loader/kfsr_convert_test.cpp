// A model file read whole reaches the component model and the load stores:
// grid lines, members of every kind with their sections, strip footings of
// each generation, footing parameters, column caps, loads and coefficients;
// a second load of the same file gives the same model, and a file that
// fails leaves the model that was there.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "kfsr_test_support.h"
#include "loads/com_coef.h"
#include "loads/forcallc_loads.h"
#include "model/caps/forcallc_caps.h"
#include "model/registry/forcallc_net.h"
#include "model/registry/forcallc_registry.h"
#include "model/registry/forcallc_sections.h"
#include "model/sections/poly_sec_store.h"
#include "shared/model_cjan.h"

namespace kfsr_test {
namespace {

// What a load leaves in the component model and the load stores, compared
// as a whole.
struct Held {
    int32_t grid_lines = 0;
    std::array<int32_t, 7> members{};
    std::vector<std::array<int32_t, 5>> records;  // every member, kind by kind
    int32_t cap_types = 0, caps = 0;
    int32_t node_loads = 0, line_loads = 0;

    bool operator==(const Held&) const = default;
};

int32_t loads_at_node(int32_t node)
{
    int32_t first = 0, count = 0;
    GETLOADNUMBYNODENUM(node, first, count);
    return count;
}

Held held()
{
    Held h;
    h.grid_lines = GETNETNUM();
    for (int32_t kind = 1; kind <= 7; ++kind) {
        h.members[static_cast<std::size_t>(kind - 1)] = GetHzCmpntCount(kind);
        for (int32_t n = 1; n <= GetHzCmpntCount(kind); ++n) {
            std::array<int32_t, 5> rec{};
            GETENTITYDATA(kind, n, rec.data());
            h.records.push_back(rec);
        }
    }
    h.cap_types = GETCAPTYPENUM();
    h.caps = GETCOLCAPNUM();
    for (int32_t node = 1; node <= 4; ++node) h.node_loads += loads_at_node(node);
    for (int32_t line = 1; line <= 4; ++line) {
        int32_t first = 0, count = 0;
        GETLINELOADNUMBYMESHNUM(line, first, count);
        h.line_loads += count;
    }
    return h;
}

class KfsrConvert : public KfsrFileTest {
protected:
    static void clear_stores() { clear_model_stores(); }
};

// The sample model (kfsr_writer.cpp) at dates of each strip-footing form.
// Members by kind: 2 walls, 1 full wall, 1 ground beam, 1 ring beam, 1
// foundation beam, 1 slab band; strip footings: the two placement records,
// or one per grid line whose pair names a section (pairs 1, 2, 0, 0; in the
// joint form 1, 2, -2, 0: three).
TEST_F(KfsrConvert, EveryKindReachesTheComponentModelAtEachForm)
{
    struct Case {
        int32_t date, variant, strips;
    };
    const Case cases[] = {{19990301, 0, 2}, {20010222, 0, 2}, {20011127, 0, 3}, {20020801, 0, 2}, {20080306, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        clear_stores();
        const KfsrSpec m = sample_spec(c.date, c.variant);
        ASSERT_EQ(read_spec(m, {c.variant, {}}), kfsr::Status::Read);
        const Held h = held();
        EXPECT_EQ(h.grid_lines, 4);
        EXPECT_EQ(h.members, (std::array<int32_t, 7>{c.strips, 2, 1, 1, 1, 1, 1}));
        // The counts of the shared records are the component model's.
        EXPECT_EQ(CDJLAYOUT.ntj, c.strips);
        EXPECT_EQ(CRVGJBZ.wall_count, 2);
        EXPECT_EQ(CFULLWALL.placed, 1);
        EXPECT_EQ(CIDJQL.ground_beams, 1);
        EXPECT_EQ(CIDJQL.ring_beams, 1);
        EXPECT_EQ(CIFBEAM.count, 1);
        EXPECT_EQ(CISLABBAND.count, 1);
        // The current grid-line record is the last grid line: 4, 1, 2.
        EXPECT_EQ((std::array<int32_t, 3>{CJAN.current[0], CJAN.current[1], CJAN.current[2]}),
                  (std::array<int32_t, 3>{4, 1, 2}));
        // Wall 2 on nodes 2, 3 of grid line 2 with eccentricity -60 and section 2.
        std::array<int32_t, 5> wall{};
        GETENTITYDATA(2, 2, wall.data());
        EXPECT_EQ(wall, (std::array<int32_t, 5>{2, 2, 3, 2, -60}));
    }
}

// Generation 3 pairs (0, 5, -2, 7, -4): line 3 names line 2, the first
// footing (-1); line 5 names line 4, the third footing (-3).
TEST_F(KfsrConvert, JointFormBackReferencesNameTheFootingOfTheLine)
{
    KfsrSpec m = sample_spec(20011127);
    m.nodes.push_back({9000, 0});
    m.grid_lines.push_back({2, 5, 1});
    m.line_values.resize(5), m.line_kinds.resize(5), m.line_params.resize(5);
    m.strip_sections.resize(7, m.strip_sections[0]);
    m.strip_pairs = {{0, 0}, {5, 10}, {-2, 0}, {7, 20}, {-4, 0}};
    m.node_kinds.resize(5), m.column_flags.resize(5), m.node_footings.resize(5);
    m.footing_params.push_back({5, 0.0f, 0, {}});
    ASSERT_EQ(read_spec(m), kfsr::Status::Read);
    ASSERT_EQ(GetHzCmpntCount(1), 4);
    std::vector<int32_t> sections;
    for (int32_t n = 1; n <= 4; ++n) {
        std::array<int32_t, 5> rec{};
        GETENTITYDATA(1, n, rec.data());
        sections.push_back(rec[0]);
    }
    EXPECT_EQ(sections, (std::vector<int32_t>{5, -1, 7, -3}));
}

// Generation 1: grid lines 1 and 3 both use section 3, on walls 24 and 37
// (packed widths: (n mod 100) x 10 = 240 and 370 mm).  The first line gives
// the section its wall width; sections 1 and 2, named by no footing, go, so
// section 3 becomes section 1, and both footings use it.
TEST_F(KfsrConvert, BlockFormSectionTakesTheWallWidthOfItsFirstLine)
{
    KfsrSpec m = sample_spec(20000101, 1);
    ASSERT_EQ(m.form.strip_generation, 1);
    m.wall_thickness = {24, 37};
    m.walls = {{1, 1, 2, 1, 0}, {2, 3, 4, 2, 0}};
    m.strip_sections.resize(3, m.strip_sections[0]);
    m.strip_sections[2].b = 1800;
    m.strip_pairs = {{3, 0}, {0, 0}, {3, 0}, {0, 0}};
    ASSERT_EQ(read_spec(m, {1, {}}), kfsr::Status::Read);
    ASSERT_EQ(GetHzCmpntCount(1), 2);
    std::array<int32_t, 5> first{}, second{};
    GETENTITYDATA(1, 1, first.data());
    GETENTITYDATA(1, 2, second.data());
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(second[0], 1);
    EXPECT_EQ(GetTjSecB(1), 1800);
    EXPECT_EQ(GetTjSecBWall(1), 240);
}

TEST_F(KfsrConvert, LoadsAndCoefficientsReachTheLoadStores)
{
    // A 20020801 file holds coefficients 0 to 10 (1.0 + 0.1 k); 11 to 14
    // take 0.7, 0.0, 1.0, 1.0.
    ASSERT_EQ(read_spec(sample_spec(20020801)), kfsr::Status::Read);
    std::array<float, 15> coef{};
    GETCOMCOEF(coef.data());
    EXPECT_FLOAT_EQ(coef[10], 2.0f);
    EXPECT_EQ((std::array<float, 4>{coef[11], coef[12], coef[13], coef[14]}),
              (std::array<float, 4>{0.7f, 0.0f, 1.0f, 1.0f}));
    // Node 1, code 201 (source 2, case 1): the vector as the file holds it.
    std::array<float, 5> v{};
    GETLOADDATABYNODENUMANDTYPE(1, 201, v.data());
    EXPECT_EQ(v, (std::array<float, 5>{100, 1, 2, 3, 4}));
    std::array<float, 3> line{};
    GETLINELOADDATA(2, 101, line.data());
    EXPECT_EQ(line, (std::array<float, 3>{12.5f, 0, 1}));
    // A 20011126 file carries no loads: the stores keep what they hold.
    UPDATALOADSDATA(1, 1, 0, 0, 9, 0, 0, 4);
    ASSERT_EQ(read_spec(sample_spec(20011126)), kfsr::Status::Read);
    EXPECT_EQ(loads_at_node(4), 1);
    EXPECT_EQ(loads_at_node(1), 1);
}

// Files from 20030606 name the column: the cap goes to the column's node,
// whatever node the file gives.  Before, the cap's column is the first
// column standing at its node.
TEST_F(KfsrConvert, ColumnCapsTakeTheirNodeOrColumnFromTheStructuralModel)
{
    KfsrSpec m = sample_spec(20080306);
    m.column_caps = {{9, 2, 1, 2.5f}};
    ASSERT_EQ(read_spec(m), kfsr::Status::Read);
    ASSERT_EQ(GETCOLCAPNUM(), 1);
    int32_t key = 0, column = 0, type = 0;
    float value = 0;
    GETCOLCAPDATA(0, key, column, type, value, 0);
    EXPECT_EQ(key, 2);  // column 2 stands at node 2
    EXPECT_EQ(column, 2);
    EXPECT_FLOAT_EQ(value, 2.5f);

    clear_stores();
    m = sample_spec(20030605);
    m.column_caps = {{3, 0, 1, 0.0f}};
    ASSERT_EQ(read_spec(m), kfsr::Status::Read);
    ASSERT_EQ(GETCOLCAPNUM(), 1);
    GETCOLCAPDATA(0, key, column, type, value, 0);
    EXPECT_EQ(key, 3);
    EXPECT_EQ(column, 3);  // columns stand at nodes 1, 2, 3
    EXPECT_FLOAT_EQ(value, 1.0e9f);
}

// Before 20040426 the first and last parameter words of each node come from
// this file's foundation parameters: word 1, and word 8 x 0.001 + word 9.
TEST_F(KfsrConvert, OlderFootingParametersTakeThisFilesFoundationWords)
{
    KfsrSpec m = sample_spec(20040425);
    m.params[0] = std::bit_cast<int32_t>(1.25f);
    m.params[7] = std::bit_cast<int32_t>(500.0f);
    m.params[8] = std::bit_cast<int32_t>(2.0f);
    CKFDAT.MODELWORDS[0] = std::bit_cast<int32_t>(99.0f);
    ASSERT_EQ(read_spec(m), kfsr::Status::Read);
    DjPara p{};
    GETDJCS(3, p);
    EXPECT_FLOAT_EQ(p.v1, 1.25f);
    EXPECT_EQ(p.kind, 1);
    EXPECT_FLOAT_EQ(p.v[0], 3.0f);
    EXPECT_FLOAT_EQ(p.v[6], 2.5f);
}

TEST_F(KfsrConvert, LoadingTwiceGivesTheModelOfOneLoad)
{
    for (int32_t date : {20011127, 20080306}) {
        SCOPED_TRACE(date);
        clear_stores();
        const std::string bytes = write_kfsr(sample_spec(date));
        ASSERT_EQ(read_bytes(bytes), kfsr::Status::Read);
        const Held once = held();
        ASSERT_EQ(read_bytes(bytes), kfsr::Status::Read);
        EXPECT_EQ(held(), once);
    }
}

TEST_F(KfsrConvert, FailingFileLeavesTheModelThatWasThere)
{
    const std::string whole = write_kfsr(sample_spec(20080306));
    ASSERT_EQ(read_bytes(whole), kfsr::Status::Read);
    const Held before = held();
    kfsr::Header h;
    std::memcpy(h.slot.data(), whole.data(), 4 * kfsr::kSlots);
    for (int k = 3; k <= 35; ++k) {
        if (h.at(k) <= 0) continue;
        const auto cut = 4 * static_cast<std::size_t>(h.at(k) - 1) + 2;
        SCOPED_TRACE(k);
        EXPECT_EQ(read_bytes(whole.substr(0, cut)), kfsr::Status::Broken);
        EXPECT_EQ(held(), before);
    }
    // A polygon section block that ends inside its first section's points
    // (one section of one loop of four points), with no bar texts after it.
    KfsrSpec broken = sample_spec(20080306);
    broken.polygon_block = {1, 4711, 1, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    std::string bytes = write_kfsr(broken);
    const int32_t block = h.at(34);
    std::memset(&bytes[4 * 34], 0, 4);
    bytes.resize(4 * static_cast<std::size_t>(block - 1 + 7));
    const int32_t sections = thePolySecStore.Count();
    EXPECT_EQ(read_bytes(bytes), kfsr::Status::Broken);
    EXPECT_EQ(held(), before);
    EXPECT_EQ(thePolySecStore.Count(), sections);
}

} // namespace
} // namespace kfsr_test
