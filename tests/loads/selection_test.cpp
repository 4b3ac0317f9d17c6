// Formula selection, selected texts and design loads of nodes and grid lines.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "load_fixture.h"
#include "loads/default_formulas.h"
#include "loads/line_loads.h"
#include "loads/node_loads.h"
#include "system/system.h"

namespace {

using Vec5 = std::array<float, 5>;
using Vec3 = std::array<float, 3>;

// Fixture with the default formulas in the global store and a recorder for message boxes. A test
// puts loads in place, calls CHOICECOMFORMULA to choose the formulas whose loads are present, and
// then reads results by selection number, counted from 1. Loads or formulas changed later do not
// renew the choice by themselves.
class Selection : public LoadStoreTest {
protected:
    void SetUp() override
    {
        LoadStoreTest::SetUp();
        // Messages are collected and answered at once, so no box waits for a user during the run.
        sys::set_message_box_handler([this](const std::string& text, bool) {
            messages.push_back(text);
            return sys::kAnswerOk;
        });
        UseFormulas(DefaultFormulas(CComCoef{}));
    }
    void TearDown() override
    {
        // The live factor, the formulas and the selection are global, and Empty() does not reset
        // them all, so they are put back here for the tests that follow. The choice comes after
        // the formulas are cleared so that none can be selected.
        SetLiveFactor(1.0f);
        theNodeLoads.ClearFormulas();
        CHOICECOMFORMULA();
        // The handler holds a pointer to this fixture and must be replaced before the object is
        // destroyed.
        sys::set_message_box_handler({});
        LoadStoreTest::TearDown();
    }

    static void UseFormulas(std::vector<CComFormula> list) { theNodeLoads.SetFormulas(std::move(list)); }
    static void UseTexts(const std::vector<std::string>& texts)
    {
        std::vector<CComFormula> list;
        for (const std::string& t : texts) list.push_back({t, 0, 0});
        UseFormulas(list);
    }

    // A node load of value 1 = v under CODE.
    static void Node(int32_t node, int32_t code, float v = 1.0f)
    {
        UPDATALOADSDATA(code / 100, code % 100, 0, 0, v, 0, 0, node);
    }
    static void Line(int32_t line, int32_t code, Vec3 v) { ADDLINELOADSDATA(code / 100, code % 100, v[0], v[1], v[2], line); }

    static std::string SelectedText(int32_t i)
    {
        char text[300];
        GETSELECTEDCOMFORMULA(i, text, sizeof text);
        return text;
    }
    static std::vector<std::string> SelectedTexts()
    {
        std::vector<std::string> texts;
        for (int32_t i = 1; i <= NLOAD(); ++i) texts.push_back(SelectedText(i));
        return texts;
    }
    static Vec5 Design(int32_t node, int32_t i)
    {
        Vec5 v;
        // Starting from -1 shows that the routine writes all five zeros itself when there is no
        // design load.
        v.fill(-1.0f);
        GETDESIGNLOADDATA(node, i, v.data());
        return v;
    }
    static void SetLiveFactor(float f)
    {
        // The whole record is read first and only element 13, the live factor, is changed, so the
        // other coefficients go back as they were.
        float record[CComCoef::kWords];
        GETCOMCOEF(record);
        record[13] = f;
        SETCOMCOEF(record);
    }

