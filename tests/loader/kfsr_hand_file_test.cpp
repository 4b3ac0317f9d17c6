// A model file of the format date 20040812 laid out by hand, record by
// record, so that the reader and the test writer cannot share a misreading
// of the layout unseen.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "kfsr_test_support.h"

namespace kfsr_test {
namespace {

// The file as 4-byte records numbered from 1.
class HandFile {
public:
    // Both setters store the raw 32 bits of the value, so a record carries no type and a later
    // call for the same record replaces it.
    void i(int rec, int32_t v) { at(rec) = static_cast<uint32_t>(v); }
    void r(int rec, float v) { at(rec) = std::bit_cast<uint32_t>(v); }
    // Lays single bytes from the start of rec on across record borders, for 2-byte values and for
    // what follows them unaligned.
    void bytes(int rec, std::initializer_list<uint8_t> b)
    {
        std::size_t k = 0;
        for (uint8_t x : b) byte_at(rec, k++) = x;
    }
    // Fills up with blanks to n bytes and cuts a longer text, with no terminator.
    void text(int rec, const std::string& s, std::size_t n)
    {
        for (std::size_t k = 0; k < n; ++k) byte_at(rec, k) = k < s.size() ? static_cast<uint8_t>(s[k]) : ' ';
    }
    std::string file() const { return std::string(reinterpret_cast<const char*>(w_.data()), 4 * w_.size()); }

private:
    // Grows the file with zero records up to rec, so records that are skipped read as 0. rec must
    // be at least 1. Later growth can move the storage, so the reference is to be used at once.
    uint32_t& at(int rec)
    {
        if (w_.size() < static_cast<std::size_t>(rec)) w_.resize(static_cast<std::size_t>(rec), 0);
        return w_[static_cast<std::size_t>(rec - 1)];
    }
    uint8_t& byte_at(int rec, std::size_t k)
    {
        // Called for its growth alone: the record that holds byte k must exist before data() is
        // taken. Byte 9 from record 144 lies in record 146, at offset 4 * 143 + 9 = 581.
        at(rec + static_cast<int>(k / 4));
        return reinterpret_cast<uint8_t*>(w_.data())[4 * static_cast<std::size_t>(rec - 1) + k];
    }
    std::vector<uint32_t> w_;
};

// The record numbers are written out, not computed, so a slot and the data it names must be moved
// together. Item k of the count record lies in record 106 + k: 107 is the node count, 135 is item
// 29 for the cap types and 138 is item 32 for the rafts.
HandFile hand_file()
{
    HandFile f;
    // The index: slot k in record k.
    const std::pair<int, int> slots[] = {{1, 101},  {2, 102},  {3, 107},  {4, 140},  {5, 144},  {6, 147},
                                         {7, 150},  {8, 153},  {9, 153},  {10, 153}, {11, 154}, {12, 155},
                                         {13, 155}, {14, 155}, {15, 155}, {16, 155}, {17, 157}, {18, 169},
                                         {19, 179}, {20, 182}, {21, 183}, {22, 200}, {23, 300}, {24, 316},
                                         {25, 319}, {26, 0},   {27, 320}, {28, 322}, {29, 325}, {30, 327},
                                         {31, 328}, {32, 339}, {34, 360}, {35, 362}};
    // Slots 33 and from 36 on are not listed and stay 0 like slot 26, because the file grows with
    // zeros.
    for (const auto& [k, rec] : slots) f.i(k, rec);
    f.i(101, 20040812);
    // 20 bytes fill records 102 to 106, which puts the counts at 107.
    f.text(102, "HAND", 20);
    // Counts: 2 nodes, 3 arc values, 1 per-line value, 1 grid line, 1 cap
    // type, 1 raft.
    f.i(107, 2), f.i(110, 3), f.i(111, 1), f.i(113, 1), f.i(135, 1), f.i(138, 1);
    f.r(140, 1000), f.r(141, 2000), f.r(142, 3000), f.r(143, 4000);
    // Arc data -1, 2, 7 as 2-byte values, then the per-line value 1 from the
    // middle of record 145.
    f.bytes(144, {0xFF, 0xFF, 0x02, 0x00, 0x07, 0x00, 0x01, 0x00, 0x00, 0x00});
    f.i(147, 1), f.i(148, 2), f.i(149, 1);
    // Records 150 to 156: the empty reads of the structural model (3), the
    // placement entries, the footing kinds and the two pile tables.
    // The round cap type: head, step height, one pile row, its diameter.
    f.i(157, 0), f.i(158, 0), f.i(159, 1), f.r(160, -1.5f), f.i(161, 1), f.i(162, 600);
    // The pile row takes four records, of which the first is the type. With the five head records,
    // one step height and one diameter the cap type ends at record 167.
    f.i(163, 1), f.r(164, 0), f.r(165, 0), f.r(166, 0);
    f.r(167, 1200);
    // 168: no caps placed; 169: no raft sections; the raft and its vertices.
    f.i(170, 1), f.i(171, 2), f.i(172, 0);
    // Two vertices of three records each, the edge and its two offsets, matching the 2 in record
    // 171.
    f.i(173, 1), f.i(174, 10), f.i(175, 11), f.i(176, 2), f.i(177, 20), f.i(178, 21);
    // One kind for each of the two nodes, then one for the single grid line.
    f.i(179, 100), f.i(180, 0), f.i(181, 3);
    f.i(182, 0);
    f.i(183, 0), f.i(184, 0);
    // Fifteen coefficients from 1 to 15 in records 185 to 199, right up to slot 22.
    for (int k = 0; k < 15; ++k) f.r(185 + k, 1.0f + k);
    for (int k = 1; k <= 100; ++k) f.i(199 + k, k);
    // Words 50 and 54 of the table filled above, as word k lies in record 199 + k. This has to
    // follow the loop, which would otherwise overwrite them.
    f.r(249, 2.0f), f.i(253, 1);
    // The 40-byte name covers records 301 to 310, so the five floats begin at 311.
    f.i(300, 0), f.text(301, "HAND.DZ", 40), f.r(311, 1), f.r(312, 2), f.r(313, 3), f.r(314, 4), f.r(315, 5);
    // Five 2-byte values take ten bytes; the second half of record 318 stays zero and the next
    // section starts on a whole record.
    f.bytes(316, {1, 0, 2, 0, 3, 0, 4, 0, 5, 0});
    // 319: the section table again, empty.
    f.i(320, 1), f.i(321, 0);
    // This form stores three loads for a raft. The fourth value of the shared record has no place
    // in the file and must come out as 0.
    f.r(322, 7.5f), f.r(323, 8.5f), f.r(324, 9.5f);
    f.i(325, 40), f.i(326, 60);
    f.r(327, 0.25f);
    f.i(328, 1), f.i(329, 800), f.i(330, 800), f.i(331, 400), f.i(332, 1);
    f.i(333, 1), f.i(334, 2), f.i(335, 1), f.i(336, 1), f.r(337, 2.5f);
    f.r(338, 20.0f);  // a raft factor above 10
    // One slab band, then its nine values in records 340 to 348.
    f.i(339, 1);
    f.i(340, 1200), f.i(341, 3000), f.i(342, 100), f.i(343, 400), f.i(344, 50);
    f.r(345, 1.0f), f.r(346, 2000), f.r(347, 3000), f.r(348, 30);
    // Names from 349: one empty read each but the cap-type names.
    f.text(354, "ZCT-1", 20);
    f.i(359, 0);
    f.i(360, 0), f.i(361, 0);
    // The two bar texts take four records each, so the file ends with record 369, at 1476 bytes.
    f.text(362, "B14@100", 16), f.text(366, "B14@120", 16);
    return f;
}

using KfsrHandFile = KfsrFileTest;

// The expected values are typed in from the records above and not taken from a spec, which keeps
// this check independent of the writer.
TEST_F(KfsrHandFile, EveryRecordReachesItsField)
{
    ASSERT_EQ(read_bytes(hand_file().file()), kfsr::Status::Read);
    EXPECT_EQ(model_.header.version, 20040812);
    EXPECT_EQ(model_.header.at(35), 362);
    EXPECT_EQ(model_.header.at(36), 0);
    EXPECT_EQ(CXY_RV_FDT.count, 2);
    EXPECT_EQ(CXY_RV_FDT.xy[1].y, 4000.0f);
    EXPECT_EQ(CJAN.arc[0], -1);
    EXPECT_EQ(CJAN.arc[2], 7);
    // This 4-byte value follows three 2-byte ones, so it starts at byte 6 of its section and
    // straddles records 145 and 146.
    EXPECT_EQ(CJAN.index[0], 1);
    EXPECT_EQ(CJAN.nrecords, 1);
    EXPECT_EQ(model_.grid_lines, (std::vector<std::array<int32_t, 3>>{{1, 2, 1}}));
    const KfCapType& cap = CDAIS.types[0];
    EXPECT_EQ(cap.step_count, 1);
    EXPECT_EQ(cap.bottom_level_m, -1.5f);
    EXPECT_EQ(cap.step_height[0], 600);
    EXPECT_EQ(cap.piles[0].type, 1);
    EXPECT_EQ(cap.round_diameter(1), 1200.0f);
    EXPECT_EQ(cap.step_offset_x, 40);
    EXPECT_EQ(cap.step_offset_y, 60);
    EXPECT_EQ(std::string(CDAIS.names[0].data(), 20), "ZCT-1               ");
    EXPECT_EQ(std::string(CDAIS.bar_texts[0].along_x.data(), 16), "B14@100         ");
    EXPECT_EQ(std::string(CDAIS.bar_texts[0].along_y.data(), 16), "B14@120         ");
    const RaftRecord& raft = CIRAFT.raft[0];
    EXPECT_EQ(CIRAFT.count, 1);
    EXPECT_EQ(raft.section, 1);
    EXPECT_EQ(raft.nedges, 2);
    EXPECT_EQ(raft.edge[1], 2);
    EXPECT_EQ(raft.offset[1][0], 20);
    EXPECT_EQ(raft.offset[1][1], 21);
    EXPECT_EQ(raft.slope, 1.0f);  // 20.0 is out of range
    EXPECT_EQ(CRAFTLOAD.value[0][2], 9.5f);
    EXPECT_EQ(CRAFTLOAD.value[0][3], 0.0f);
    EXPECT_EQ(CDJKIND.kind[0], 100);
    EXPECT_EQ(CTJKINDNET.kind[0], 3);
    EXPECT_TRUE(model_.has_loads);
    EXPECT_EQ(model_.coefficients[14], 15.0f);
    EXPECT_EQ(CKFDAT.MODELWORDS[0], 1);
    EXPECT_EQ(CKFDAT.MODELWORDS[99], 100);
    EXPECT_EQ(CKFDAT.MODELWORDS[50], 51);
    // Word 50 was stored as a float; the integer table must keep its bits and not convert it.
    EXPECT_EQ(std::bit_cast<float>(CKFDAT.MODELWORDS[49]), 2.0f);
    EXPECT_EQ(std::string(CDZFILE.DZNAME, 7), "HAND.DZ");
    EXPECT_EQ(CDZFILE.DZANG, 5.0f);
    EXPECT_EQ(CCOLWALLINEPOINT.line_values[0][4], 5);
    EXPECT_EQ(CCOLWALLINEPOINT.column_flag[1], 1);
    EXPECT_EQ(CCOLWALLINEPOINT.column_flag[2], 0);
    EXPECT_EQ(CJSPARA.line_value[0], 0.25f);
    EXPECT_EQ(model_.column_cap_types, (std::vector<std::array<int32_t, 4>>{{800, 800, 400, 1}}));
    EXPECT_EQ(model_.column_caps, (std::vector<kfsr::ColumnCap>{{2, 1, 1, 2.5f}}));
    EXPECT_EQ(CPLASH.count, 1);
    EXPECT_EQ(CPLASH.band[0].margin, 50);
    EXPECT_EQ(CPLASH.band[0].angle, 30.0f);
    EXPECT_EQ(model_.polygon_record, 360);
}

// The same file written by the test writer gives the same bytes.
TEST(KfsrHandFileWriter, WriterLaysTheSameRecords)
{
    // Describes the content of hand_file() a second time, so a value changed there has to be
    // changed here too.
    KfsrSpec m;
    m.version = 20040812;
    m.form = form_at(20040812, 0);
    m.project = "HAND";
    m.nodes = {{1000, 2000}, {3000, 4000}};
    m.arcs = {-1, 2, 7};
    m.line_index = {1};
    m.grid_lines = {{1, 2, 1}};
    CapTypeSpec round;
    round.shape = 0, round.bottom = -1.5f, round.heights = {600}, round.rows = {{1, 0, 0, 0}};
    round.diameters = {1200}, round.offset_x = 40, round.offset_y = 60;
    round.name = "ZCT-1", round.bar_x = "B14@100", round.bar_y = "B14@120";
    m.cap_types = {round};
    RaftSpec raft;
    // The fourth load is 0 and gets no record at this date; a writer that put it out would make
    // the file 4 bytes longer.
    raft.section = 1, raft.vertices = {{1, 10, 11}, {2, 20, 21}}, raft.factor = 20.0f, raft.loads = {7.5f, 8.5f, 9.5f, 0};
    m.rafts = {raft};
    m.node_kinds = {100, 0};
    m.line_kinds = {3};
    for (int k = 0; k < 15; ++k) m.coefficients[static_cast<std::size_t>(k)] = 1.0f + k;
    for (int k = 1; k <= 100; ++k) m.params.push_back(k);
    // Indexes 49 and 53 are words 50 and 54, replaced after the loop above has filled all 100.
    m.params[49] = std::bit_cast<int32_t>(2.0f), m.params[53] = 1;
    std::memcpy(m.geology.DZNAME, "HAND.DZ                                 ", 40);
    m.geology.DZX0 = 1, m.geology.DZY0 = 2, m.geology.DZXC = 3, m.geology.DZYC = 4, m.geology.DZANG = 5;
    m.line_values = {{1, 2, 3, 4, 5}};
    m.column_flags = {1, 0};
    m.line_params = {0.25f};
    m.column_cap_types = {{800, 800, 400, 1}};
    m.column_caps = {{2, 1, 1, 2.5f}};
    m.slab_bands = {{1200, 3000, 100, 400, 50, 1.0f, 2000, 3000, 30}};
    // The two zero words of records 360 and 361.
    m.polygon_block = {0, 0};
    const std::string written = write_kfsr(m);
    const std::string hand = hand_file().file();
    // The sizes must agree before the loop, which cuts both strings at the same offsets. Comparing
    // record by record makes a failure name the record that differs.
    ASSERT_EQ(written.size(), hand.size());
    for (std::size_t rec = 0; rec < hand.size() / 4; ++rec) {
        EXPECT_EQ(written.substr(4 * rec, 4), hand.substr(4 * rec, 4)) << "record " << rec + 1;
    }
}

} // namespace
} // namespace kfsr_test
