// The part selection, and the values a model file sets that it does not
// carry: the foundation parameters of the older files, the raft values, the
// per-grid-line values from word 46, the column flags.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "kfsr_test_support.h"
#include "model/sections/poly_sec_store.h"

namespace kfsr_test {
namespace {

using KfsrValues = KfsrFileTest;

float word(int n) { return std::bit_cast<float>(CKFDAT.MODELWORDS[n - 1]); }

TEST_F(KfsrValues, PartsNotTakenOverKeepTheirTablesAndCountZero)
{
    CPILE.piles[0].x = 12.5f;
    CTYPEPILE.types[0].size_a = 99;
    CDAIS.types[0].shape = 79;
    CIDAIS.caps[0].node = 55;
    CIRAFT.raft[0].section = 66;
    CRVGJBZ.columns[0].node = 44;
    kfsr::Options options;
    options.selection.place_flags[9 - 1] = 0;   // piles placed
    options.selection.sect_flags[10 - 1] = 0;   // cap types
    options.selection.place_flags[11 - 1] = 0;  // rafts
    options.selection.place_flags[14 - 1] = 0;  // columns of the structural model
    options.selection.sect_flags[2 - 1] = 0;    // wall thicknesses
    options.selection.place_flags[15 - 1] = 0;  // loads
    const KfsrSpec m = sample_spec(20080306);
    ASSERT_EQ(read_spec(m, options), kfsr::Status::Read);
    EXPECT_EQ(CPILE.count, 0);
    EXPECT_EQ(CPILE.piles[0].x, 12.5f);
    EXPECT_EQ(CTYPEPILE.count, 2);
    EXPECT_EQ(CTYPEPILE.types[0].size_a, 600);
    EXPECT_EQ(CDAIS.count, 0);
    EXPECT_EQ(CDAIS.types[0].shape, 79);
    EXPECT_EQ(CIDAIS.count, 3);
    EXPECT_EQ(CIDAIS.caps[0].node, 2);
    EXPECT_EQ(CIRAFT.count, 0);
    EXPECT_EQ(CIRAFT.raft[0].section, 66);
    EXPECT_EQ(CRVGJBZ.count, 0);
    EXPECT_EQ(CRVGJBZ.columns[0].node, 44);
    EXPECT_EQ(CRVGJ.count, 2);
    EXPECT_EQ(CRVGJ.wall_thickness_count, 0);
    EXPECT_TRUE(model_.wall_thickness.empty());
    EXPECT_EQ(model_.walls.size(), 2u);
    EXPECT_FALSE(model_.has_loads);
    EXPECT_TRUE(model_.node_loads.empty());
}

TEST_F(KfsrValues, JointStripTablesNeedTheStripFootingsPlaced)
{
    kfsr::Options options;
    options.selection.place_flags[0] = 0;
    const KfsrSpec m = sample_spec(20011127);
    ASSERT_EQ(m.form.strip_generation, 3);
    ASSERT_EQ(read_spec(m, options), kfsr::Status::Read);
    EXPECT_EQ(CDJLAYOUT.ntjsec, 0);
    EXPECT_EQ(CDJLAYOUT.ntj, 0);
    EXPECT_TRUE(model_.strip_sections.empty());
    EXPECT_TRUE(model_.strip_pairs.empty());
}

TEST_F(KfsrValues, FoundationParametersOfTheOlderFiles)
{
    struct Case {
        int32_t date;
        float w46;  // word 46 after loading
        int32_t w45;
    };
    // Files of 44 or 45 words; word 46 was 0.6 before the load.
    const Case cases[] = {{20011118, 1.5f, 0}, {20011127, 1.5f, 1044}, {20011128, 0.6f, 1044}, {20030610, 0.6f, 1044}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        clear_model_records();
        CKFDAT.MODELWORDS[51] = 33;
        CKFDAT.MODELWORDS[45] = std::bit_cast<int32_t>(0.6f);
        ASSERT_EQ(read_spec(sample_spec(c.date)), kfsr::Status::Read);
        EXPECT_EQ(CKFDAT.MODELWORDS[44], c.w45);
        EXPECT_EQ(word(46), c.w46);
        EXPECT_EQ(word(47), 0.15f);
        EXPECT_EQ(word(48), 0.2f);
        EXPECT_EQ(word(50), 1.0f);
        EXPECT_EQ(CKFDAT.MODELWORDS[51], 0);  // word 52
        EXPECT_EQ(CKFDAT.MODELWORDS[53], 1);  // word 54 below 1
        // Every grid line takes word 46 before the per-line values.
        EXPECT_EQ(CJSPARA.line_value[0], c.date < 20020429 ? c.w46 : 0.1f);
        EXPECT_EQ(CJSPARA.line_value[3], c.date < 20020429 ? c.w46 : 0.4f);
    }
}

TEST_F(KfsrValues, FoundationParametersClampedAndDerived)
{
    KfsrSpec m = sample_spec(20040425);
    m.params[7] = std::bit_cast<int32_t>(1500.0f);  // word 8
    m.params[8] = std::bit_cast<int32_t>(0.25f);    // word 9
    m.params[49] = std::bit_cast<int32_t>(12.5f);   // word 50 above 10
    m.params[51] = 67;                              // word 52 above 66
    m.params[53] = 3;                               // word 54 above 2
    ASSERT_EQ(read_spec(m), kfsr::Status::Read);
    EXPECT_FLOAT_EQ(word(51), 1.75f);
    EXPECT_EQ(word(50), 1.0f);
    EXPECT_EQ(CKFDAT.MODELWORDS[51], 0);
    EXPECT_EQ(CKFDAT.MODELWORDS[53], 2);
    // From the counted-parameter date word 51 is the file's.
    m = sample_spec(20040426);
    ASSERT_EQ(read_spec(m), kfsr::Status::Read);
    EXPECT_EQ(CKFDAT.MODELWORDS[50], 1050);
}

TEST_F(KfsrValues, RaftLoadsOfTheOlderFilesAreZero)
{
    for (auto& raft : CRAFTLOAD.value) raft[0] = raft[3] = 5.0f;
    ASSERT_EQ(read_spec(sample_spec(20001123)), kfsr::Status::Read);
    for (const auto& raft : CRAFTLOAD.value) {
        EXPECT_EQ(raft[0], 0.0f);
        EXPECT_EQ(raft[3], 0.0f);
    }
    // Three values from 20001124; the fourth stays as it was.
    CRAFTLOAD.value[0][3] = 5.0f;
    ASSERT_EQ(read_spec(sample_spec(20001124)), kfsr::Status::Read);
    EXPECT_EQ(CRAFTLOAD.value[0][0], 10.0f);
    EXPECT_EQ(CRAFTLOAD.value[0][3], 5.0f);
}

TEST_F(KfsrValues, ColumnFlagsOfTheOlderFilesAreOne)
{
    ASSERT_EQ(read_spec(sample_spec(20000531)), kfsr::Status::Read);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(CCOLWALLINEPOINT.column_flag[n], 1) << n;
    EXPECT_EQ(CCOLWALLINEPOINT.column_flag[5], 0);
}

TEST_F(KfsrValues, NamesOfTheOlderFilesAreBlank)
{
    std::memcpy(CFBEAM.name[0], "OLD NAME", 8);
    ASSERT_EQ(read_spec(sample_spec(20031221)), kfsr::Status::Read);
    EXPECT_EQ(std::string(CFBEAM.name[0], 20), std::string(20, ' '));
}

TEST_F(KfsrValues, BarTextsWithoutTheirSlotStayAsTheyWere)
{
    std::memcpy(CDAIS.bar_texts[0].along_x.data(), "KEEP", 4);
    KfsrSpec m = sample_spec(20080306);
    std::string bytes = write_kfsr(m);
    std::memset(&bytes[4 * 34], 0, 4);  // slot 35
    ASSERT_EQ(read_bytes(bytes), kfsr::Status::Read);
    EXPECT_EQ(std::string(CDAIS.bar_texts[0].along_x.data(), 4), "KEEP");
}

// One polygon section (id 4711, one loop tagged 2 of four points, a name)
// in the block of the model file.
std::vector<int32_t> polygon_block(bool whole)
{
    std::vector<int32_t> b = {1, 4711, 1, 2, 4};
    for (float v : {0.0f, 0.0f, 1000.0f, 0.0f, 1000.0f, 500.0f, 0.0f, 500.0f}) b.push_back(std::bit_cast<int32_t>(v));
    for (const char* w : {"POLY", "-A  ", "    ", "    "}) {
        int32_t word = 0;
        std::memcpy(&word, w, 4);
        b.push_back(word);
    }
    if (!whole) b.resize(9);
    return b;
}

TEST_F(KfsrValues, PolygonSectionsReachTheirStore)
{
    KfsrSpec m = sample_spec(20080306);
    m.polygon_block = polygon_block(true);
    ASSERT_EQ(read_spec(m), kfsr::Status::Read);
    const CTjSecPoly* poly = thePolySecStore.Find(4711);
    ASSERT_NE(poly, nullptr);
    std::array<char, 16> name{};
    ASSERT_TRUE(thePolySecStore.GetName(4711, name));
    EXPECT_EQ(std::string(name.data(), 6), "POLY-A");
    // Before the polygon date the block is not read.
    m = sample_spec(20040811);
    m.polygon_block = polygon_block(true);
    EXPECT_EQ(read_spec(m), kfsr::Status::Read);
}

TEST_F(KfsrValues, ShortPolygonBlockFailsAfterTheRecords)
{
    KfsrSpec m = sample_spec(20080306);
    m.polygon_block = polygon_block(true);
    std::string bytes = write_kfsr(m);
    // No bar texts, and the file ends inside the block's points.
    int32_t block = 0;
    std::memcpy(&block, &bytes[4 * 33], 4);
    std::memset(&bytes[4 * 34], 0, 4);
    bytes.resize(4 * static_cast<std::size_t>(block - 1 + 7));
    EXPECT_EQ(read_bytes(bytes), kfsr::Status::Broken);
    EXPECT_EQ(messages(), 1u);
    // The records read before the block stay.
    EXPECT_EQ(CPILE.count, 2);
}

} // namespace
} // namespace kfsr_test
