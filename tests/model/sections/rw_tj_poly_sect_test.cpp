// The polygon section block of the model file, written and read back on a
// direct-access unit with 4-byte records.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/sections/poly_sec_store.h"
#include "model/sections/rw_tj_poly_sect.h"
#include "rt/units.h"
#include "support/temp_folder.h"

namespace {

using rt::IoStat;

// Checks that RwTjPolySect writes the polygon sections as a fixed sequence of 4-byte records and
// reads them back. A block holds the section count, the ids together, then for each section its
// loop count, tags, point counts, x and y in pairs and a 16-byte name. The tests build such blocks
// with Bytes, or write a store with Write and read it into another with Read. The record number is
// advanced by the call, so it shows where the next block would start.
constexpr int kUnit = 41;

// Bytes of a block as the file holds them.
class Bytes {
public:
    Bytes& ints(std::initializer_list<int32_t> values)
    {
        for (const int32_t v : values) put(&v, 4);
        return *this;
    }
    Bytes& reals(std::initializer_list<float> values)
    {
        for (const float v : values) put(&v, 4);
        return *this;
    }
    // Adds the characters as they are, without padding, so a full name must be given with its 16
    // characters and a shorter one makes a cut-off file.
    Bytes& text(const std::string& s)
    {
        bytes_ += s;
        return *this;
    }
    // An empty statement still takes one record.
    Bytes& empty() { return ints({0}); }
    const std::string& str() const { return bytes_; }

private:
    // Copies the value as it lies in memory, so the expected bytes use the byte order of the
    // machine running the test.
    void put(const void* p, std::size_t n) { bytes_.append(static_cast<const char*>(p), n); }
    std::string bytes_;
};

struct Section {
    std::vector<int32_t> tags, counts;
    std::vector<float> x, y;
    std::string name;
};

// The id is passed by value, so a number given out for 0 is not returned; callers that need it
// know it from the order of the calls. The loop count is the number of tags.
void Put(CTjPolySecStore& store, int32_t id, const Section& s)
{
    ASSERT_TRUE(store.SetSection(id, static_cast<int32_t>(s.tags.size()), s.tags, s.counts, s.x, s.y, s.name));
}

const Section kSquare{{2}, {4}, {-500, -500, 500, 500}, {0, 400, 400, 0}, "TJP-1"};

class PolyBlockTest : public TempFolderTest {
protected:
    // Units are closed before the base class tears down, so that none still holds a file of the
    // test folder.
    void TearDown() override
    {
        rt::close_all_units();
        TempFolderTest::TearDown();
    }
    void Open(const std::string& name)
    {
        // The same unit serves several files in one test, so it is released before it is tied to
        // the next. A record length of 4 makes one record hold one number.
        rt::close_unit(kUnit);
        ASSERT_EQ(rt::open_unit(kUnit, path(name), {rt::FileStatus::Unknown, rt::Access::Direct, rt::Form::Default, 4}),
                  IoStat::Ok);
    }
    // Writes STORE as a block from record REC of file NAME; the record behind it.
    int32_t Write(const CTjPolySecStore& store, const std::string& name, int32_t rec = 1)
    {
        Open(name);
        // Mode 2 writes. The cast is needed because the same routine also reads into its store and
        // so takes it as non-const. REC is a local copy that the call moves on to the record
        // behind the block.
        EXPECT_EQ(RwTjPolySect(const_cast<CTjPolySecStore&>(store), 2, kUnit, rec), IoStat::Ok);
        // Closed here so that the tests look at a finished file.
        rt::close_unit(kUnit);
        return rec;
    }
    // Reads the block from record REC of file NAME into STORE.
    IoStat Read(CTjPolySecStore& store, const std::string& name, int32_t& rec)
    {
        Open(name);
        // Mode 0 reads. The caller's REC is moved on, and the status is kept until the unit is
        // closed, so a failed read leaves no unit open.
        const IoStat status = RwTjPolySect(store, 0, kUnit, rec);
        rt::close_unit(kUnit);
        return status;
    }
};

TEST_F(PolyBlockTest, EmptyStoreIsACountAndOneEmptyRecord)
{
    CTjPolySecStore empty;
    EXPECT_EQ(Write(empty, "kfsr.kf", 7), 9);
    // Record 7 starts after six records of 4 bytes, at byte 24. The two records are the count 0
    // and the empty list of ids, so the next free record is 9.
    EXPECT_EQ(file_bytes("kfsr.kf").substr(24), Bytes().ints({0}).empty().str());
    CTjPolySecStore back;
    int32_t rec = 7;
    EXPECT_EQ(Read(back, "kfsr.kf", rec), IoStat::Ok);
    EXPECT_EQ(rec, 9);
    EXPECT_EQ(back.Count(), 0);
}

TEST_F(PolyBlockTest, OneSectionByteForByte)
{
    CTjPolySecStore store;
    Put(store, 0, kSquare);
    // Five integers, eight coordinates and a name of four records make 17, so a block that starts
    // at record 1 ends before record 18.
    EXPECT_EQ(Write(store, "kfsr.kf"), 1 + 17);
    const std::string expected = Bytes()
                                     .ints({1, 10001, 1, 2, 4})
                                     .reals({-500, 0, -500, 400, 500, 400, 500, 0})
                                     .text("TJP-1           ")
                                     .str();
    EXPECT_EQ(file_bytes("kfsr.kf"), expected);
}

TEST_F(PolyBlockTest, WrittenAndReadBackTheSame)
{
    CTjPolySecStore store;
    Put(store, 0, kSquare);                                                      // 10001, bucket 13
    Put(store, 10017, {{4, 2}, {3, 4}, {0, 1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1, 0}, "two loops"});  // bucket 14
    Put(store, 0, {{}, {}, {}, {}, "no loops"});                                 // 10018, bucket 14
    Put(store, 10002, {{1}, {3}, {1, 2, 3}, {4, 5, 6}, "sixteen chars ok"});    // bucket 13
    // Buckets are walked in rising order and the newest section of a bucket comes first, so 10002
    // precedes 10001 although it was stored last.
    EXPECT_EQ(store.GetIds(), (std::vector<int32_t>{10002, 10001, 10018, 10017}));
    const int32_t end = Write(store, "a.kf");

    CTjPolySecStore back;
    int32_t rec = 1;
    EXPECT_EQ(Read(back, "a.kf", rec), IoStat::Ok);
    EXPECT_EQ(rec, end);
    // Read in file order, the sections of one bucket come back the other way
    // round: the one read last is the most recent.
    EXPECT_EQ(back.GetIds(), (std::vector<int32_t>{10001, 10002, 10017, 10018}));
    for (const int32_t id : store.GetIds()) {
        const CTjSecPoly* a = store.Find(id);
        const CTjSecPoly* b = back.Find(id);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(std::ranges::equal(a->Tags(), b->Tags())) << id;
        EXPECT_TRUE(std::ranges::equal(a->Counts(), b->Counts())) << id;
        EXPECT_TRUE(std::ranges::equal(a->X(), b->X())) << id;
        EXPECT_TRUE(std::ranges::equal(a->Y(), b->Y())) << id;
        // Short names match too, because the store itself pads them with blanks to 16 characters.
        EXPECT_EQ(a->Name(), b->Name()) << id;
    }
    EXPECT_EQ(back.LastId(), 10018);
}

TEST_F(PolyBlockTest, OneSectionABucketRoundTripsByteForByte)
{
    CTjPolySecStore store;
    // The ids lie 16 apart and share no bucket. Reading therefore cannot reverse their order, and
    // a second write gives the same bytes; with 10001 and 10002 together it would not.
    Put(store, 10001, kSquare);
    Put(store, 10017, {{4, 2}, {3, 4}, {0, 1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1, 0}, "two loops"});
    Put(store, 10033, {{}, {}, {}, {}, "no loops"});
    const int32_t end = Write(store, "a.kf", 3);
    CTjPolySecStore back;
    int32_t rec = 3;
    EXPECT_EQ(Read(back, "a.kf", rec), IoStat::Ok);
    EXPECT_EQ(Write(back, "b.kf", 3), end);
    EXPECT_EQ(file_bytes("a.kf"), file_bytes("b.kf"));
}

TEST_F(PolyBlockTest, ReadingReplacesASectionOfTheSameId)
{
    CTjPolySecStore file_store;
    Put(file_store, 10005, kSquare);
    Write(file_store, "kfsr.kf");
    CTjPolySecStore store;
    // Differs from the file's section in tag, point count and name, so leftovers of the old one
    // would show. Section 10100 is not in the file and must survive the read, hence a count of 2.
    Put(store, 10005, {{4}, {3}, {1, 2, 3}, {1, 2, 3}, "old"});
    Put(store, 10100, kSquare);
    int32_t rec = 1;
    EXPECT_EQ(Read(store, "kfsr.kf", rec), IoStat::Ok);
    EXPECT_EQ(store.Count(), 2);
    EXPECT_EQ(store.Find(10005)->Name(), "TJP-1           ");
    EXPECT_EQ(store.Find(10005)->Counts()[0], 4);
}

TEST_F(PolyBlockTest, MalformedBlocksAreRefused)
{
    // A whole section without the leading count and ids, which the cases put in front of it.
    const Bytes good_section = Bytes().ints({1, 2, 4}).reals({-1, 0, -1, 1, 1, 1, 1, 0}).text("good            ");
    struct Case {
        const char* name;
        std::string bytes;
        IoStat status;
        int32_t stored;
    };
    // Limits are checked before the data they govern is read: the file with 1001 sections ends
    // right after the count, yet gives BadData and not End. The same holds for eleven loops and
    // for 600 + 401 = 1001 points. Counts are also checked one by one, since 5 and -1 add up to an
    // acceptable 4. Sections read completely before the fault stay in the store.
    const Case cases[] = {
        {"nothing at all", "", IoStat::End, 0},
        {"ids missing", Bytes().ints({2, 10001}).str(), IoStat::End, 0},
        {"negative section count", Bytes().ints({-1}).empty().str(), IoStat::BadData, 0},
        {"more sections than the store takes", Bytes().ints({1001}).str(), IoStat::BadData, 0},
        {"eleven loops", Bytes().ints({1, 10001, 11}).str(), IoStat::BadData, 0},
        {"negative loop count", Bytes().ints({1, 10001, -1}).str(), IoStat::BadData, 0},
        {"negative point count", Bytes().ints({1, 10001, 2, 2, 4, 5, -1}).str(), IoStat::BadData, 0},
        {"more than 1000 points", Bytes().ints({1, 10001, 2, 2, 4, 600, 401}).str(), IoStat::BadData, 0},
        {"points cut short", Bytes().ints({1, 10001, 1, 2, 4}).reals({1, 2, 3}).str(), IoStat::End, 0},
        {"name missing", Bytes().ints({1, 10001, 1, 2, 1}).reals({1, 2}).str(), IoStat::End, 0},
        {"name cut short", Bytes().ints({1, 10001, 1, 2, 1}).reals({1, 2}).text("abc").str(), IoStat::End, 0},
        {"second section bad, first kept",
         Bytes().ints({2, 10001, 10002}).text(good_section.str()).ints({12}).str(), IoStat::BadData, 1},
        {"second section cut short, first kept",
         Bytes().ints({2, 10001, 10002}).text(good_section.str()).ints({1, 2}).str(), IoStat::End, 1},
    };
    for (const Case& c : cases) {
        put_file("bad.kf", c.bytes);
        CTjPolySecStore store;
        // Its id, 10017, occurs in no case, so a failed read must leave it as it was.
        Put(store, 10001 + 16, kSquare);  // stays whatever the block holds
        int32_t rec = 1;
        EXPECT_EQ(Read(store, "bad.kf", rec), c.status) << c.name;
        EXPECT_EQ(store.Count(), 1 + c.stored) << c.name;
        EXPECT_EQ(store.Find(10017)->Name(), "TJP-1           ") << c.name;
    }
}

TEST_F(PolyBlockTest, OtherModesAndUnitsDoNothing)
{
    CTjPolySecStore store;
    Put(store, 0, kSquare);
    int32_t rec = 5;
    // No unit is open in this test. An unknown mode returns before the unit matters and leaves the
    // record number alone, while reading and writing report NotOpen.
    EXPECT_EQ(RwTjPolySect(store, 3, kUnit, rec), IoStat::Ok);
    EXPECT_EQ(rec, 5);
    EXPECT_EQ(RwTjPolySect(store, 2, kUnit, rec), IoStat::NotOpen);
    EXPECT_EQ(RwTjPolySect(store, 1, kUnit, rec), IoStat::NotOpen);
    EXPECT_EQ(store.Count(), 1);
}

TEST_F(PolyBlockTest, TheModelFileCallWorksOnTheGlobalStore)
{
    Open("kfsr.kf");
    int32_t rec = 1;
    EXPECT_EQ(RWTJPOLYSECT(2, kUnit, rec), IoStat::Ok);
    // Even an empty store takes two records, the count and the empty id list, so the next record
    // is at least 3.
    EXPECT_GE(rec, 3);
    const int32_t end = rec;
    const int32_t before = thePolySecStore.Count();
    // The write moved the record number on, so it is set back to the start of the block. The same
    // open unit serves both directions.
    rec = 1;
    EXPECT_EQ(RWTJPOLYSECT(1, kUnit, rec), IoStat::Ok);
    EXPECT_EQ(rec, end);
    // The ids read are those already in the global store, so they replace themselves and the count
    // stays.
    EXPECT_EQ(thePolySecStore.Count(), before);
}

}  // namespace
