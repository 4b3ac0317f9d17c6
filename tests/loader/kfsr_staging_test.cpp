// The staged records a model file is read into: a part is taken from the
// live records (or zeros, for the scratch set) when it is first staged, and
// only what was staged goes live; a file read or refused leaves everything
// it did not reach as it was, whatever an earlier read staged.
#include <gtest/gtest.h>

#include <cstring>
#include <span>

#include "kfsr_test_support.h"
#include "loader/kfsr_records.h"

namespace kfsr_test {
namespace {

class StagedRecords : public KfsrFileTest {};

TEST_F(StagedRecords, APartIsTakenFromTheLiveRecordsAndGoesLiveOnlyOnCommit)
{
    CPILE.count = 3;
    CPILE.piles[0].x = 1.5f;
    CIRAFT.raft[99].slope = 2.0f;
    CKFDAT.MODELWORDS[99] = 41;  // the last word of the set
    kfsr::StagedRecords& set = kfsr::staged_records();
    kfsr::Records& r = set.records();
    EXPECT_EQ(set.stage(r.piles.count), 3);
    EXPECT_EQ(set.stage(r.kfdat_words[99]), 41);
    set.stage(r.piles.piles[0]).x = 9.0f;
    set.stage(r.rafts.raft[99].slope) = 4.0f;
    EXPECT_EQ(CPILE.piles[0].x, 1.5f);
    EXPECT_EQ(CIRAFT.raft[99].slope, 2.0f);
    // Changed live after the start and never staged: the commit keeps it.
    CDAIS.count = 5;
    CIRAFT.raft[50].slope = 6.0f;
    set.commit();
    EXPECT_EQ(CPILE.count, 3);
    EXPECT_EQ(CPILE.piles[0].x, 9.0f);
    EXPECT_EQ(CIRAFT.raft[99].slope, 4.0f);
    EXPECT_EQ(CKFDAT.MODELWORDS[99], 41);
    EXPECT_EQ(CDAIS.count, 5);
    EXPECT_EQ(CIRAFT.raft[50].slope, 6.0f);
}

TEST_F(StagedRecords, ARunOverManyChunksIsStagedWhole)
{
    for (int r = 0; r < 4; ++r) CIRAFT.raft[r].edge[2999] = 100 + r;  // each raft over eight chunks and more
    kfsr::StagedRecords& set = kfsr::staged_records();
    const std::span<RaftRecord> rafts = set.stage(std::span<RaftRecord>(set.records().rafts.raft, 4));
    for (int r = 0; r < 4; ++r) EXPECT_EQ(rafts[static_cast<std::size_t>(r)].edge[2999], 100 + r) << r;
    rafts[3].edge[0] = 7;
    set.commit();
    EXPECT_EQ(CIRAFT.raft[3].edge[0], 7);
    EXPECT_EQ(CIRAFT.raft[2].edge[2999], 102);
}

TEST_F(StagedRecords, ANewStartForgetsWhatWasStagedBefore)
{
    CPILE.count = 3;
    {
        kfsr::StagedRecords& set = kfsr::staged_records();
        set.stage(set.records().piles.count) = 7;  // a read that is refused: no commit
    }
    CPILE.count = 8;
    kfsr::StagedRecords& set = kfsr::staged_records();
    EXPECT_EQ(set.stage(set.records().piles.count), 8);
    set.stage(set.records().cap_types.count) = 2;
    set.commit();
    EXPECT_EQ(CPILE.count, 8);
    EXPECT_EQ(CDAIS.count, 2);
}

TEST_F(StagedRecords, TheScratchSetStagesZeros)
{
    CPILE.count = 3;
    CDAIS.types[0].shape = 4;
    kfsr::StagedRecords& scratch = kfsr::scratch_records();
    scratch.stage(scratch.records().piles.count) = 5;
    kfsr::StagedRecords& again = kfsr::scratch_records();
    EXPECT_EQ(again.stage(again.records().piles.count), 0);
    EXPECT_EQ(again.stage(again.records().cap_types.types[0]).shape, 0);
    EXPECT_EQ(CPILE.count, 3);
}

// ---- Through the reader --------------------------------------------------------

constexpr int32_t kDate = 20080306;

TEST_F(StagedRecords, AFileReadKeepsWhatLiesBeyondItsCountsInEveryTable)
{
    CXY_RV_FDT.no_text[5] = 1;
    CPILE.piles[kf::kMaxPiles - 1].x = 12.5f;
    CDAIS.types[kf::kMaxCapTypes - 1].shape = 3;
    CIRAFT.raft[99].slope = 0.25f;
    CRAFTLOAD.value[99][3] = 8.0f;
    ASSERT_EQ(read_spec(sample_spec(kDate)), kfsr::Status::Read);
    EXPECT_EQ(CPILE.count, 2);
    EXPECT_EQ(CPILE.piles[1].x, -300.0f);
    EXPECT_EQ(CXY_RV_FDT.no_text[5], 1);
    EXPECT_EQ(CPILE.piles[kf::kMaxPiles - 1].x, 12.5f);
    EXPECT_EQ(CDAIS.types[kf::kMaxCapTypes - 1].shape, 3);
    EXPECT_EQ(CIRAFT.raft[99].slope, 0.25f);
    EXPECT_EQ(CRAFTLOAD.value[99][3], 8.0f);
}

TEST_F(StagedRecords, ARecordChangedAfterAReadIsKeptByTheNextReadThatDoesNotTakeItOver)
{
    const std::string file = write_kfsr(sample_spec(kDate));
    ASSERT_EQ(read_bytes(file), kfsr::Status::Read);
    CPILE.piles[0].x = 55.0f;
    CDAIS.types[0].shape = 66;
    // The same file, refused halfway through its piles and caps.
    kfsr::Header h;
    std::memcpy(h.slot.data(), file.data(), 4 * kfsr::kSlots);
    const std::size_t cut = 4 * static_cast<std::size_t>(h.at(17) - 1) + 6;
    EXPECT_EQ(read_bytes(file.substr(0, cut)), kfsr::Status::Broken);
    EXPECT_EQ(CPILE.piles[0].x, 55.0f);
    EXPECT_EQ(CDAIS.types[0].shape, 66);
    // Read again without the piles and caps: their tables are not written.
    kfsr::Options options;
    options.selection.sect_flags.fill(0);
    options.selection.place_flags.fill(0);
    ASSERT_EQ(read_bytes(file, options), kfsr::Status::Read);
    EXPECT_EQ(CPILE.piles[0].x, 55.0f);
    EXPECT_EQ(CDAIS.types[0].shape, 66);
}

} // namespace
} // namespace kfsr_test
