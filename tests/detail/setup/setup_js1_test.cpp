// The merge of JS1.NV: files cut short, row counts larger than the rows they
// hold or than the table, and cap-type numbers that name no host cap type.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "detail/setup/setup_fixture.h"

namespace {

class Js1Merge : public SetupTest {
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        PileType(1, 2, 600);
        for (int32_t t = 1; t <= 3; ++t) RectCap(t, 2000, 1000 * static_cast<float>(t), 1, {{0, 0, 0, 0}});
    }

    // The row of host cap type T in JS1.NV: its bars 1000 + T, its step height
    // 100 T.
    static std::vector<Js1Record> Row(int32_t t)
    {
        return {{{t}, {0.5f, 1000.0f + static_cast<float>(t), 0.0f}},
                {{}, {100.0f * static_cast<float>(t), 0, 0, 0, 0}}};
    }
    static std::vector<Js1Record> File(int32_t count, std::initializer_list<int32_t> types)
    {
        std::vector<Js1Record> records{{{count}, {35.0f}}};
        for (int32_t t : types)
            for (const Js1Record& r : Row(t)) records.push_back(r);
        return records;
    }
    // The host cap type each row was built from, read back from its y size.
    static std::vector<int> RowTypes()
    {
        std::vector<int> types;
        for (int c = 1; c <= CKFDAT.NCT; ++c) types.push_back(static_cast<int>(Ctp(c, 12) / 1000.0f));
        return types;
    }
};

TEST_F(Js1Merge, MalformedFilesMergeOnlyTheRowsThatAreThere)
{
    struct Case {
        const char* what;
        std::vector<Js1Record> file;
        std::size_t cut;           // bytes cut off the end
        int32_t njs1;
        std::vector<int> rows;     // host cap types of the rows
    };
    const std::vector<Case> cases{
        {"whole", File(2, {3, 1}), 0, 2, {3, 1}},
        {"count larger than the rows", File(5, {3, 1}), 0, 2, {3, 1}},
        {"heights record cut short", File(2, {3, 1}), 4, 1, {3}},
        {"bars record cut short", File(2, {3, 1}), 24, 1, {3}},
        {"cap types that do not exist", File(4, {0, 2, 4, -7}), 0, 1, {2}},
        {"huge cap type", File(2, {INT_MAX, 1}), 0, 1, {1}},
        {"negative count", File(-3, {1}), 0, 0, {1, 2, 3}},
        {"count beyond the table", File(INT_MAX, {2}), 0, 1, {2}},
        {"empty file", {}, 0, 0, {1, 2, 3}},
        {"first record cut", {{{2}, {35.0f}}}, 17, 0, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(&CKFDAT, 0, sizeof CKFDAT);
        PutJs1(c.file);
        if (c.cut > 0) {
            const auto size = std::filesystem::file_size(dir_ / "JS1.NV");
            std::filesystem::resize_file(dir_ / "JS1.NV", size - c.cut);
        }
        INITPILECTXT();
        EXPECT_EQ(CKFDAT.NJS1, c.njs1);
        EXPECT_EQ(RowTypes(), c.rows);
        for (int i = 1; i <= c.njs1; ++i) {
            const int t = c.rows[static_cast<std::size_t>(i - 1)];
            EXPECT_EQ(CKFDAT.CTNO.get(i), t);
            EXPECT_EQ(Ctp(i, 9), 1000.0f + static_cast<float>(t));
            EXPECT_EQ(Ctp(i, 13), 100.0f * static_cast<float>(t));
            EXPECT_EQ(Ctp(i, 3), 100.0f * static_cast<float>(t) + 500.0f);
        }
    }
}

TEST_F(Js1Merge, RowsBeyondNinetyNineAreReportedOnce)
{
    std::vector<Js1Record> file{{{120}, {35.0f}}};
    for (int i = 0; i < 120; ++i)
        for (const Js1Record& r : Row(1 + i % 3)) file.push_back(r);
    PutJs1(file);
    INITPILECTXT();
    EXPECT_EQ(CKFDAT.NJS1, 99);
    EXPECT_EQ(CKFDAT.NCT, 99);
    EXPECT_EQ(Messages(), std::vector<std::string>{utf8(u8"JS1.NV 中的承台多于99个, 其余未读入")});
}

// The JS1 area stays from an earlier read, but a set-up without the files
// builds the rows in the host's order again.
TEST_F(Js1Merge, ASetupWithoutTheFilesFollowsTheHost)
{
    PutJs1(File(1, {3}));
    INITPILECTXT();
    ASSERT_EQ(RowTypes(), std::vector<int>{3});
    std::filesystem::remove(dir_ / "JS1.NV");
    INITPILECTXT();
    EXPECT_EQ(CKFDAT.NJS1, 1);
    EXPECT_EQ(CKFDAT.CTNO.get(1), 3);
    EXPECT_EQ(RowTypes(), (std::vector<int>{1, 2, 3}));
}

// A merge of one cap type only touches its own rows.
TEST_F(Js1Merge, OneCapTypeOnly)
{
    INITPILECTXT();
    PutJs1(File(2, {2, 1}));
    const int32_t only = 1;
    EXPECT_TRUE(READ_JS1(only));
    EXPECT_EQ(CKFDAT.NJS1, 2);
    EXPECT_EQ(Ctp(1, 9), 0.0f);        // row 1 lists cap type 2: not merged
    EXPECT_EQ(Ctp(2, 9), 1001.0f);
    EXPECT_EQ(Ctp(2, 13), 100.0f);
}

} // namespace
