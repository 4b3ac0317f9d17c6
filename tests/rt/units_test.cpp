/*
 * Checks the numbered file units of rt on real files in a temporary folder: opening and closing,
 * finding names, direct records and sequential lines. The open units are state shared by the whole
 * process, so the fixture closes them after each test. A typical test opens a unit, transfers
 * data, closes the unit and then compares the bytes of the file, while failures are checked
 * through the returned IoStat. Direct units are addressed by record numbers from 1 and keep a next
 * record; sequential units move on line by line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "rt/units.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using rt::IoStat;

// A fresh folder for each test; every unit is closed afterwards.
class Units : public TempFolderTest {
protected:
    // The units are closed first, so none still holds a file in the folder when the base class
    // tears down. This override replaces the base version, which therefore has to be called
    // explicitly.
    void TearDown() override
    {
        rt::close_all_units();
        TempFolderTest::TearDown();
    }

    // The record length is in bytes and is passed on unchecked, so tests can also ask for zero or
    // negative lengths.
    static rt::OpenSpec direct(int32_t recl, rt::FileStatus status = rt::FileStatus::Unknown)
    {
        return {status, rt::Access::Direct, rt::Form::Default, recl};
    }
    // Only the status is set. The rest comes from the defaults of OpenSpec, and the line tests
    // depend on those meaning sequential access.
    static rt::OpenSpec sequential(rt::FileStatus status = rt::FileStatus::Unknown) { return {status}; }
};

// ---- Unit numbers -------------------------------------------------------------

TEST_F(Units, NumbersOutsideTheTableAreRejected)
{
    // Zero, a negative number and the first number past the table cover both sides of the valid
    // range.
    for (const int unit : {0, -1, rt::kMaxUnit + 1}) {
        EXPECT_EQ(rt::open_unit(unit, path("a.txt"), sequential()), IoStat::BadUnit) << unit;
        EXPECT_EQ(rt::close_unit(unit), IoStat::BadUnit) << unit;
        EXPECT_FALSE(rt::unit_is_open(unit)) << unit;
        std::string line;
        EXPECT_EQ(rt::read_line(unit, line), IoStat::BadUnit) << unit;
        EXPECT_EQ(rt::write_line(unit, "x"), IoStat::BadUnit) << unit;
        int32_t v = 0;
        EXPECT_EQ(rt::read_direct(unit, 1, {&v}), IoStat::BadUnit) << unit;
        EXPECT_EQ(rt::next_record(unit, v), IoStat::BadUnit) << unit;
    }
    // The unit number must be refused before the file is touched, or the failed opens would have
    // created it.
    EXPECT_FALSE(fs::exists(path("a.txt")));
    // The upper bound itself is a valid unit.
    EXPECT_EQ(rt::open_unit(rt::kMaxUnit, path("a.txt"), sequential()), IoStat::Ok);
    EXPECT_TRUE(rt::unit_is_open(rt::kMaxUnit));
}

TEST_F(Units, OperationsOnAClosedUnitFail)
{
    std::string line;
    int32_t v = 0;
    // Nothing is open at this point, and a transfer must report that instead of opening a file for
    // the unit by itself.
    EXPECT_EQ(rt::read_line(5, line), IoStat::NotOpen);
    EXPECT_EQ(rt::write_line(5, "x"), IoStat::NotOpen);
    EXPECT_EQ(rt::read_direct(5, 1, {&v}), IoStat::NotOpen);
    EXPECT_EQ(rt::next_record(5, v), IoStat::NotOpen);
    EXPECT_EQ(rt::read_list(5, {&v}), IoStat::NotOpen);
    EXPECT_EQ(rt::close_unit(5), IoStat::Ok);  // closing a closed unit is harmless
}

// ---- Opening and closing --------------------------------------------------------

TEST_F(Units, StatusDecidesWhetherTheFileMustExist)
{
    EXPECT_EQ(rt::open_unit(1, path("none"), sequential(rt::FileStatus::Old)), IoStat::NoSuchFile);
    EXPECT_FALSE(rt::unit_is_open(1));
    EXPECT_FALSE(fs::exists(path("none")));

    put_file("here", "x\n");
    EXPECT_EQ(rt::open_unit(1, path("here"), sequential(rt::FileStatus::New)), IoStat::FileExists);
    // The refused open must leave the contents alone, so the check for an existing file has to
    // come before anything that could truncate it.
    EXPECT_EQ(file_bytes("here"), "x\n");

    EXPECT_EQ(rt::open_unit(1, path("new"), sequential(rt::FileStatus::New)), IoStat::Ok);
    EXPECT_TRUE(fs::exists(path("new")));
    EXPECT_EQ(rt::open_unit(2, path("made"), sequential(rt::FileStatus::Unknown)), IoStat::Ok);
    EXPECT_TRUE(fs::exists(path("made")));
    // This also shows that the refused open on unit 1 did not leave the file marked as in use.
    EXPECT_EQ(rt::open_unit(3, path("here"), sequential(rt::FileStatus::Old)), IoStat::Ok);
}

TEST_F(Units, ContradictoryOpensAreRejected)
{
    EXPECT_EQ(rt::open_unit(1, path("d"), direct(0)), IoStat::BadSpec);
    EXPECT_EQ(rt::open_unit(1, path("d"), direct(-4)), IoStat::BadSpec);
    // 1 << 21 is 2097152 bytes, which is more than a record may have.
    EXPECT_EQ(rt::open_unit(1, path("d"), direct(1 << 21)), IoStat::BadSpec);
    const rt::OpenSpec seq_unformatted{rt::FileStatus::Unknown, rt::Access::Sequential, rt::Form::Unformatted};
    EXPECT_EQ(rt::open_unit(1, path("d"), seq_unformatted), IoStat::BadSpec);
    // A name of blanks is empty once the trailing blanks are dropped, so there is nothing to open.
    EXPECT_EQ(rt::open_unit(1, "   ", sequential()), IoStat::CannotOpen);
    // The folder does exist, so the status Old is met; it fails because it is not a file that can
    // be opened.
    EXPECT_EQ(rt::open_unit(1, dir_.string(), sequential(rt::FileStatus::Old)), IoStat::CannotOpen);
    EXPECT_FALSE(rt::unit_is_open(1));
    EXPECT_FALSE(fs::exists(path("d")));
}

TEST_F(Units, CloseKeepsOrDeletesTheFile)
{
    ASSERT_EQ(rt::open_unit(30, path("tmlib.lt"), direct(80)), IoStat::Ok);
    EXPECT_EQ(rt::close_unit(30, rt::Disposition::Delete), IoStat::Ok);
    EXPECT_FALSE(fs::exists(path("tmlib.lt")));
    ASSERT_EQ(rt::open_unit(30, path("tmlib.lt"), direct(80)), IoStat::Ok);
    // The item has four bytes and the record 80. The other 76 are filled with zeros, which is why
    // the whole file is expected as 80 NUL bytes.
    ASSERT_EQ(rt::write_direct(30, 1, {int32_t{0}}), IoStat::Ok);
    EXPECT_EQ(rt::close_unit(30), IoStat::Ok);
    EXPECT_FALSE(rt::unit_is_open(30));
    EXPECT_EQ(file_bytes("tmlib.lt"), std::string(80, '\0'));
}

TEST_F(Units, ScratchFilesHaveNoNameAndVanish)
{
    // The entries of the folder are counted because a scratch file has no known name to look for.
    // The count must be the same after the close, even though the close asks to keep the file.
    const auto before = std::distance(fs::directory_iterator(dir_), {});
    ASSERT_EQ(rt::open_unit(9, "", {rt::FileStatus::Scratch}), IoStat::Ok);
    ASSERT_EQ(rt::write_line(9, "kept for a while"), IoStat::Ok);
    EXPECT_EQ(rt::close_unit(9, rt::Disposition::Keep), IoStat::Ok);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), before);
}

TEST_F(Units, ReopeningTheSameFileKeepsTheConnection)
{
    put_file("NV1.CHK", "first\nsecond\n");
    ASSERT_EQ(rt::open_unit(77, path("NV1.CHK"), sequential()), IoStat::Ok);
    std::string line;
    ASSERT_EQ(rt::read_line(77, line), IoStat::Ok);
    EXPECT_EQ(rt::open_unit(77, path("NV1.CHK"), sequential()), IoStat::Ok);
    ASSERT_EQ(rt::read_line(77, line), IoStat::Ok);
    // Had the second open started afresh, this would be "first" again. Opening the same file on
    // the same unit must keep the reading position.
    EXPECT_EQ(line, "second");
    // The same file on a second unit would give two independent positions.
    EXPECT_EQ(rt::open_unit(78, path("NV1.CHK"), sequential()), IoStat::FileInUse);
    EXPECT_FALSE(rt::unit_is_open(78));
}

TEST_F(Units, OpeningAUnitOnAnotherFileClosesTheFirst)
{
    put_file("a", "from a\n");
    put_file("b", "from b\n");
    ASSERT_EQ(rt::open_unit(4, path("a"), sequential()), IoStat::Ok);
    // Unit 4 is not closed in between; the second open has to let go of the first file itself.
    ASSERT_EQ(rt::open_unit(4, path("b"), sequential()), IoStat::Ok);
    std::string line;
    ASSERT_EQ(rt::read_line(4, line), IoStat::Ok);
    EXPECT_EQ(line, "from b");
    EXPECT_EQ(rt::open_unit(5, path("a"), sequential()), IoStat::Ok);  // a is free again
}

TEST_F(Units, ClosingAllReleasesEveryUnitAndKeepsItsFile)
{
    // Units at both ends of the table and between, of every kind.
    ASSERT_EQ(rt::open_unit(1, path("first.txt"), sequential()), IoStat::Ok);
    ASSERT_EQ(rt::open_unit(500, "", {rt::FileStatus::Scratch}), IoStat::Ok);
    ASSERT_EQ(rt::open_unit(rt::kMaxUnit, path("last.dat"), direct(4)), IoStat::Ok);
    ASSERT_EQ(rt::write_line(1, "kept"), IoStat::Ok);
    // Record 2 is written while record 1 does not exist yet. The gap must read as zeros, so the
    // file has four zero bytes and then the 7, low byte first.
    ASSERT_EQ(rt::write_direct(rt::kMaxUnit, 2, {int32_t{7}}), IoStat::Ok);
    // The list comes in ascending order of unit numbers.
    EXPECT_EQ(rt::open_units(), (std::vector<int>{1, 500, rt::kMaxUnit}));
    rt::close_all_units();
    EXPECT_TRUE(rt::open_units().empty());
    for (const int unit : {1, 500, rt::kMaxUnit}) EXPECT_FALSE(rt::unit_is_open(unit)) << unit;
    EXPECT_EQ(file_bytes("first.txt"), "kept\n");
    EXPECT_EQ(file_bytes("last.dat"), std::string("\0\0\0\0\x07\0\0\0", 8));
    // The files are free for any unit again.
    EXPECT_EQ(rt::open_unit(2, path("last.dat"), direct(4)), IoStat::Ok);
    rt::close_all_units();  // with nothing after it left open, too
    rt::close_all_units();
    EXPECT_FALSE(rt::unit_is_open(2));
}

TEST_F(Units, AFileIsFoundInUseOnAnyOtherUnitWhateverWasClosedBetween)
{
    put_file("NV1.CHK", "");
    // Each of these units gets a file named after its number, so that none of them shares a file
    // with another.
    for (const int unit : {3, 4, 600}) ASSERT_EQ(rt::open_unit(unit, path(std::to_string(unit)), sequential()), IoStat::Ok);
    ASSERT_EQ(rt::open_unit(rt::kMaxUnit, path("NV1.CHK"), sequential()), IoStat::Ok);
    ASSERT_EQ(rt::close_unit(4), IoStat::Ok);
    EXPECT_EQ(rt::open_units(), (std::vector<int>{3, 600, rt::kMaxUnit}));
    // The file is held by the highest unit. The numbers tried lie before the open units, on the
    // one just closed, and in the gaps between them, so the search must not stop at a free place
    // in the table.
    for (const int unit : {1, 4, 5, 601}) {
        EXPECT_EQ(rt::open_unit(unit, path("NV1.CHK"), sequential()), IoStat::FileInUse) << unit;
        EXPECT_FALSE(rt::unit_is_open(unit)) << unit;
    }
    // Unit 3 would have to give up its own file to take this one. The check for a file in use must
    // come before that close, or the failed open would leave the unit without a file.
    EXPECT_EQ(rt::open_unit(3, path("600"), sequential()), IoStat::FileInUse);
    EXPECT_TRUE(rt::unit_is_open(3));  // still on its own file
    ASSERT_EQ(rt::close_unit(rt::kMaxUnit), IoStat::Ok);
    EXPECT_EQ(rt::open_unit(601, path("NV1.CHK"), sequential()), IoStat::Ok);
}

// ---- Names ----------------------------------------------------------------------

TEST_F(Units, NamesAreFoundWithoutRegardToCase)
{
    put_file("JS1.NV", "record\n");
    EXPECT_TRUE(rt::file_exists(path("js1.nv")));
    EXPECT_TRUE(rt::file_exists(path("Js1.Nv")));
    EXPECT_FALSE(rt::file_exists(path("js2.nv")));
    // The status Old demands an existing file, so the open succeeds only if the lower-case name is
    // matched to JS1.NV.
    ASSERT_EQ(rt::open_unit(16, path("js1.nv"), sequential(rt::FileStatus::Old)), IoStat::Ok);
    std::string line;
    ASSERT_EQ(rt::read_line(16, line), IoStat::Ok);
    EXPECT_EQ(line, "record");
    // No second file was made under the other spelling.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1);
}

TEST_F(Units, NamesFromFieldsLoseTheirNulAndTrailingBlanks)
{
    // The count of 4 keeps the NUL in the string. Everything from the NUL on, including "junk",
    // must be ignored, which leaves the bare name.
    const std::string field = path("CFGPATH") + std::string("\0   ", 4) + "junk";
    ASSERT_EQ(rt::open_unit(1, field, sequential(rt::FileStatus::Unknown)), IoStat::Ok);
    EXPECT_TRUE(fs::exists(path("CFGPATH")));
    EXPECT_TRUE(rt::file_exists(path("CFGPATH") + "     "));
    EXPECT_FALSE(rt::file_exists("    "));
}

TEST_F(Units, RelativeNamesAreFoundInTheCurrentFolder)
{
    const fs::path old = fs::current_path();
    // The current folder belongs to the whole process, so the old one is saved above and restored
    // before the test ends. Otherwise later tests would start inside a folder that was made for
    // this one.
    fs::current_path(dir_);
    put_file("GBJG.txt", "");
    EXPECT_TRUE(rt::file_exists("gbjg.TXT"));
    EXPECT_EQ(rt::open_unit(2, "gbjg.txt", sequential(rt::FileStatus::Old)), IoStat::Ok);
    EXPECT_EQ(rt::open_unit(3, "made.tmp", sequential(rt::FileStatus::New)), IoStat::Ok);
    // Deleting at close removes the file that was opened, wherever the
    // process stands by then.
    fs::current_path(old);
    EXPECT_EQ(rt::close_unit(3, rt::Disposition::Delete), IoStat::Ok);
    EXPECT_FALSE(fs::exists(path("made.tmp")));
}

// ---- Direct access ------------------------------------------------------------------

TEST_F(Units, DirectRecordsReadBackAsWritten)
{
    ASSERT_EQ(rt::open_unit(16, path("JS1.NV"), direct(20)), IoStat::Ok);
    ASSERT_EQ(rt::write_direct(16, 1, {int32_t{2}, 35.5f}), IoStat::Ok);
    const std::array<float, 5> heights{500.0f, 0.0f, 300.0f, -1.25f, 1e-3f};
    // Record 3 is written before record 2, so the file grows past a record that has no data yet.
    ASSERT_EQ(rt::write_direct(16, 3, {std::span<const float>(heights)}), IoStat::Ok);
    ASSERT_EQ(rt::write_direct(16, 2, {int32_t{-7}, 1.5f, 6.22f, 10.2f}), IoStat::Ok);
    int32_t next = 0;
    ASSERT_EQ(rt::next_record(16, next), IoStat::Ok);
    // The next record follows the last transfer, which was record 2, and not the end of the file.
    EXPECT_EQ(next, 3);
    ASSERT_EQ(rt::close_unit(16), IoStat::Ok);
    // Three records of 20 bytes. Records 1 and 2 carry only 8 and 16 bytes of items, but each
    // takes its full length.
    EXPECT_EQ(fs::file_size(path("JS1.NV")), 60u);

    ASSERT_EQ(rt::open_unit(16, path("JS1.NV"), direct(20, rt::FileStatus::Old)), IoStat::Ok);
    ASSERT_EQ(rt::next_record(16, next), IoStat::Ok);
    // A new connection starts at record 1 again, whatever the previous one had reached.
    EXPECT_EQ(next, 1);
    int32_t count = 0, ctno = 0;
    float cover = 0, value = 0, bx = 0, by = 0;
    std::array<float, 5> back{};
    EXPECT_EQ(rt::read_direct(16, 1, {&count, &cover}), IoStat::Ok);
    EXPECT_EQ(rt::read_direct(16, 3, {std::span(back)}), IoStat::Ok);
    EXPECT_EQ(rt::read_direct(16, 2, {&ctno, &value, &bx, &by}), IoStat::Ok);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(cover, 35.5f);
    EXPECT_EQ(back, heights);
    EXPECT_EQ(ctno, -7);
    EXPECT_EQ(value, 1.5f);
    EXPECT_EQ(bx, 6.22f);
    EXPECT_EQ(by, 10.2f);
    ASSERT_EQ(rt::next_record(16, next), IoStat::Ok);
    EXPECT_EQ(next, 3);
}

TEST_F(Units, DirectRecordsAreLittleEndian)
{
    ASSERT_EQ(rt::open_unit(3, path("le"), direct(12)), IoStat::Ok);
    ASSERT_EQ(rt::write_direct(3, 1, {int32_t{0x01020304}, 1.0f, int16_t{-2}}), IoStat::Ok);
    ASSERT_EQ(rt::close_unit(3), IoStat::Ok);
    // The low byte comes first: 0x01020304 is stored as 04 03 02 01, 1.0f (0x3f800000) as 00 00 80
    // 3f and the 16-bit -2 as fe ff. Two zeros fill the record up to 12 bytes. The length is given
    // because the literal contains NUL bytes.
    EXPECT_EQ(file_bytes("le"), std::string("\x04\x03\x02\x01\x00\x00\x80\x3f\xfe\xff\x00\x00", 12));
}

TEST_F(Units, RecordsAreFilledUpWithZerosOrWithBlanksWhenFormatted)
{
    ASSERT_EQ(rt::open_unit(3, path("bin"), direct(8)), IoStat::Ok);
    // Record 1 is skipped on purpose, so the file shows both the gap before a record and the
    // filling after its text.
    ASSERT_EQ(rt::write_direct(3, 2, {std::span<const char>("AB", 2)}), IoStat::Ok);
    // The form is the difference that matters here: the same two characters are filled up with
    // blanks instead of zeros.
    ASSERT_EQ(rt::open_unit(4, path("txt"), {rt::FileStatus::Unknown, rt::Access::Direct, rt::Form::Formatted, 8}),
              IoStat::Ok);
    ASSERT_EQ(rt::write_direct(4, 1, {std::span<const char>("AB", 2)}), IoStat::Ok);
    rt::close_all_units();
    EXPECT_EQ(file_bytes("bin"), std::string(8, '\0') + std::string("AB\0\0\0\0\0\0", 8));
    EXPECT_EQ(file_bytes("txt"), "AB      ");
}

TEST_F(Units, ReadingPastTheEndIsAnErrorResult)
{
    ASSERT_EQ(rt::open_unit(16, path("short"), direct(20)), IoStat::Ok);
    ASSERT_EQ(rt::write_direct(16, 1, {int32_t{1}}), IoStat::Ok);
    // The marker must survive all the failed reads below, since a read that finds no whole item
    // may not change its variable.
    int32_t v = 42;
    EXPECT_EQ(rt::read_direct(16, 2, {&v}), IoStat::End);
    EXPECT_EQ(rt::read_direct(16, 1000000, {&v}), IoStat::End);
    // With records of 20 bytes this one starts at 2147483646 * 20 = 42949672920, far beyond 32
    // bits. An offset that wrapped around could land inside the file and give a false Ok.
    EXPECT_EQ(rt::read_direct(16, INT32_MAX, {&v}), IoStat::End);
    EXPECT_EQ(v, 42);
    EXPECT_EQ(rt::read_direct(16, 2, {}), IoStat::End);  // the record itself is missing
    EXPECT_EQ(rt::read_direct(16, 1, {}), IoStat::Ok);
    EXPECT_EQ(rt::read_direct(16, 0, {&v}), IoStat::BadRecordNumber);
    EXPECT_EQ(rt::read_direct(16, -3, {&v}), IoStat::BadRecordNumber);
    EXPECT_EQ(rt::write_direct(16, 0, {v}), IoStat::BadRecordNumber);
    EXPECT_EQ(v, 42);
}

TEST_F(Units, AReadRunningOffTheEndKeepsTheWholeItemsItFound)
{
    // 10 bytes: two whole 4-byte items and half of a third.
    put_file("kfsr.kf", std::string("\x01\x00\x00\x00\x02\x00\x00\x00\x03\x00", 10));
    ASSERT_EQ(rt::open_unit(7, path("kfsr.kf"), direct(4, rt::FileStatus::Old)), IoStat::Ok);
    // The nines mark the places that the read must not reach; the half item at the end of the file
    // must not be stored in part.
    std::array<int32_t, 4> v{9, 9, 9, 9};
    EXPECT_EQ(rt::read_direct(7, 1, {std::span(v)}), IoStat::End);
    EXPECT_EQ(v, (std::array<int32_t, 4>{1, 2, 9, 9}));
    std::array<std::byte, 8> raw{};
    std::size_t got = 99;
    // Record 2 starts at byte 4, so 6 of the 10 bytes are left. Unlike the typed read, the byte
    // count includes the incomplete last item.
    EXPECT_EQ(rt::read_direct_bytes(7, 2, raw, &got), IoStat::End);
    EXPECT_EQ(got, 6u);
}

TEST_F(Units, TransfersRunOnThroughFollowingRecords)
{
    ASSERT_EQ(rt::open_unit(7, path("kfsr.kf"), direct(4)), IoStat::Ok);
    const std::array<int16_t, 3> shorts{1, -2, 3};  // an odd count ends mid-record
    // Three 16-bit values are 6 bytes, which fill record 1 and half of record 2. The next transfer
    // starts on a whole record, so the next record is 3.
    ASSERT_EQ(rt::write_direct(7, 1, {std::span<const int16_t>(shorts)}), IoStat::Ok);
    int32_t next = 0;
    ASSERT_EQ(rt::next_record(7, next), IoStat::Ok);
    EXPECT_EQ(next, 3);
    ASSERT_EQ(rt::write_direct(7, next, {int32_t{77}}), IoStat::Ok);
    ASSERT_EQ(rt::next_record(7, next), IoStat::Ok);
    EXPECT_EQ(next, 4);
    // 20 bytes take five records of 4 bytes, from 4 to 8, which leaves 9 as the next.
    ASSERT_EQ(rt::write_direct(7, next, {std::span<const char>("PROJECT NAME        ", 20)}), IoStat::Ok);
    ASSERT_EQ(rt::next_record(7, next), IoStat::Ok);
    EXPECT_EQ(next, 9);

    std::array<int16_t, 3> back{};
    int32_t after = 0;
    ASSERT_EQ(rt::read_direct(7, 1, {std::span(back)}), IoStat::Ok);
    ASSERT_EQ(rt::next_record(7, next), IoStat::Ok);
    // A read moves the next record just as a write of the same length does: 6 bytes end within
    // record 2, so 3 follows.
    EXPECT_EQ(next, 3);
    ASSERT_EQ(rt::read_direct(7, next, {&after}), IoStat::Ok);
    EXPECT_EQ(back, shorts);
    EXPECT_EQ(after, 77);
    std::array<char, 20> name{};
    ASSERT_EQ(rt::read_direct(7, 4, {std::span(name)}), IoStat::Ok);
    EXPECT_EQ(std::string(name.data(), name.size()), "PROJECT NAME        ");
}

TEST_F(Units, DirectReadsTakeTheFileAsItIsAtTheRead)
{
    ASSERT_EQ(rt::open_unit(7, path("model.kf"), direct(4)), IoStat::Ok);
    ASSERT_EQ(rt::write_direct(7, 1, {int32_t{1}, int32_t{2}}), IoStat::Ok);
    int32_t a = 0, b = 0;
    ASSERT_EQ(rt::read_direct(7, 1, {&a, &b}), IoStat::Ok);
    // Written through the unit between reads, and by another program.
    ASSERT_EQ(rt::write_direct(7, 2, {int32_t{20}}), IoStat::Ok);
    ASSERT_EQ(rt::read_direct(7, 1, {&a, &b}), IoStat::Ok);
    EXPECT_EQ(b, 20);
    // The file has only two records so far. This result must not be remembered, because record 3
    // is added below and then has to be found.
    EXPECT_EQ(rt::read_direct(7, 3, {&a}), IoStat::End);
    {
        // Opening for both input and output keeps the existing bytes, where output alone would
        // empty the file. The inner block closes the stream, so its bytes have reached the file
        // before the unit reads again.
        std::ofstream other(path("model.kf"), std::ios::binary | std::ios::in | std::ios::out);
        other.write("\x0a\x00\x00\x00", 4);
        // Byte 8 is where record 3 starts, just past the old end, so the file grows while the unit
        // has it open.
        other.seekp(8);
        other.write("\x1e\x00\x00\x00", 4);
    }
    ASSERT_EQ(rt::read_direct(7, 1, {&a}), IoStat::Ok);
    EXPECT_EQ(a, 10);
    ASSERT_EQ(rt::read_direct(7, 3, {&a}), IoStat::Ok);
    EXPECT_EQ(a, 30);
    int32_t next = 0;
    ASSERT_EQ(rt::next_record(7, next), IoStat::Ok);
    EXPECT_EQ(next, 4);
    // A write after reads lands where it is asked to.
    ASSERT_EQ(rt::write_direct(7, 2, {int32_t{-5}}), IoStat::Ok);
    rt::close_all_units();
    // Record 1 and record 3 are the other writer's 10 and 30; only record 2 changed afterwards, to
    // -5, which is stored as fb ff ff ff.
    EXPECT_EQ(file_bytes("model.kf"), std::string("\x0a\0\0\0\xfb\xff\xff\xff\x1e\0\0\0", 12));
}

TEST_F(Units, LongItemListsReadWhole)
{
    // More values than one read keeps at hand for short lists.
    std::vector<float> values(1000);
    // Multiples of one half are exact in a float, so the values can be compared without a
    // tolerance.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(i) * 0.5f;
    ASSERT_EQ(rt::open_unit(7, path("long.kf"), direct(4)), IoStat::Ok);
    ASSERT_EQ(rt::write_direct(7, 1, {std::span<const float>(values)}), IoStat::Ok);
    // One element more than the file holds: the read must report End, store all 1000 values and
    // leave the last -1 alone.
    std::vector<float> back(1001, -1.0f);
    EXPECT_EQ(rt::read_direct(7, 1, {std::span(back)}), IoStat::End);
    EXPECT_TRUE(std::equal(values.begin(), values.end(), back.begin()));
    EXPECT_EQ(back.back(), -1.0f);
    std::vector<float> tail(3);
    // A record holds one float, so record 998 is element 997, whose value is 997 * 0.5 = 498.5.
    ASSERT_EQ(rt::read_direct(7, 998, {std::span(tail)}), IoStat::Ok);
    EXPECT_EQ(tail, (std::vector<float>{498.5f, 499.0f, 499.5f}));
}

TEST_F(Units, SequentialAndDirectOperationsDoNotMix)
{
    ASSERT_EQ(rt::open_unit(1, path("seq"), sequential()), IoStat::Ok);
    ASSERT_EQ(rt::open_unit(2, path("dir"), direct(4)), IoStat::Ok);
    int32_t v = 0;
    std::string line;
    // Both units are open, so the answer must be WrongAccess and not NotOpen, in either direction.
    EXPECT_EQ(rt::read_direct(1, 1, {&v}), IoStat::WrongAccess);
    EXPECT_EQ(rt::write_direct(1, 1, {v}), IoStat::WrongAccess);
    EXPECT_EQ(rt::next_record(1, v), IoStat::WrongAccess);
    EXPECT_EQ(rt::read_line(2, line), IoStat::WrongAccess);
    EXPECT_EQ(rt::write_line(2, "x"), IoStat::WrongAccess);
}

// ---- Sequential formatted ------------------------------------------------------------

TEST_F(Units, LinesLoseTheirCarriageReturns)
{
    put_file("dos.txt", "KF\r\nC:\\KF\\ \r\n\r\nlast without end");
    ASSERT_EQ(rt::open_unit(1, path("dos.txt"), sequential(rt::FileStatus::Old)), IoStat::Ok);
    std::vector<std::string> lines;
    std::string line;
    while (rt::read_line(1, line) == IoStat::Ok) lines.push_back(line);
    // Only the line end goes. The blank after the last backslash stays, an empty line is still a
    // line, and the text after the last line end counts as a line of its own.
    EXPECT_EQ(lines, (std::vector<std::string>{"KF", "C:\\KF\\ ", "", "last without end"}));
    EXPECT_EQ(rt::read_line(1, line), IoStat::End);
}

TEST_F(Units, LinesWrittenReadBack)
{
    ASSERT_EQ(rt::open_unit(5, path("PILE.OUT"), sequential()), IoStat::Ok);
    ASSERT_EQ(rt::write_line(5, "1,600.0"), IoStat::Ok);
    ASSERT_EQ(rt::write_line(5, ""), IoStat::Ok);
    ASSERT_EQ(rt::write_line(5, "\xd7\xae"), IoStat::Ok);  // GBK bytes pass unchanged
    ASSERT_EQ(rt::close_unit(5), IoStat::Ok);
    // Each line ends with a single line feed, without a carriage return, and an empty line is just
    // that one byte.
    EXPECT_EQ(file_bytes("PILE.OUT"), "1,600.0\n\n\xd7\xae\n");
}

TEST_F(Units, AWrittenLineBecomesTheLastLine)
{
    put_file("f", "one\ntwo\nthree\n");
    ASSERT_EQ(rt::open_unit(5, path("f"), sequential(rt::FileStatus::Old)), IoStat::Ok);
    std::string line;
    ASSERT_EQ(rt::read_line(5, line), IoStat::Ok);
    ASSERT_EQ(rt::write_line(5, "2"), IoStat::Ok);
    // Writing after the first line drops everything behind it, so "two" and "three" are gone and
    // the unit stands at the end of the file.
    EXPECT_EQ(rt::read_line(5, line), IoStat::End);
    ASSERT_EQ(rt::close_unit(5), IoStat::Ok);
    EXPECT_EQ(file_bytes("f"), "one\n2\n");
}

TEST_F(Units, ListReadsStartOnAFreshLineAndSkipTheRestOfTheirLast)
{
    // The first read takes the whole first line. The second takes "1 10 11" and the 12 of the next
    // line, whose other words are skipped unread and so cause no BadData. The third starts at "71
    // 72" and runs out of lines.
    put_file("a.dz", "3, 2, 4 99.5\n1 10 11\n12 extra words\n71 72\n");
    ASSERT_EQ(rt::open_unit(40, path("a.dz"), sequential(rt::FileStatus::Old)), IoStat::Ok);
    std::array<int32_t, 3> counts{};
    float level = 0;
    ASSERT_EQ(rt::read_list(40, {std::span(counts), &level}), IoStat::Ok);
    std::array<int32_t, 4> element{};
    ASSERT_EQ(rt::read_list(40, {std::span(element)}), IoStat::Ok);
    // The -5 marks the item for which no value is left; the two values found before the end are
    // still stored.
    std::array<int32_t, 3> codes{0, 0, -5};
    EXPECT_EQ(rt::read_list(40, {std::span(codes)}), IoStat::End);
    EXPECT_EQ(counts, (std::array<int32_t, 3>{3, 2, 4}));
    EXPECT_EQ(level, 99.5f);
    EXPECT_EQ(element, (std::array<int32_t, 4>{1, 10, 11, 12}));
    EXPECT_EQ(codes, (std::array<int32_t, 3>{71, 72, -5}));
}

TEST_F(Units, ListReadsReportBadTokens)
{
    put_file("bad", "1 two 3\n4\n");
    ASSERT_EQ(rt::open_unit(40, path("bad"), sequential(rt::FileStatus::Old)), IoStat::Ok);
    std::array<int32_t, 3> v{};
    // The read stops at "two", but the line counts as used up, so its 3 is not offered to the next
    // read.
    EXPECT_EQ(rt::read_list(40, {std::span(v)}), IoStat::BadData);
    int32_t next = 0;
    EXPECT_EQ(rt::read_list(40, {&next}), IoStat::Ok);  // the bad line is behind
    EXPECT_EQ(next, 4);
}

}  // namespace