    std::vector<std::string> messages;
};

TEST_F(Selection, SelectionCountsForSetsOfCodes)
{
    const struct {
        std::vector<int32_t> node_codes, line_codes;
        int32_t selected;
    } cases[] = {
        {{401, 402}, {}, 4},
        {{401, 402, 403}, {}, 28},                       // adds C's first four, D1 and D2 in both passes
        {{401, 404}, {}, 0},                             // the wind flag looks at case 3 only
        {{401, 402, 404}, {}, 4},
        {{401, 402, 405}, {}, 4 + 2 * 4},                // G, with 竖地 counted as 地
        {{401}, {402}, 4},                               // line loads count among the codes present
        {{501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511}, {}, 128},
        {{401, 402, 403, 405, 408}, {}, 228},            // every HOV formula
        {{401, 402, 403, 405, 408, 601, 602}, {}, 232},
        {{101, 102}, {}, 4},
        {{201, 202}, {}, 4},
        {{301}, {}, 0},
    };
    for (const auto& c : cases) {
        // The loads are emptied but the formulas stay, so each choice must replace the last one
        // completely: the row expecting 0 comes right after one with 28.
        DELNODELOADDATA(0);
        DELLINELOADDATA(0);
        for (const int32_t code : c.node_codes) Node(1, code);
        for (const int32_t code : c.line_codes) Line(1, code, {1, 0, 0});
        CHOICECOMFORMULA();
        int32_t count = -1;
        GETSELECTEDCOMFORMULATOTALNUM(count);
        EXPECT_EQ(count, c.selected) << c.node_codes.size() << " codes from " << c.node_codes[0];
        EXPECT_EQ(NLOAD(), c.selected);
    }
}

TEST_F(Selection, DeadAndLiveLoadsSelectTheFourStarredFormulas)
{
    // Dead and live load sit on different nodes, since the choice looks at the codes present in
    // the whole store and not at one node.
    Node(1, 402);
    Node(2, 401);
    CHOICECOMFORMULA();
    EXPECT_EQ(SelectedTexts(), (std::vector<std::string>{
                                   "HOV标准组合:1.00*恒+1.00*活",
                                   "HOV准永久组合:1.00*恒+0.50*活",
                                   "HOV基本组合:1.20*恒+1.40*活",
                                   "HOV基本组合:1.35*恒+0.70*1.40*活",
                               }));
    // This is the zero-based index in the full formula list. A number outside the selection also
    // gives 0, so the result alone does not tell it from the first formula.
    EXPECT_EQ(IGETFORMULANUMINFACT(1), 12);
    EXPECT_EQ(IGETFORMULANUMINFACT(2), 12 + 113);
    EXPECT_EQ(IGETFORMULANUMINFACT(5), 0);
    int32_t count = -1;
    std::array<int32_t, 8> list{};
    GETEFLOADLIST(count, list.data());
    // The entries are selection numbers counted from 1, not indices in the full list. The places
    // behind the count are zero.
    EXPECT_EQ(count, 4);
    EXPECT_EQ(list, (std::array<int32_t, 8>{1, 2, 3, 4, 0, 0, 0, 0}));
    // The groups are the distinct codes in ascending order, counted from 1; 401 comes first
    // although it was stored second.
    EXPECT_EQ(IGETTYPENODELOADGROPNUM(), 2);
    EXPECT_EQ(IGETTYPENODELOADGROP(1), 401);
    EXPECT_EQ(IGETTYPENODELOADGROP(2), 402);
}

TEST_F(Selection, CodesPresentAscendingWithoutRepeats)
{
    // 402 stands on two nodes, 401 on a node and a grid line, and 101 on a grid line only, so five
    // loads give three codes.
    Node(3, 402);
    Node(1, 401);
    Node(2, 402);
    Line(1, 401, {1, 0, 0});
    Line(2, 101, {1, 0, 0});
    CHOICECOMFORMULA();
    EXPECT_EQ(theNodeLoads.CodesPresent(), (std::vector<int32_t>{101, 401, 402}));
}

TEST_F(Selection, AdditionalFormulasAreStarredWhenTheyStandAlone)
{
    Node(1, 101);
    Node(1, 102);
    CHOICECOMFORMULA();
    ASSERT_EQ(NLOAD(), 4);
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(theNodeLoads.Selected(i)->star, 1);
    // With an RV load present they are selected and keep the star they had.
    UseFormulas(DefaultFormulas(CComCoef{}));
    // 201 alone selects no RV formula, which is why the count stays at 4, but its presence is
    // enough to withhold the star.
    Node(1, 201);
    CHOICECOMFORMULA();
    ASSERT_EQ(NLOAD(), 4);
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(theNodeLoads.Selected(i)->star, 0);
    // A line load of another source does not count against the star.
    UseFormulas(DefaultFormulas(CComCoef{}));
    // This removes the RV load again, leaving source 1 as the only one among the node loads.
    DELLOADDATABYNODENUMANDTYPE(2, 1, 1);
    Line(1, 401, {1, 0, 0});
    CHOICECOMFORMULA();
    EXPECT_EQ(theNodeLoads.Selected(1)->star, 1);
}

TEST_F(Selection, DeletingNodeLoadsClearsTheSelectedFlags)
{
    Node(1, 101);
    Node(1, 102);
    Node(1, 401);
    UseTexts({"附加标准组合:1.00*恒+1.00*活", "附加基本组合:1.20*恒+1.40*活"});
    CHOICECOMFORMULA();
    ASSERT_EQ(NLOAD(), 2);
    // The selected flag of a formula and the list of selected formulas are separate state.
    // Deletion touches the flags and leaves the list, so the two can disagree until
    // CHOICECOMFORMULA runs again.
    DELNODELOADDATA(1);
    EXPECT_EQ(theNodeLoads.Formulas()[0].selected, 1);
    EXPECT_EQ(theNodeLoads.Formulas()[1].selected, 0);
    EXPECT_EQ(NLOAD(), 2);  // the selected list stays
    EXPECT_EQ(NUMBEROFTYPENODELOAD(), 2);
    DELNODELOADDATA(0);
    EXPECT_EQ(theNodeLoads.Formulas()[0].selected, 0);
    int32_t count = -1;
    int32_t list[2] = {};
    GETEFLOADLIST(count, list);
    EXPECT_EQ(count, 0);
}

TEST_F(Selection, TheSelectedListHoldsAThousand)
{
    // All 1005 formulas meet their condition and get the flag, but only the first 1000 receive a
    // selection number. The flag of index 1004 therefore does not mean that the formula can be
    // reached by number.
    UseTexts(std::vector<std::string>(1005, "HOV标准组合:1.00*恒+1.00*活"));
    Node(1, 401);
    Node(1, 402);
    CHOICECOMFORMULA();
    EXPECT_EQ(NLOAD(), 1000);
    EXPECT_EQ(IGETFORMULANUMINFACT(1000), 999);
    EXPECT_EQ(theNodeLoads.Formulas()[1004].selected, 1);
}

TEST_F(Selection, TextsIntoTheCallersField)
{
    UseTexts({"HOV基本组合:1.20*(恒+0.50*活)+1.30*地x+0.50*竖地"});
    Node(1, 401);
    Node(1, 402);
    // Case 5 serves both the 地x and the 竖地 term when formulas are chosen, so no load of case 7 is
    // needed.
    Node(1, 405);
    CHOICECOMFORMULA();
    ASSERT_EQ(NLOAD(), 1);
    char brief[100];
    GETBRIEFCOMFORMULA(1, brief, sizeof brief);
    EXPECT_STREQ(brief, "HOV基本:(恒+活)+地x+竖地");
    // A 40-byte text into a field of 20: 19 bytes and a NUL.
    UseTexts({"HOV标准组合:1.00*恒+1.00*活+0.50*活+5*活"});
    CHOICECOMFORMULA();
    // The size holds only with two bytes to a Chinese character: 12 for the heading, then 7 + 8 +
    // 8 + 5 for the terms. The cut at 19 bytes falls right after 恒 and splits no character.
    ASSERT_EQ(theNodeLoads.Formulas()[0].text.size(), 40u);
    char field[24];
    std::memset(field, '#', sizeof field);
    GETSELECTEDCOMFORMULA(1, field, 20);
    EXPECT_EQ(std::string(field, 20), theNodeLoads.Formulas()[0].text.substr(0, 19) + '\0');
    // The array is longer than the size passed, so a byte written past the field would show here.
    EXPECT_EQ(field[20], '#');
    GETSELECTEDCOMFORMULA(2, field, 20);
    EXPECT_EQ(field[0], '\0');
}

TEST_F(Selection, DesignNodeLoads)
{
    UseTexts({
        "HOV基本组合:1.20*恒+1.40*活",
        "HOV基本组合:1.35*恒+0.70*1.40*活",
        "HOV标准组合:1.00*(恒+0.50*活)-1.00*地x+0.38*竖地",
        "附加基本组合:1.20*恒+1.40*活",
        "HOV标准组合:1.00*吊1+1.00*恒+1.00*活",  // not selected: no crane load
    });
    // Node 5 gets HOV dead 10 and live 4, additional dead 1, 地x 2 and 竖地 5. HOV formulas take the
    // additional loads in, so the first gives 1.20 * 11 + 1.40 * 4 = 18.8 and the second 1.35 * 11
    // + 0.98 * 4 = 18.77.
    UPDATALOADSDATA(4, 1, 0, 0, 10, 0, 0, 5);
    UPDATALOADSDATA(4, 2, 0, 0, 4, 0, 0, 5);
    UPDATALOADSDATA(1, 1, 0, 0, 1, 0, 0, 5);
    UPDATALOADSDATA(4, 5, 0, 0, 2, 0, 0, 5);
    UPDATALOADSDATA(4, 7, 0, 0, 5, 0, 0, 5);
    UPDATALOADSDATA(4, 1, 2, 3, 7, 8, 9, 6);
    UPDATALOADSDATA(4, 2, 0, 0, 1, 0, 0, 6);
    // Sorting must come before evaluation, because in an unsorted list a node's loads may be
    // scattered and are then only partly found.
    SORTLOADDATA();
    CHOICECOMFORMULA();
    ASSERT_EQ(NLOAD(), 4);
    EXPECT_FLOAT_EQ(Design(5, 1)[0], 18.8f);
    EXPECT_FLOAT_EQ(Design(5, 2)[0], 18.77f);
    EXPECT_FLOAT_EQ(Design(5, 3)[0], 1.00f * 11 + 0.50f * 4 - 2 + 0.38f * 5);
    EXPECT_FLOAT_EQ(Design(5, 4)[0], 1.2f);  // the additional dead load alone
    // CalcDesignLoad takes the zero-based index in the full list, so it reaches the fifth formula
    // though it is not selected: 11 + 4 = 15.
    EXPECT_FLOAT_EQ(theNodeLoads.CalcDesignLoad(4, 5).v[0], 15.0f);  // zeros for 吊1
    // Every value takes part, in the vector's order.
    EXPECT_EQ(Design(6, 1), (Vec5{1.20f * 7 + 1.40f * 1, 1.20f * 2, 1.20f * 3, 1.20f * 8, 1.20f * 9}));
    // The live factor scales every live load when the formula is evaluated.
    SetLiveFactor(2.0f);
    // This load of node 5 is appended behind those of node 6, so the list needs sorting again. The
    // choice made earlier still holds.
    UPDATALOADSDATA(1, 2, 0, 0, 3, 0, 0, 5);
    SORTLOADDATA();
    // The factor reaches HOV's live load and the additional one alike: 13.2 + 1.4 * (8 + 6) =
    // 32.8. The additional formula sees only its own source: 1.2 + 1.4 * 6 = 9.6.
    EXPECT_FLOAT_EQ(Design(5, 1)[0], 1.2f * 11 + 1.4f * (2 * 4 + 2 * 3));
    EXPECT_FLOAT_EQ(Design(5, 4)[0], 1.2f * 1 + 1.4f * 2 * 3);
}

TEST_F(Selection, DesignLoadsOutsideTheSelectionAreZeros)
{
    UseTexts({"HOV基本组合:1.20*恒+1.40*活"});
    Node(3, 401, 10);
    Node(3, 402, 1);
    Node(5, 401, 10);
    SORTLOADDATA();
    CHOICECOMFORMULA();
    EXPECT_EQ(Design(2, 1), (Vec5{}));  // below the first load's node
    EXPECT_EQ(Design(4, 1), (Vec5{}));  // no loads
    // One formula is selected, so 1 is the only valid number; 0 and 2 fall on either side of it.
    EXPECT_EQ(Design(3, 0), (Vec5{}));
    EXPECT_EQ(Design(3, 2), (Vec5{}));
    // Node 5 has no live load, and that term counts as zero: 1.20 * 10 = 12.
    EXPECT_FLOAT_EQ(Design(5, 1)[0], 12.0f);
    Vec5 dhz{};
    for (const int32_t i : {0, -3}) {
        dhz.fill(-1.0f);
        GETDHZ(3, i, dhz.data());
        EXPECT_EQ(dhz, (Vec5{}));
    }
    GETDHZ(3, 1, dhz.data());
    EXPECT_EQ(dhz, Design(3, 1));
    // The list read anew: the old selection names no formula any more.
    theNodeLoads.ClearFormulas();
    // The selection still refers to places in a list that is now empty, so each reader has to
    // check them against the current list.
    EXPECT_EQ(Design(3, 1), (Vec5{}));
    EXPECT_EQ(SelectedText(1), "");
    EXPECT_EQ(IGETFORMULANUMINFACT(1), 0);
}

TEST_F(Selection, NothingSelectedBeforeTheFirstChoice)
{
    // A local object is used because the global store may carry the choice of an earlier test.
    const CNodeLoadData fresh;
    EXPECT_EQ(fresh.SelectedCount(), 0);
    EXPECT_EQ(fresh.DesignLoad(1, 1), CLoadVec5{});
}

TEST_F(Selection, DesignLineLoadsHaveNoThirdValue)
{
    UseTexts({"HOV基本组合:1.20*恒+1.40*活", "附加标准组合:1.00*恒+1.00*活"});
    Line(2, 401, {10, 1, 7});
    Line(2, 402, {4, 2, 7});
    Line(2, 101, {1, 1, 7});
    Line(3, 401, {1, 1, 1});
    SORTLINELOADDATA();
    Node(1, 101);
    CHOICECOMFORMULA();
    ASSERT_EQ(NLOAD(), 2);
    Vec3 v{-1, -1, -1};
    GETDESIGNLINELOADDATA(2, 1, v.data());
    EXPECT_FLOAT_EQ(v[0], 1.2f * 11 + 1.4f * 4);
    EXPECT_FLOAT_EQ(v[1], 1.2f * 2 + 1.4f * 2);
    EXPECT_EQ(v[2], 0.0f);
    GETXHZ(2, 2, v.data());
    // The additional formula takes the load of code 101 alone and leaves out HOV's 10 and 4.
    EXPECT_EQ(v, (Vec3{1, 1, 0}));
    GETXHZ(2, 0, v.data());
    EXPECT_EQ(v, (Vec3{}));
    GETDESIGNLINELOADDATA(1, 1, v.data());  // below the first grid line
    EXPECT_EQ(v, (Vec3{}));
}

TEST_F(Selection, ABadLoadNameIsReportedOncePerFormula)
{
    UseTexts({"HOV标准组合:1.00*恒+1.00*活+1.00*雪", "HOV基本组合:1.20*恒+1.40*活+1.40*冰", "附加标准组合:1.00*恒+1.00*雪活"});
    for (int32_t node = 1; node <= 3; ++node) {
        Node(node, 401, 1);
        Node(node, 402, 1);
        Node(node, 101, 1);
    }
    SORTLOADDATA();
    CHOICECOMFORMULA();
    ASSERT_EQ(NLOAD(), 3);
    // Nine evaluations must give just two messages, so a report is not repeated for each node. At
    // node 2 the first formula still adds up its good terms: dead 1 + 1 and live 1 make 3.
    for (int32_t node = 1; node <= 3; ++node)
        for (int32_t i = 1; i <= 3; ++i) Design(node, i);
    EXPECT_EQ(messages, (std::vector<std::string>(2, "公式中荷载名称不规范!请修正!")));
    EXPECT_FLOAT_EQ(Design(2, 1)[0], 3.0f);  // the bad term adds nothing
}

TEST_F(Selection, UnsortedListsAreScannedInListOrder)
{
    UseTexts({"HOV基本组合:1.00*恒+1.00*活"});
    Node(5, 401, 10);
    Node(7, 401, 1);
    Node(5, 402, 4);
    Node(5, 101, 100);
    CHOICECOMFORMULA();
    // The scan for additional loads stops at node 7; the run of HOV loads of
    // node 5 is its first one.
    EXPECT_FLOAT_EQ(Design(5, 1)[0], 10.0f);
    // Now the loads of node 5 are neighbours, and all of them count: 100 + 10 + 4 = 114.
    SORTLOADDATA();
    EXPECT_FLOAT_EQ(Design(5, 1)[0], 114.0f);
}

}  // namespace
