// Formula texts: source, kinds, bracket expansion, term and factor counts, the
// brief text and the reading of a formula into its terms.
#include <gtest/gtest.h>

#include "loads/com_formula.h"

namespace {

TEST(FormulaText, SourceIsTheFirstWordFoundInOrder)
{
    const struct {
        const char* text;
        int32_t source;
    } cases[] = {
        {"HOV基本组合:1.20*恒+1.40*活", 4}, {"YK标准组合:1.00*恒", 5},   {"DUNRA标准组合:1.00*恒", 6},
        {"LOBIS标准组合:1.00*恒", 8},       {"RV标准组合:1.00*恒", 2},   {"附加标准组合:1.00*恒", 1},
        {"砖混标准组合:1.00*恒", 3},        {"标准组合:1.00*恒", 0},     {"RV+HOV", 4},
        {"附加RV", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(FormulaSource(c.text), c.source) << c.text;
}

TEST(FormulaText, Kinds)
{
    EXPECT_EQ(GetFormulaKinds("附加标准组合:1.00*恒+1.00*活"), kKindAdditional);
    EXPECT_EQ(GetFormulaKinds("HOV基本组合:1.20*恒+1.40*活"), kKindDead | kKindLive);
    EXPECT_EQ(GetFormulaKinds("HOV基本组合:1.20*(恒+0.50*活+0.50*吊1)+0.20*1.40*风x+1.30*地x+0.50*竖地"),
              kKindDead | kKindLive | kKindWind | kKindCrane | kKindSeismic);
    EXPECT_EQ(GetFormulaKinds("HOV标准组合:1.00*恒+0.38*竖地"), kKindDead | kKindSeismic);
    EXPECT_EQ(GetFormulaKinds("HOV标准组合:1.00*活"), 0u);
}

TEST(FormulaText, BracketExpansion)
{
    EXPECT_EQ(ExpandBracket("1.20*(恒+0.50*活+0.50*吊1)+1.30*地x"), "1.20*恒+1.20*0.50*活+1.20*0.50*吊1+1.30*地x");
    EXPECT_EQ(ExpandBracket("1.00*(恒+0.50*活)-1.00*地x+0.38*竖地"), "1.00*恒+1.00*0.50*活-1.00*地x+0.38*竖地");
    EXPECT_EQ(ExpandBracket("1.00*恒+1.00*活"), "1.00*恒+1.00*活");
    // Outside the grammar: no closing bracket, one term.
    EXPECT_EQ(ExpandBracket("2.00*(恒+活"), "2.00*恒+2.00*活");
    EXPECT_EQ(ExpandBracket("2.00*(恒)+活"), "2.00*恒+活");
}

TEST(FormulaText, Counts)
{
    EXPECT_EQ(CountTerms("1.00*恒"), 1);
    EXPECT_EQ(CountTerms("1.00*恒+1.00*活-0.60*风x"), 3);
    EXPECT_EQ(CountFactors("HOV基本组合:1.35*恒+0.70*1.40*活"), 3);
}

TEST(FormulaText, BriefText)
{
    EXPECT_EQ(GetBriefFormula("HOV基本组合:1.35*恒+0.70*1.40*活"), "HOV基本:恒+活");
    EXPECT_EQ(GetBriefFormula("HOV基本组合:1.20*(恒+0.50*活)+1.30*地x+0.50*竖地"), "HOV基本:(恒+活)+地x+竖地");
    EXPECT_EQ(GetBriefFormula("附加准永久组合:1.00*恒+0.50*活"), "附加准永久:恒+活");
    // The bytes of 组 (D7 E9) across two characters, the first led by 0x81
    // (the lowest lead byte): only the real 组合 further on is taken out.
    EXPECT_EQ(GetBriefFormula("HOV\x81\xD7\xE9\x40基本组合:1.00*恒"), "HOV\x81\xD7\xE9\x40基本:恒");
    // Outside the grammar: a short factor, no kind word.
    EXPECT_EQ(GetBriefFormula("YK:2*恒"), "恒");
    EXPECT_EQ(GetBriefFormula("X"), "X");
}

TEST(FormulaText, ReadIntoTerms)
{
    const ParsedFormula f = ParseFormula("HOV基本组合:1.20*(恒+0.50*活+0.50*吊1)+0.20*1.40*风x-1.30*地x+0.50*竖地");
    EXPECT_EQ(f.source, 4);
    EXPECT_FALSE(f.bad_name);
    const float k = 1.20f;
    EXPECT_EQ(f.terms, (std::vector<FormulaTerm>{
                           {k, 1}, {k * 0.50f, 2}, {k * 0.50f, 8}, {0.20f * 1.40f, 3}, {-1.30f, 5}, {0.50f, 7}}));
}

TEST(FormulaText, ReadingNumbers)
{
    const struct {
        const char* text;
        float factor;
    } cases[] = {
        {"HOV:1.5*恒", 1.5f}, {"HOV:+2*恒", 2.0f},  {"HOV:.5*恒", 0.5f},     {"HOV:3.*恒", 3.0f},
        {"HOV:1e1*恒", 10.0f}, {"HOV:2e*恒", 2.0f}, {"HOV:abc*恒", 0.0f},    {"HOV:1.2.3*恒", 1.2f},
        {"HOV:1e99*恒", 0.0f},  {"HOV:恒", 0.0f},
    };
    for (const auto& c : cases) {
        const ParsedFormula f = ParseFormula(c.text);
        ASSERT_EQ(f.terms.size(), 1u) << c.text;
        EXPECT_EQ(f.terms[0].factor, c.factor) << c.text;
        EXPECT_EQ(f.terms[0].lcase, 1) << c.text;
    }
}

TEST(FormulaText, NamesOutsideTheList)
{
    const ParsedFormula f = ParseFormula("HOV标准组合:1.00*恒+1.00*雪");
    EXPECT_TRUE(f.bad_name);
    EXPECT_EQ(f.terms.back().lcase, 0);
    // The additional loads know only 恒 and 活, and no other name is reported.
    EXPECT_FALSE(ParseFormula("附加标准组合:1.00*恒+1.00*雪").bad_name);
    // A formula of no source is not read at all.
    EXPECT_TRUE(ParseFormula("标准组合:1.00*雪").terms.empty());
    // A single term takes the whole rest as its name.
    EXPECT_EQ(ParseFormula("YK标准组合:1.00*吊4").terms, (std::vector<FormulaTerm>{{1.0f, 11}}));
}

}  // namespace
