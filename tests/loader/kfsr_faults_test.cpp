// Model files that are cut short, hold counts beyond their tables or name
// records outside the file: each load fails with its status and a message and
// leaves every record as it was.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "kfsr_test_support.h"

namespace kfsr_test {
namespace {

// The form of this date uses the index up to slot 35, which RecordNumbersOutsideTheFile relies on
// when it spoils that slot.
constexpr int32_t kDate = 20080306;

// Sets marks in the shared records before each test, so that a refused load which had already
// written to one of them is noticed.
class KfsrFaults : public KfsrFileTest {
protected:
    // The base set-up runs first, so nothing it does to the records can wipe the marks.
    void SetUp() override
    {
        KfsrFileTest::SetUp();
        mark_records();
    }

    // Values that a failed load must leave in place.
    static void mark_records()
    {
        // The marks are non-zero and differ from each other, so a cleared record is caught as well
        // as an overwritten one, and a failure tells which record it was.
        CXY_RV_FDT.count = 77;
        CPILE.count = 78;
        CPILE.piles[0].x = 12.5f;
        CDAIS.types[0].shape = 79;
        CIRAFT.raft[0].slope = 0.5f;
        CJAN.nrecords = 80;
        CKFDAT.MODELWORDS[0] = 81;
        CDZFILE.LOADED = 82;
        CPLASH.count = 83;
    }
    static void expect_marks_kept()
    {
        EXPECT_EQ(CXY_RV_FDT.count, 77);
        EXPECT_EQ(CPILE.count, 78);
        EXPECT_EQ(CPILE.piles[0].x, 12.5f);
        EXPECT_EQ(CDAIS.types[0].shape, 79);
        EXPECT_EQ(CIRAFT.raft[0].slope, 0.5f);
        EXPECT_EQ(CJAN.nrecords, 80);
        EXPECT_EQ(CKFDAT.MODELWORDS[0], 81);
        EXPECT_EQ(CDZFILE.LOADED, 82);
        EXPECT_EQ(CPLASH.count, 83);
    }

