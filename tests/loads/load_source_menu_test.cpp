// The load-source menu and the load-case list: the sources offered, the
// choice remembered, the cases made from a source's formulas and their
// labels.  The menu remembers the item chosen last for as long as the module
// is loaded, so a test that needs no mark chooses YK first (item 8, which is
// never marked).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_fixture.h"
#include "loads/forcallc_loads.h"
#include "loads/import/load_source_menu.h"
#include "shared/model_cjspara.h"

namespace {

class LoadSourceMenu : public LoadImportTest {
protected:
    void SetUp() override
    {
        LoadImportTest::SetUp();
        CGENPARA.IHZOPT = 4;
        for (const int32_t source : {4, 5, 6}) {
            UPDATALOADSDATA(source, 1, 0, 0, 10, 0, 0, 1);
            UPDATALOADSDATA(source, 2, 0, 0, 5, 0, 0, 1);
            UPDATALOADSDATA(source, 5, 0, 0, 1, 0, 0, 1);
        }
        Node(1, 0, 0);
    }

    // SELOAD_KF with ISEL; the label handed back, "unwritten" when it is not.
    std::string Run(int32_t isel)
    {
        std::string label(10, '#');
        iret_ = 7;
        SELOAD_KF(0, isel, label.data(), 10, iret_);
        return label == std::string(10, '#') ? "unwritten" : label;
    }

    // Forgets the mark of an earlier choice: YK is chosen (item 8 of the menu
    // with HOV, DUNRA and YK formulas).
    void ChooseYk()
    {
        Formulas({"HOV基本组合:1.20*恒+1.40*活", "DUNRA基本组合:1.20*恒+1.40*活", "YK基本组合:1.20*恒+1.40*活"});
        Script({"menu 4"});
        ASSERT_EQ(Run(0), " YK  LOAD:");
    }

