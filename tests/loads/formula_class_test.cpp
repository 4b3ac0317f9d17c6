// The classification of formula texts: source, combination kind, seismic
// flag and dead-and-live test, worked out from the keyword tables by hand.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "import_fixture.h"
#include "loads/forcallc_loads.h"
#include "loads/import/formula_class.h"

namespace {

class FormulaClass : public LoadImportTest {
protected:
    static std::array<int32_t, 4> Answers(const std::string& text)
    {
        std::array<char, 256> field;
        field.fill(' ');
        std::memcpy(field.data(), text.data(), text.size());
        std::array<int32_t, 4> a{};
        for (int32_t q = 1; q <= 4; ++q) a[static_cast<std::size_t>(q - 1)] = ITRANSLATECOMFORMULA(field.data(), 256, q);
        return a;
    }
};

struct Case {
    const char* text;
    std::array<int32_t, 4> answers;  // source, kind, seismic, dead and live only
};

TEST_F(FormulaClass, AnswersEachQuestionFromTheKeywords)
{
    const Case cases[] = {
        {"", {0, 0, 0, 0}},
        {"RV基本组合:1.20*恒+1.40*活", {2, 2, 0, 2}},
        {"附加标准组合:1.00*恒+1.00*活", {1, 1, 0, 3}},
        // No program name is needed for the additional loads; their word
        // comes first even beside a program's.
        {"附加HOV标准组合:恒+活", {1, 1, 0, 3}},
        {"DUNRA基本组合:1.20*(恒+0.50*活)+1.30*地x", {6, 2, 1, 0}},
        {"LOBIS RV基本组合:1.20*恒", {8, 2, 0, 0}},
        {"砖混准永久组合:1.00*恒+0.50*活", {3, 3, 0, 0}},
        {"HOV标准组合:1.00*恒+1.00*风x", {4, 1, 0, 0}},
        {"YK基本组合:1.20*恒+1.40*吊1", {5, 2, 0, 0}},
        {"YK标准组合:1.00*恒+0.50*活+1.00*竖地", {5, 1, 1, 0}},
        // Both the standard and the basic test hold: the standard one wins.
        {"HOV标准组合基本组合:恒+活", {4, 1, 0, 3}},
        {"HOV组合:恒+活", {4, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Answers(c.text), c.answers) << c.text;
}

TEST_F(FormulaClass, OnlyQuestionsOneToFourHaveAnswers)
{
    std::array<char, 256> field;
    field.fill(' ');
    const std::string text = "HOV基本组合:1.20*恒+1.40*活";
    std::memcpy(field.data(), text.data(), text.size());
    for (const int32_t q : {0, 5, -1}) EXPECT_EQ(ITRANSLATECOMFORMULA(field.data(), 256, q), 0) << q;
}

TEST_F(FormulaClass, TheSearchEndsAtTheTextsEnd)
{
    // Keywords after the NUL byte, or past the length handed over, are not
    // the formula's.
    std::array<char, 256> field;
    field.fill(' ');
    const char text[] = "HOV基本组合:恒\0DUNRA地x";
    std::memcpy(field.data(), text, sizeof text - 1);
    EXPECT_EQ(ITRANSLATECOMFORMULA(field.data(), 256, kAskSource), 4);
    EXPECT_EQ(ITRANSLATECOMFORMULA(field.data(), 256, kAskSeismic), 0);
    EXPECT_EQ(ITRANSLATECOMFORMULA(field.data(), 3, kAskSource), 4);
    EXPECT_EQ(ITRANSLATECOMFORMULA(field.data(), 2, kAskSource), 0);
}

TEST_F(FormulaClass, ASelectedFormulaIsAskedThroughTheModulesField)
{
    // A long seismic DUNRA formula, then a short HOV one: the field keeps
    // the first one's tail after the second one's NUL, and none of it counts.
    UPDATALOADSDATA(6, 1, 0, 0, 1, 0, 0, 1);
    UPDATALOADSDATA(6, 2, 0, 0, 1, 0, 0, 1);
    UPDATALOADSDATA(6, 5, 0, 0, 1, 0, 0, 1);
    UPDATALOADSDATA(4, 1, 0, 0, 1, 0, 0, 1);
    UPDATALOADSDATA(4, 2, 0, 0, 1, 0, 0, 1);
    Formulas({"DUNRA基本组合:1.20*(恒+0.50*活)+1.30*地x+0.50*竖地", "HOV基本组合:1.20*恒+1.40*活"});
    ASSERT_EQ(NLOAD(), 2);
    EXPECT_EQ(ITYPELOAD(1, kAskSeismic), 1);
    EXPECT_EQ(ITYPELOAD(2, kAskSource), 4);
    EXPECT_EQ(ITYPELOAD(2, kAskSeismic), 0);
    EXPECT_EQ(ITYPELOAD(2, kAskDeadLive), 2);
    // A number outside the selection is an empty text.
    EXPECT_EQ(ITYPELOAD(3, kAskSource), 0);
}

}  // namespace
