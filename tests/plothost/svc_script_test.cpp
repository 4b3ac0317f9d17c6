// The stand-in host's interactive operations answered from a script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "plothost/script.h"
#include "host/ph.h"
#include "support/recording_host.h"

namespace {

// Checks how script lines become answers and how the host's interactive operations use them up.
// Lines are pushed into the host's script, and each operation that needs input takes the next one,
// returning its result and a key code through its arguments: 0 for an accepted answer, 1 for Esc,
// 2 for a cursor move. The order of the lines must therefore match the order of the calls, and an
// answer that does not suit the call is lost as well. Once the script is spent, operations return
// at once with a fixed outcome, so no loop waits for input.
TEST(SvcScript, AnswerWordsTable)
{
    struct Case {
        const char* line;
        bool valid;
        AnswerKind kind;
        std::vector<double> numbers;
    };
    // A word is matched without regard to case and needs its exact number of values, except
    // "values", which takes one or more. Rubbish behind a number, as in "1.5x", rejects the whole
    // line.
    const Case cases[] = {
        {"point 100 250", true, AnswerKind::Point, {100, 250}},
        {"  POINT -1.5  2e3 ", true, AnswerKind::Point, {-1.5, 2000}},
        {"point 100", false, {}, {}},
        {"point 1 2 3", false, {}, {}},
        {"point a b", false, {}, {}},
        {"track 5 -6", true, AnswerKind::Track, {5, -6}},
        {"track 5", false, {}, {}},
        {"esc", true, AnswerKind::Esc, {}},
        {"esc 1", false, {}, {}},
        {"key 10", true, AnswerKind::Key, {10}},
        {"menu 2", true, AnswerKind::Menu, {2}},
        {"yes", true, AnswerKind::Yes, {}},
        {"No", true, AnswerKind::No, {}},
        {"real 1.5", true, AnswerKind::Real, {1.5}},
        {"real 1.5x", false, {}, {}},
        {"values 1 2 3", true, AnswerKind::Values, {1, 2, 3}},
        {"values", false, {}, {}},
        {"ok", true, AnswerKind::Ok, {}},
        {"cancel", true, AnswerKind::Cancel, {}},
        {"maybe", false, {}, {}},
        {"", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<Answer> a = parse_answer(c.line);
        ASSERT_EQ(a.has_value(), c.valid);
        // Rejected rows have no answer to compare, and their kind and numbers are mere fillers.
        if (!a) continue;
        EXPECT_EQ(a->kind, c.kind);
        EXPECT_EQ(a->numbers, c.numbers);
    }
}

class SvcScriptHost : public ::testing::Test {
protected:
    void answers(std::initializer_list<const char*> lines)
    {
        for (const char* l : lines) host.script().push(l);
    }
    PlotHost host;
};

// The widths are counted in GBK bytes, two for each Chinese character: 6 + 3 blanks, 4 + 5 and 4 +
// 5. Saved in another encoding, the items would no longer start at multiples of 9.
const char kMenuItems[] = "桩承台   单桩     退出     ";  // three items of 9 characters

TEST_F(SvcScriptHost, AnswersAPickAMenuANumberAndAParameterScreen)
{
    answers({"point 100 250", "menu 2", "real 1.5", "values 7 8"});

    float x = 0, y = 0;
    int32_t key = 2;
    host.GETPOINT2(0, 0, 0, x, y, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 250);

    int32_t choice = 0;
    key = 6;
    host.MENU(3, kMenuItems, 9, choice, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(choice, 2);

    float value = 0;
    // The length 6 covers four bytes of GBK, a blank and a backslash. The log below shows the text
    // without the last two.
    host.ASKREAL("数值 \\", 6, 1, value, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(value, 1.5f);
    EXPECT_EQ(host.ESCPRESSED(), 0);

    // Three labels of 80 bytes lie end to end, the first being 4 bytes of text and 76 blanks. The
    // two filled with F do not appear in the log.
    const std::string labels = std::string("参数") + std::string(76, ' ') + std::string(80, 'F') + std::string(80, 'F');
    float values[3] = {1, 2, 3};
    host.PARAMSCREEN(1, 3, 10, 1, 1, 3, 80, labels.data(), 80, values, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(values[0], 7);
    EXPECT_EQ(values[1], 8);
    EXPECT_EQ(values[2], 3);  // not given: unchanged

    // The pick leaves no event, so the log starts with the menu.
    EXPECT_EQ(host.events(), (std::vector<std::string>{utf8(u8"MENU 桩承台 | 单桩 | 退出"), utf8(u8"ASKREAL 数值"),
                                                       utf8(u8"PARAMSCREEN 参数")}));
}

// A key of 2 on entry asks for a pick that follows the cursor. Each "track" then returns at once
// with key 2, which also keeps the next call following, until "point" ends it with key 0.
TEST_F(SvcScriptHost, ACursorMoveAnswersAPickThatFollowsTheCursor)
{
    answers({"track 10 20", "track 30 40", "point 50 60", "track 1 2"});
    float x = 0, y = 0;
    int32_t key = 2;
    host.GETPOINT2(0, 0, 0, x, y, key);
    EXPECT_EQ(key, 2);
    EXPECT_EQ(x, 10);
    host.GETPOINT2(0, 0, 0, x, y, key);
    EXPECT_EQ(key, 2);
    EXPECT_EQ(y, 40);
    host.GETPOINT2(0, 0, 0, x, y, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(x, 50);
    // A pick that does not follow the cursor takes the move as its point.
    key = 0;
    // With key 0 on entry the same "track 1 2" is accepted as a finished pick at (1, 2).
    host.GETPOINT2(0, 0, 0, x, y, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(host.ESCPRESSED(), 0);
}

// The third pick finds the script empty and returns key 1, which ends the loop with 2 picks and
// the last point kept. The limit of 100 turns a missing Esc into a failure instead of a hang.
TEST_F(SvcScriptHost, APickingLoopEndsWhenTheScriptRunsOut)
{
    answers({"point 1 1", "point 2 2"});
    int picks = 0;
    int32_t key = 2;
    float x = 0, y = 0;
    // The geology input picks while the key is neither "taken" nor Esc.
    while (picks < 100) {
        key = 2;
        PlotHost* h = &host;
        // PH_GETPOINT2 takes no host argument, so the host must be installed before the call.
        ScopedHost installed(h);
        PH_GETPOINT2(0, x, y, x, y, key);
        if (key == 1) break;
        ++picks;
    }
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(host.ESCPRESSED(), 1);
}

// Each call here must return without input. Picks, menus and numbers report key 1 and leave the
// caller's values, the question answers N, and message boxes return 1, the same as for "ok".
TEST_F(SvcScriptHost, ASpentScriptAnswersEscCancelOrNothingChanged)
{
    float x = 5, y = 6;
    int32_t key = 2;
    host.GETPOINT(0, 0, 0, x, y, key);
    EXPECT_EQ(key, 1);
    EXPECT_EQ(x, 5);

    int32_t choice = 3;
    key = 5;
    host.MENU(3, kMenuItems, 9, choice, key);
    EXPECT_EQ(key, 1);
    EXPECT_EQ(choice, 3);

    char answer[80];
    // The question marks show that the whole field of 80 is written: N first, then blanks to the
    // end, with n giving the one meaningful character.
    std::fill(std::begin(answer), std::end(answer), '?');
    int32_t n = 0;
    host.ASKYN("继续? \\", 7, answer, 80, n, key);
    EXPECT_EQ(answer[0], 'N');
    EXPECT_EQ(answer[79], ' ');
    EXPECT_EQ(n, 1);

    float value = 4;
    host.ASKREAL("值 \\", 4, 1, value, key);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(key, 1);
    EXPECT_EQ(host.ESCPRESSED(), 1);

    value = 4;
    host.SCRINPUT(19, 30, 1, value, 266, key);
    EXPECT_EQ(value, 4);
    EXPECT_NE(key, 10);  // a dialog asking again on Enter would never end

    float values[2] = {1, 2};
    host.PARAMSCREEN(1, 2, 10, 1, 1, 2, 80, std::string(160, ' ').data(), 80, values, key);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2);

    int32_t kind = 3;
    host.MSGBOX("注意", 4, kind);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(host.answer_message_box("确定?", true), 1);

    float cx = 8, cy = 9;
    host.CURSORPOS(cx, cy);
    EXPECT_EQ(cx, 8);
    host.WAITKEY();
}

// A wrong answer is consumed, not kept for a later call. "menu 1" fails the first pick, and the
// second pick then gets its point and clears the Esc state.
TEST_F(SvcScriptHost, AnAnswerOfTheWrongKindCountsAsEscAndIsUsedUp)
{
    answers({"menu 1", "point 3 4", "menu 5", "yes", "key 10", "real 2", "cancel", "ok"});

    float x = 0, y = 0;
    int32_t key = 2;
    host.GETPOINT(0, 0, 0, x, y, key);  // takes "menu 1"
    EXPECT_EQ(key, 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(host.ESCPRESSED(), 1);
    host.GETPOINT(0, 0, 0, x, y, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(host.ESCPRESSED(), 0);

    int32_t choice = 0;
    // A choice beyond the number of items counts as Esc and leaves choice alone.
    host.MENU(3, kMenuItems, 9, choice, key);  // item 5 of 3
    EXPECT_EQ(key, 1);
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(host.ESCPRESSED(), 1);

    int32_t kind = 1;
    host.MSGBOX("x", 1, kind);  // takes "yes"
    // For a box, an answer of the wrong kind gives 2, the value "cancel" gives further down.
    EXPECT_EQ(kind, 2);

    float value = 0;
    // A key answer ends the input with that key and leaves the value, so "real 2" remains for the
    // next call.
    host.SCRINPUT(19, 30, 1, value, 266, key);
    EXPECT_EQ(key, 10);
    EXPECT_EQ(value, 0);
    host.SCRINPUT(19, 30, 1, value, 266, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(value, 2);

    EXPECT_EQ(host.answer_message_box("删除?", true), 2);
    EXPECT_EQ(host.answer_message_box("完成", false), 1);  // an OK box takes no answer
    EXPECT_EQ(host.answer_message_box("再次?", true), 1);
    // The script is empty exactly here only if the box with the single button took nothing.
    // Otherwise it would have used up the "ok".
    EXPECT_TRUE(host.script().spent());
}

// Picks, menus and number inputs set or clear the Esc state. Boxes, key waits, questions and
// cursor queries use up answers without changing it. The first "esc" thus survives three other
// answers, and "point 1 1" clears it.
TEST_F(SvcScriptHost, EscPressedTellsOfTheLastPickMenuOrNumber)
{
    answers({"esc", "ok", "key 13", "yes", "point 1 1", "values 1", "esc", "esc", "point 2 2", "menu 1"});
    float value = 0;
    int32_t key = 0;
    host.ASKREAL("v", 1, 1, value, key);
    int32_t kind = 1;
    host.MSGBOX("x", 1, kind);
    host.WAITKEY();
    char answer[4];
    int32_t n = 0;
    host.ASKYN("q", 1, answer, 4, n, key);
    EXPECT_EQ(host.ESCPRESSED(), 1) << "a box, a key and a question leave the number input's Esc";

    float x = 0, y = 0;
    host.GETPOINT(0, 0, 0, x, y, key);
    float values[1] = {0};
    host.PARAMSCREEN(1, 1, 10, 1, 1, 1, 80, std::string(80, ' ').data(), 80, values, key);
    host.CURSORPOS(x, y);  // an Esc, but the cursor position is not a pick
    EXPECT_EQ(host.ESCPRESSED(), 0);

    host.MENU(3, kMenuItems, 9, n, key);
    host.CURSORPOS(x, y);
    EXPECT_EQ(host.ESCPRESSED(), 1);
    // This menu gets "menu 1", because the cursor query before it took "point 2 2" without
    // clearing the Esc of the earlier menu.
    host.MENU(3, kMenuItems, 9, n, key);
    EXPECT_EQ(host.ESCPRESSED(), 0);
}

TEST_F(SvcScriptHost, YesAndNoAnswers)
{
    answers({"yes", "no"});
    char answer[4] = {'?', '?', '?', '?'};
    int32_t n = 0, key = 0;
    host.ASKYN("q", 1, answer, 4, n, key);
    // The reply is padded with blanks to the length passed, without a NUL, so it is compared as
    // exactly 4 characters.
    EXPECT_EQ(std::string(answer, 4), "Y   ");
    EXPECT_EQ(key, 0);
    host.ASKYN("q", 1, answer, 4, n, key);
    EXPECT_EQ(answer[0], 'N');
}

TEST_F(SvcScriptHost, PromptsAndMessagesAreLogged)
{
    host.CLEARPROMPT();
    const std::string prompt = "请点取位置 \\";
    host.PROMPT(prompt.data(), static_cast<int>(prompt.size()));
    std::string field = "读入完毕";
    field.resize(80, ' ');
    host.MSG(field.data(), 80);
    host.SCREENSINIT(0, 0);
    // The 80-byte field is logged without its padding, and the prompt without its closing blank
    // and backslash.
    EXPECT_EQ(host.events(), (std::vector<std::string>{"CLEARPROMPT", utf8(u8"PROMPT 请点取位置"),
                                                       utf8(u8"MSG 读入完毕"), "SCREENSINIT"}));
}

TEST(SvcMessages, EveryMessageReachesTheProgramInUtf8)
{
    // The callback holds a reference to this list, so the list must be declared before the host
    // and outlive it.
    std::vector<std::string> shown;
    PlotHostOptions options;
    options.on_message = [&shown](const std::string& text) { shown.push_back(text); };
    PlotHost host(options);
    std::string field = "读入完毕";
    field.resize(80, ' ');
    host.MSG(field.data(), 80);
    int32_t kind = 0;
    host.MSGBOX("注意", 4, kind);
    host.answer_message_box("命令未执行", false);
    host.PROMPT("请点取", 6);   // a prompt is no message
    EXPECT_EQ(shown, (std::vector<std::string>{utf8(u8"读入完毕"), utf8(u8"注意"), utf8(u8"命令未执行")}));
}

// Key 27 is passed on as it is and does not set the Esc state, while the word "esc" yields key 1
// and sets it.
TEST_F(SvcScriptHost, KeyAnswersReachTheCaller)
{
    answers({"key 27", "esc"});
    float x = 0, y = 0;
    int32_t key = 2;
    host.GETPOINT(0, 0, 0, x, y, key);
    EXPECT_EQ(key, 27);
    EXPECT_EQ(host.ESCPRESSED(), 0);
    float value = 1;
    host.ASKREAL("v", 1, 1, value, key);
    EXPECT_EQ(key, 1);
    EXPECT_EQ(host.ESCPRESSED(), 1);
}

}  // namespace