    int32_t iret_ = 7;
};

TEST_F(LoadSourceMenu, DunraFormulasBecomeCasesPassByPass)
{
    // DUNRA's formulas are selected numbers 2 (basic) and 7 (standard, seismic).
    Formulas({"HOV基本组合:1.20*恒+1.40*活", "DUNRA基本组合:1.20*恒+1.40*活", "HOV标准组合:1.00*恒+1.00*活",
              "HOV基本组合:1.35*恒+0.98*活", "HOV标准组合:1.00*恒+0.50*活", "YK标准组合:1.00*恒+1.00*活",
              "DUNRA标准组合:1.00*恒+0.50*活+1.00*地x"});
    ASSERT_EQ(NLOAD(), 7);
    EXPECT_EQ(Run(3), "DUNR LOAD:");
    EXPECT_EQ(CJSPARA.ILOADSRC, 6);
    ASSERT_EQ(CHZCASE.NCASEHZ, 2);
    EXPECT_EQ(CHZCASE.IFML[0], -7);
    EXPECT_EQ(CaseText(1), utf8(u8"611 DUNRA标准:恒+活+地x"));
    EXPECT_EQ(FormulaText(1), utf8(u8"  7 DUNRA标准组合:1.00*恒+0.50*活+1.00*地x"));
    EXPECT_EQ(CHZCASE.IFML[1], 2);
    EXPECT_EQ(CaseText(2), utf8(u8"620 DUNRA基本:恒+活"));
    EXPECT_EQ(FormulaText(2), utf8(u8"  2 DUNRA基本组合:1.20*恒+1.40*活"));
    EXPECT_TRUE(Menus().empty());
}

TEST_F(LoadSourceMenu, AQuasiPermanentFormulaIsTakenFirstWithKindDigitZero)
{
    Formulas({"HOV基本组合:1.20*恒+1.40*活", "HOV准永久组合:1.00*恒+0.50*活"});
    EXPECT_EQ(Run(2), " HOV LOAD:");
    ASSERT_EQ(CHZCASE.NCASEHZ, 2);
    EXPECT_EQ(CaseText(1).substr(0, 4), "400 ");
    EXPECT_EQ(CHZCASE.IFML[0], 2);
    EXPECT_EQ(CaseText(2).substr(0, 4), "420 ");
}

TEST_F(LoadSourceMenu, AtMost297FormulaCasesAreListed)
{
    CHZCASE.IAFSW = 1, CHZCASE.AFWATER = 1;
    Formulas(std::vector<std::string>(300, "HOV基本组合:1.20*恒+1.40*活"));
    Run(2);
    // 297 formula cases and the two anti-flotation cases.
    EXPECT_EQ(CHZCASE.NCASEHZ, 299);
    EXPECT_EQ(CHZCASE.IFML[296], 297);
    EXPECT_EQ(CaseText(298).substr(0, 3), "413");
}

TEST_F(LoadSourceMenu, AFormulaNumberBeyondThreeColumnsIsShownAsAsterisks)
{
    std::vector<std::string> texts(999, "DUNRA基本组合:1.20*恒+1.40*活");
    texts.push_back("HOV基本组合:1.20*恒+1.40*活");
    Formulas(texts);
    ASSERT_EQ(NLOAD(), 1000);
    Run(2);
    ASSERT_EQ(CHZCASE.NCASEHZ, 1);
    EXPECT_EQ(FormulaText(1).substr(0, 4), "*** ");
    EXPECT_EQ(CHZCASE.IFML[0], 1000);
}

TEST_F(LoadSourceMenu, TheMenuOffersTheSourcesWithFormulasAndMarksTheLastChoice)
{
    ChooseYk();
    EXPECT_EQ(Menus().back(), utf8(u8"回前菜单 | HOV 荷载 | DUNR荷载 | YK  荷载"));
    // Item 3, DUNRA; it is marked the next time.
    Script({"menu 3"});
    EXPECT_EQ(Run(6), "DUNR LOAD:");
    EXPECT_EQ(CJSPARA.ILOADSRC, 6);
    Script({"menu 2"});
    EXPECT_EQ(Run(0), " HOV LOAD:");
    EXPECT_EQ(Menus().back(), utf8(u8"回前菜单 | HOV 荷载 | DUNR荷载< | YK  荷载"));
    EXPECT_EQ(recorder_->of("PROMPT").back().text(0), utf8(u8"请选择菜单项 \\"));
}

TEST_F(LoadSourceMenu, TheMasonrySourceSharesTheRvLabel)
{
    UPDATALOADSDATA(3, 1, 0, 0, 10, 0, 0, 1);
    UPDATALOADSDATA(3, 2, 0, 0, 5, 0, 0, 1);
    Formulas({"砖混基本组合:1.20*恒+1.40*活"});
    EXPECT_EQ(Run(5), " RV  LOAD:");
    EXPECT_EQ(CJSPARA.ILOADSRC, 3);
    EXPECT_EQ(CHZCASE.NCASEHZ, 1);
}

TEST_F(LoadSourceMenu, ARepeatedChoiceReturnsAtOnceWhenAsked)
{
    ChooseYk();
    Script({"menu 2"});
    Run(0);
    CGENPARA.IHZOPT = 0;
    CHZCASE.NCASEHZ = 55;
    Script({"menu 2"});
    EXPECT_EQ(Run(0), "unwritten");
    EXPECT_EQ(CHZCASE.NCASEHZ, 55);
    CGENPARA.IHZOPT = 4;
    Script({"menu 2"});
    EXPECT_EQ(Run(0), " HOV LOAD:");
    EXPECT_EQ(CHZCASE.NCASEHZ, 1);
}

TEST_F(LoadSourceMenu, LeavingWithoutAChoiceAsksFirst)
{
    ChooseYk();
    // Esc, "no": the menu again; then "back", "yes": left without a choice.
    Script({"esc", "no", "menu 1", "yes"});
    EXPECT_EQ(Run(0), "unwritten");
    EXPECT_EQ(iret_, 0);
    EXPECT_EQ(Menus().size(), 3u);
    EXPECT_EQ(recorder_->of("ASKYN").back().text(0), utf8(u8"***没有选取荷载，是否退出! Y/N[Esc]*** \\"));
}

TEST_F(LoadSourceMenu, EscOnTheQuestionLeavesToo)
{
    // With the script spent every answer is an Esc: the menu is left, never
    // shown again and again.
    ChooseYk();
    EXPECT_EQ(Run(0), "unwritten");
    EXPECT_EQ(iret_, 0);
}

TEST_F(LoadSourceMenu, BackAfterAChoiceKeepsTheList)
{
    ChooseYk();
    Script({"menu 2"});
    Run(0);
    CHZCASE.NCASEHZ = 55;
    Script({"menu 1"});
    EXPECT_EQ(Run(0), "unwritten");
    EXPECT_EQ(iret_, 7);
    EXPECT_EQ(CHZCASE.NCASEHZ, 55);
    EXPECT_TRUE(recorder_->of("ASKYN").empty());
}

TEST_F(LoadSourceMenu, WithoutFormulasTheMenuOffersOnlyBack)
{
    ChooseYk();
    Formulas({});
    Script({"menu 1", "yes"});
    Run(0);
    EXPECT_EQ(Menus().back(), utf8(u8"回前菜单"));
}

TEST_F(LoadSourceMenu, TheSlabModeTakesTheDirectLoadsWithoutTheMenu)
{
    CGENPARA.ISLAB = 1;
    CGENPARA.IHZOPT = 3;
    Formulas({"HOV基本组合:1.20*恒+1.40*活"});
    EXPECT_EQ(Run(2), "     LOAD:");
    EXPECT_EQ(CJSPARA.ILOADSRC, 1);
    EXPECT_TRUE(Menus().empty());
    // No additional formula: the four built-in cases.
    ASSERT_EQ(CHZCASE.NCASEHZ, 4);
    EXPECT_EQ(CaseText(1), utf8(u8"110 附加标准:恒+活"));
    EXPECT_EQ(FormulaText(1), utf8(u8"  2 附加永久组合:1.00*恒+0.50*活"));
    EXPECT_EQ(CaseText(4), utf8(u8"120 附加基本:恒+活"));
    EXPECT_EQ(FormulaText(4), utf8(u8"  4 附加基本组合:1.35*恒+0.70*1.40*活"));
    EXPECT_EQ(CHZCASE.IFML[3], 0);
}

TEST_F(LoadSourceMenu, WithoutFormulaCasesTheCivilDefenceLabelComesFirst)
{
    put_file("RFHZZF.KF", std::string(8, '\0'));  // no pairs
    CHZCASE.IAFSW = 1, CHZCASE.AFWATER = 1;
    Formulas({"HOV基本组合:1.20*恒+1.40*活"});
    Run(3);  // DUNRA has no formula here
    ASSERT_EQ(CHZCASE.NCASEHZ, 3);
    EXPECT_EQ(CaseText(1), utf8(u8" 32 人防荷载(1.2恒+人防)"));
    EXPECT_EQ(CaseText(2), utf8(u8" 13 标准抗浮(1.0恒-水)"));
    EXPECT_EQ(CaseText(3), utf8(u8" 23 基本抗浮(1.0恒-1.4水)"));
}

}  // namespace
