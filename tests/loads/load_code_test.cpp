// Load codes, their display names and formula words, and the two load vectors.
#include <gtest/gtest.h>

#include <cstring>

#include "loads/load_code.h"
#include "loads/load_vec.h"

namespace {

// A code is source * 100 + case, so a case above 99 spills into the source: source 4 with case 150
// gives 550, which splits into 5 and 50.
TEST(LoadCode, FormedAndSplit)
{
    EXPECT_EQ(LoadCode(4, 1), 401);
    EXPECT_EQ(LoadCode(5, 11), 511);
    EXPECT_EQ(LoadSource(511), 5);
    EXPECT_EQ(LoadCase(511), 11);
    EXPECT_TRUE(CodeIs(102, 1, 2));
    EXPECT_FALSE(CodeIs(LoadCode(4, 150), 4, 150));  // 550 is YK's, not HOV's
}

// Display names begin with two blanks. The empty ones at the end are codes just past a source's
// last case, such as 103, 408 and 811, or of a source without names, such as 701.
TEST(LoadCode, DisplayNames)
{
    const struct {
        int32_t code;
        const char* name;
    } cases[] = {
        {101, "  附加恒标准荷载"},   {102, "  附加活标准荷载"},      {202, "  RV活标准荷载"},
        {301, "  砖混恒标准荷载"},   {403, "  HOV风X标准荷载"},      {407, "  HOV竖向地震标准荷载"},
        {503, "  YK左风标准荷载"},   {506, "  YK右地标准荷载"},      {511, "  YK吊车标准荷载4"},
        {604, "  DUNRA风Y标准荷载"}, {807, "  LOBIS竖向地震标准荷载"}, {0, ""},
        {103, ""},                   {408, ""},                      {608, ""},
        {701, ""},                   {811, ""},                      {901, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LOADCODENAME(c.code), c.name) << c.code;
}

TEST(LoadCode, EveryCodeOfTheKnownSourcesHasItsName)
{
    // Sources 1 to 3 carry cases 1 and 2, YK 1 to 11, the others 1 to 7.
    int named = 0;
    // The ranges go beyond the known sources and cases, so a name too many is noticed as well. The
    // total is 3 * 2 for sources 1 to 3, 11 for source 5 and 3 * 7 for sources 4, 6 and 8.
    for (int32_t source = 0; source <= 9; ++source)
        for (int32_t lcase = 0; lcase <= 12; ++lcase)
            if (!LOADCODENAME(LoadCode(source, lcase)).empty()) ++named;
    EXPECT_EQ(named, 38);
}

TEST(LoadCode, FormulaWords)
{
    EXPECT_EQ(SourceWord(1), "附加");
    EXPECT_EQ(SourceWord(3), "砖混");
    EXPECT_EQ(SourceWord(8), "LOBIS");
    EXPECT_EQ(SourceWord(7), "");
    EXPECT_EQ(CaseName(3), "风x");
    EXPECT_EQ(CaseName(7), "竖地");
    EXPECT_EQ(CaseName(11), "吊4");
    EXPECT_EQ(CaseName(12), "");
    // CaseOfName is the way back from CaseName and minds upper and lower case: the formula word
    // has a small x, so the capital X of the display names finds nothing and gives 0.
    EXPECT_EQ(CaseOfName("地y"), 6);
    EXPECT_EQ(CaseOfName("风X"), 0);
}

TEST(LoadCode, CodeNamesIntoFields)
{
    char names[3][256];
    // The filler shows that only as many fields as there are codes are written. A code without a
    // name still counts and gets an empty text.
    std::memset(names, '#', sizeof names);
    int32_t codes[3] = {};
    int32_t count = -1;
    PutCodeNames({401, 999}, count, codes, &names[0][0], 256);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(codes[0], 401);
    EXPECT_EQ(codes[1], 999);
    EXPECT_STREQ(names[0], "  HOV恒标准荷载");
    EXPECT_STREQ(names[1], "");
    EXPECT_EQ(names[2][0], '#');
}

TEST(LoadVec5, Operations)
{
    CLoadVec5 v{{1, 2, 3, 4, 5}};
    v.Add(CLoadVec5{{1, 1, 1, 1, 1}});
    EXPECT_EQ(v, (CLoadVec5{{2, 3, 4, 5, 6}}));
    EXPECT_EQ(CLoadVec5::Scaled(2.0f, v), (CLoadVec5{{4, 6, 8, 10, 12}}));
    EXPECT_EQ(CLoadVec5::Sum(v, v), (CLoadVec5{{4, 6, 8, 10, 12}}));
    v.Fill(7.0f);
    EXPECT_TRUE(v.AllEqual(7.0f));
    v.Clear();
    EXPECT_TRUE(v.AllEqual(0.0f));
    EXPECT_TRUE(CLoadVec5{}.AllEqual(0.0f));
    // The comparison is by value and without tolerance: negative zero equals zero, but 1e-30 does
    // not.
    EXPECT_TRUE((CLoadVec5{{-0.0f, 0, 0, 0, -0.0f}}).AllEqual(0.0f));
    EXPECT_FALSE((CLoadVec5{{0, 0, 0, 0, 1e-30f}}).AllEqual(0.0f));
}

TEST(LoadVec5, DiffersBeyondOneThousandth)
{
    const CLoadVec5 base{{1, 2, 3, 4, 5}};
    // Changing one value at a time shows that all five are compared. The steps 0.0005 and 0.002
    // lie on either side of the tolerance, and the last check covers a difference of the other
    // sign.
    for (std::size_t k = 0; k < 5; ++k) {
        CLoadVec5 close = base, apart = base;
        close.v[k] += 0.0005f;
        apart.v[k] += 0.002f;
        EXPECT_FALSE(base.Differs(close)) << k;
        EXPECT_TRUE(base.Differs(apart)) << k;
        EXPECT_TRUE(apart.Differs(base)) << k;
    }
}

// Value three is ignored by Differs and AllEqual and expected as 0 from Scaled and Sum, whereas
// Add and Fill treat it like the others: 3 + 1 gives 4.
TEST(LoadVec3, CombinesTheFirstTwoValues)
{
    const CLoadVec3 v{{1, 2, 3}};
    EXPECT_FALSE(v.Differs(CLoadVec3{{1, 2, 99}}));
    EXPECT_TRUE(v.Differs(CLoadVec3{{1, 2.002f, 3}}));
    EXPECT_TRUE((CLoadVec3{{0, 0, 5}}).AllEqual(0.0f));
    EXPECT_EQ(CLoadVec3::Scaled(2.0f, v), (CLoadVec3{{2, 4, 0}}));
    EXPECT_EQ(CLoadVec3::Sum(v, CLoadVec3{{1, 1, 1}}), (CLoadVec3{{2, 3, 0}}));
    CLoadVec3 w = v;
    w.Add(CLoadVec3{{1, 1, 1}});
    EXPECT_EQ(w, (CLoadVec3{{2, 3, 4}}));
    w.Fill(2.0f);
    EXPECT_EQ(w, (CLoadVec3{{2, 2, 2}}));
}

// Each unequal pair differs in one field only, so a comparison that skipped a field would fail.
TEST(LoadKey, EqualWhenBothFieldsAre)
{
    EXPECT_EQ((CLoadKey{3, 401}), (CLoadKey{3, 401}));
    EXPECT_NE((CLoadKey{3, 401}), (CLoadKey{3, 402}));
    EXPECT_NE((CLoadKey{4, 401}), (CLoadKey{3, 401}));
}

}  // namespace