    // Clearing host_ first makes the single expected message belong to this load. A refused load
    // keeps the marks, so loops can call this again and again without setting them anew.
    void expect_refused(const std::string& bytes, kfsr::Status want)
    {
        host_.clear();
        EXPECT_EQ(read_bytes(bytes), want);
        EXPECT_EQ(messages(), 1u);
        expect_marks_kept();
    }
};

TEST_F(KfsrFaults, FileCutAtEverySectionFailsCleanly)
{
    const std::string whole = write_kfsr(sample_spec(kDate));
    kfsr::Header h;
    std::memcpy(h.slot.data(), whole.data(), 4 * kfsr::kSlots);
    // Cuts in and around the index: an empty file, half a word, one word, then one byte short of
    // the 100 index words (400 bytes), exactly those, and one record more.
    std::vector<std::size_t> cuts = {0, 2, 4, 399, 400, 404};
    for (int k = 2; k <= 35; ++k) {
        if (h.at(k) <= 0) continue;
        // Record numbers start at 1, so a section at record 140 begins at byte 4 * 139 = 556.
        // Cutting there removes the section whole; cutting at 562 leaves one and a half of its
        // records.
        const auto start = 4 * static_cast<std::size_t>(h.at(k) - 1);
        cuts.push_back(start);
        cuts.push_back(start + 6);
    }
    cuts.push_back(whole.size() - 1);
    for (std::size_t cut : cuts) {
        SCOPED_TRACE(cut);
        expect_refused(whole.substr(0, cut), kfsr::Status::Broken);
    }
    // The uncut file must load without a message, which shows that the refusals came from the
    // cuts. It overwrites the marks, so it has to come after the loop.
    host_.clear();
    ASSERT_EQ(read_bytes(whole), kfsr::Status::Read);
    EXPECT_EQ(messages(), 0u);
}

TEST_F(KfsrFaults, CountBeyondItsTableRefusesTheFile)
{
    // Item k of the count record, and the first value beyond its table.
    const std::pair<int, int32_t> cases[] = {
        {1, 8001},  {4, 32001}, {5, 5001}, {7, 8001},  {8, 301},  {9, 11201}, {10, 701},  {12, 701},
        {14, 201},  {16, 501},  {18, 301}, {20, 201},  {22, 201}, {24, 301},  {27, 129},  {28, 10241},
        {29, 129},  {30, 1025}, {31, 52},  {32, 101},  {11, -1},  {19, -1},   {26, -1},   {4, -1},
    };
    // The count alone is changed and the vectors stay those of the sample. The status must be
    // OverCapacity, not the Broken of a file that ends too early, so the limit has to be tested
    // before the data is read.
    for (const auto& [item, value] : cases) {
        SCOPED_TRACE("item " + std::to_string(item) + " = " + std::to_string(value));
        KfsrSpec m = sample_spec(kDate);
        m.counts[item] = value;
        expect_refused(write_kfsr(m), kfsr::Status::OverCapacity);
    }
}

// A count exactly at its table's size is read in full: the neighbours of the
// counts above, one below each limit of 8000 nodes, 128 pile types, 10 240
// piles, 128 cap types and 1024 placed caps.
TEST_F(KfsrFaults, CountAtItsTableIsReadInFull)
{
    // The lambdas capture nothing, which lets them convert to this plain function pointer.
    struct Case {
        const char* what;
        void (*fill)(KfsrSpec&);
    };
    const Case cases[] = {
        {"8000 nodes", [](KfsrSpec& m) {
             // The vectors that run parallel to nodes grow with it, because the checks read
             // column_flags by node index. x differs from node to node, so a shifted entry would
             // be seen.
             for (int32_t i = static_cast<int32_t>(m.nodes.size()); i < 8000; ++i) {
                 m.nodes.push_back({static_cast<float>(i), 1.0f});
                 m.node_footings.push_back({0, 0, 0, 0});
                 m.node_kinds.push_back(0);
                 m.column_flags.push_back(1);
             }
         }},
        {"128 pile types", [](KfsrSpec& m) {
             m.pile_types.resize(128, m.pile_types[0]);
             m.pile_type_names.resize(128, "ZH");
         }},
        {"10240 piles", [](KfsrSpec& m) { m.piles.resize(10240, m.piles[1]); }},
        {"128 cap types", [](KfsrSpec& m) { m.cap_types.resize(128, m.cap_types[1]); }},
        {"1024 placed caps", [](KfsrSpec& m) { m.caps.resize(1024, m.caps[0]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KfsrSpec m = sample_spec(kDate);
        c.fill(m);
        host_.clear();
        // ASSERT leaves the test here, as comparing records after a failed load would say nothing.
        ASSERT_EQ(read_spec(m), kfsr::Status::Read);
        EXPECT_EQ(messages(), 0u);
        expect_records_hold(m);
        expect_model_holds(m, model_);
    }
}

TEST_F(KfsrFaults, CountBeyondItsTableInsideASection)
{
    struct Case {
        const char* what;
        void (*change)(KfsrSpec&);
    };
    // These counts lie within the sections, not in the count record. In the case of rafts and slab
    // bands, 100 rafts are within the limit of item 32, whose first refused value is 101; it is
    // the sample's slab bands on top that make it too many.
    const Case cases[] = {
        {"cap steps", [](KfsrSpec& m) { m.cap_types[0].heights.assign(4, 100); }},
        {"cap pile rows", [](KfsrSpec& m) { m.cap_types[0].rows.assign(51, {1, 0, 0, 0}); }},
        {"cap corners", [](KfsrSpec& m) { m.cap_types[2].shape = 17; }},
        {"negative steps", [](KfsrSpec& m) { m.cap_types[1].heights.clear(), m.counts[29] = 2, m.cap_types.resize(2); }},
        {"raft vertices", [](KfsrSpec& m) { m.rafts[0].vertices.assign(3001, {1, 0, 0}); }},
        {"slab bands", [](KfsrSpec& m) { m.slab_bands.assign(51, m.slab_bands[0]); }},
        {"rafts and slab bands", [](KfsrSpec& m) { m.rafts.assign(100, m.rafts[0]); }},
        {"footing parameters", [](KfsrSpec& m) { m.footing_params.clear(), m.counts.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KfsrSpec m = sample_spec(kDate);
        c.change(m);
        std::string bytes = write_kfsr(m);
        // A vector's length cannot be negative, so this case and the footing parameters patch the
        // written bytes instead of the spec.
        if (std::string(c.what) == "negative steps") {
            // Step count of cap type 2 written as -1.
            kfsr::Header h;
            std::memcpy(h.slot.data(), bytes.data(), 4 * kfsr::kSlots);
            // Skips cap type 1: 5 head words, 2 step heights, 2 pile rows of 4 words, and 2 steps
            // of 4 corners with 2 coordinates, together 31 words or 124 bytes. The step count is
            // the third head word, hence + 8 below. The sum must follow any change to the sample's
            // first cap type.
            const std::size_t head2 = 4 * static_cast<std::size_t>(h.at(17) - 1) + 4 * (5 + 2 + 2 * 4 + 2 * 4 * 2);
            const int32_t minus = -1;
            std::memcpy(&bytes[head2 + 8], &minus, 4);
        }
        if (std::string(c.what) == "footing parameters") {
            kfsr::Header h;
            std::memcpy(h.slot.data(), bytes.data(), 4 * kfsr::kSlots);
            // The first record of slot 20 is the count of the footing parameters in this form.
            const int32_t minus = -5;
            std::memcpy(&bytes[4 * static_cast<std::size_t>(h.at(20) - 1)], &minus, 4);
        }
        expect_refused(bytes, kfsr::Status::OverCapacity);
    }
}

TEST_F(KfsrFaults, RecordNumbersOutsideTheFile)
{
    // Zero, negative and far too large record numbers. 1 << 30 also tests the arithmetic: its byte
    // position 4 * (2^30 - 1) does not fit a signed 32-bit integer and would wrap to -4.
    const std::pair<int, int32_t> cases[] = {{1, 0}, {1, -4}, {1, 1 << 30}, {3, 0}, {4, -1}, {17, 1 << 30},
                                             {20, 0}, {31, -7}, {32, 1 << 30}, {35, 1 << 30}};
    for (const auto& [slot, rec] : cases) {
        SCOPED_TRACE("slot " + std::to_string(slot) + " = " + std::to_string(rec));
        std::string bytes = write_kfsr(sample_spec(kDate));
        std::memcpy(&bytes[4 * static_cast<std::size_t>(slot - 1)], &rec, 4);
        expect_refused(bytes, kfsr::Status::Broken);
    }
}

TEST_F(KfsrFaults, VersionAtAnotherRecordChoosesTheIndex)
{
    // A 100-slot file whose version word says 31 slots: the later slots
    // count as 0, so no slab bands and names are read where there are none.
    KfsrSpec m = sample_spec(20031015);
    // The rest of the test means something just as long as this date has 31 slots.
    ASSERT_EQ(m.form.slots, 31);
    ASSERT_EQ(read_spec(m), kfsr::Status::Read);
    EXPECT_EQ(model_.header.at(32), 0);
    // SetUp left 83 here, so 0 shows that the load itself wrote the count.
    EXPECT_EQ(CPLASH.count, 0);
}

TEST_F(KfsrFaults, RaftFactorsPastTheEndAreOne)
{
    // At 20030804 the raft factors are the file's last records.
    const KfsrSpec m = sample_spec(20030804);
    const std::string whole = write_kfsr(m);
    // Dropping the last 4 bytes removes one factor. Unlike the cuts in the first test, this must
    // still load, and the 1 replaces the mark 0.5 set before.
    ASSERT_EQ(read_bytes(whole.substr(0, whole.size() - 4)), kfsr::Status::Read);
    EXPECT_EQ(CIRAFT.raft[0].slope, 1.0f);
    EXPECT_EQ(messages(), 0u);
}

TEST_F(KfsrFaults, RaftFactorsOutOfRangeAreOne)
{
    // The range is open at -10 and closed at 10: 10 and -9.5 are kept, -10 and 10.5 become 1. The
    // last case is a NaN, for which each ordered comparison is false, so a range test must be
    // written to turn it away.
    const std::pair<float, float> cases[] = {{10.0f, 10.0f}, {10.5f, 1.0f}, {-10.0f, 1.0f}, {-9.5f, -9.5f},
                                             {std::bit_cast<float>(0x7FC00000u), 1.0f}};
    for (const auto& [stored, read] : cases) {
        KfsrSpec m = sample_spec(kDate);
        m.rafts[0].factor = stored;
        ASSERT_EQ(read_spec(m), kfsr::Status::Read);
        EXPECT_EQ(CIRAFT.raft[0].slope, read) << stored;
    }
}

} // namespace
} // namespace kfsr_test
