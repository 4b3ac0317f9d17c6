// Text-mode panels: their layout on the host's character screen, answers
// from the stand-in host's script, and the end of the asking loop once the
// script is spent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/text_panels.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "plothost/script.h"
#include "support/recording_host.h"

namespace {

// A caller's text of 80: N prompt characters (digits cycling), then blanks.
std::string prompt_text(int n)
{
    std::string t;
    for (int k = 0; k < n; ++k) t += static_cast<char>('a' + k % 26);
    t.resize(80, ' ');
    return t;
}

class Panels : public ::testing::Test {
protected:
    void answers(std::initializer_list<const char*> lines)
    {
        for (const char* line : lines) plot.script().push(line);
    }

    // The characters of the prompt line as the host shows them.
    static std::string shown(const LoggedCall& scrtext) { return scrtext.text(1).substr(0, scrtext.i(0)); }

    // The host calls of one pass through a dialog, in order. SCRSAVE and PANELMODE come in pairs
    // around the drawing and the input, and a prompt on two lines adds a second SCRTEXT.
    std::vector<std::string> one_showing(bool split) const
    {
        std::vector<std::string> v{"SCRSAVE", "PANELMODE", "SCRPANEL"};
        if (split) v.push_back("SCRTEXT");
        for (const char* op : {"SCRTEXT", "SCRBOX", "SCRINPUT", "PANELMODE", "SCRSAVE"}) v.push_back(op);
        return v;
    }

    // The order matters: the recorder takes the address of plot and the scope takes the address of
    // the recorder. Members are destroyed in reverse, so the installed host is released before the
    // objects behind it.
    PlotHost plot;
    RecordingHost host{&plot};
    ScopedHost installed{&host};
};

TEST_F(Panels, IntegerWithDefaultLayout)
{
    answers({"real 7.5"});
    const std::string text = prompt_text(20);
    int32_t result = -1;
    // The prompt starts at column 10. Its 20 characters and the 6 of " < 5>:" make 26, so the
    // input field begins at 10 + 26 = 36, is 4 columns wide (36..39), and the panel ends at 40.
    DIALOG1(20, text.data(), 80, 1, 5, result);
    EXPECT_EQ(result, 8);  // rounded, halves away from zero
    ASSERT_EQ(host.names(), one_showing(false));

    const auto& c = host.calls;
    EXPECT_EQ(c[0].args, (std::vector<LoggedArg>{34LL, 42LL, 7LL, 40LL, 0LL}));  // save
    EXPECT_EQ(c[1].i(0), 0);
    // The panel lies one row and one column inside the saved area at the top left and shares its
    // bottom and right edges.
    EXPECT_EQ(c[2].args, (std::vector<LoggedArg>{35LL, 42LL, 8LL, 40LL, 1LL, 1LL}));
    EXPECT_EQ(c[3].i(0), 26);
    EXPECT_EQ(shown(c[3]), text.substr(0, 20) + " < 5>:");
    EXPECT_EQ(c[3].i(3), 19);
    EXPECT_EQ(c[3].i(4), 10);
    EXPECT_EQ(c[3].i(5), 271);
    EXPECT_EQ(c[4].args, (std::vector<LoggedArg>{19LL, 19LL, 36LL, 39LL, 1LL}));  // field 36..39
    EXPECT_EQ(c[5].i(0), 19);
    EXPECT_EQ(c[5].i(1), 36);
    EXPECT_EQ(c[5].i(2), 1);
    EXPECT_EQ(c[5].i(4), 266);
    EXPECT_EQ(c[6].i(0), 1);
    EXPECT_EQ(c[7].args, (std::vector<LoggedArg>{34LL, 42LL, 7LL, 40LL, 1LL}));  // restore
    // The caller's text is left as it was.
    EXPECT_EQ(text, prompt_text(20));
}

// A user who types a number and ends the input with Enter (key code 10).
class TypedThenEnter : public PlotHost {
public:
    void SCRINPUT(const int32_t&, const int32_t&, const int32_t&, float& value, const int32_t&,
                  int32_t& key) override
    {
        // A value is handed back together with the Enter key, so the test can tell whether the key
        // or the value decides: taken as typed, 7.6 would round to 8.
        value = 7.6f;
        key = 10;
    }
};

TEST(PanelsEnter, EnterGivesTheDefaultWhateverWasTyped)
{
    TypedThenEnter user;
    RecordingHost host{&user};
    ScopedHost installed{&host};
    const std::string text = prompt_text(20);
    int32_t result = -1;
    DIALOG1(20, text.data(), 80, 1, 5, result);
    EXPECT_EQ(result, 5);
    float real = -1.0f;
    DIALOG2(20, text.data(), 80, 1, 0.5f, real);
    EXPECT_EQ(real, 0.5f);
    EXPECT_EQ(host.of("SCRINPUT").size(), 2u);
}

TEST_F(Panels, WithoutDefaultEnterAsksAgain)
{
    // Without a default, Enter has nothing to stand for, so each "key 10" costs one more showing:
    // two refused Enters and the number make three inputs.
    answers({"key 10", "key 10", "real -2.5"});
    const std::string text = prompt_text(12);
    int32_t result = 0;
    DIALOG1(12, text.data(), 80, 0, 0, result);
    EXPECT_EQ(result, -3);
    const auto inputs = host.of("SCRINPUT");
    ASSERT_EQ(inputs.size(), 3u);
    // Every showing has the same sizes: no default marker, the colon after the prompt.
    for (const LoggedCall& t : host.of("SCRTEXT")) EXPECT_EQ(shown(t), text.substr(0, 12) + ":");
    // Column 10 plus 12 prompt characters plus the colon gives 23, the same on each repeat, so the
    // prompt does not grow from one showing to the next.
    for (const LoggedCall& in : inputs) EXPECT_EQ(in.i(1), 23);
}

TEST_F(Panels, SpentScriptEndsTheAskingLoop)
{
    // Enter once, then nothing left: the stand-in answers Esc and the
    // dialog returns instead of asking forever.
    answers({"key 10"});
    const std::string text = prompt_text(12);
    int32_t result = 99;
    // Two inputs are counted here, the scripted Enter and then the Esc of the spent script. The
    // result starts at 99 to show that the dialog overwrites it with 0.
    DIALOG1(12, text.data(), 80, 0, 0, result);
    EXPECT_EQ(host.of("SCRINPUT").size(), 2u);
    EXPECT_EQ(result, 0);  // nothing was typed
    float real = 99.0f;
    // The script is already spent, so the first input gets Esc and the total rises by just one, to
    // three.
    DIALOG2(12, text.data(), 80, 0, 0.0f, real);
    EXPECT_EQ(host.of("SCRINPUT").size(), 3u);
    EXPECT_EQ(real, 0.0f);
    EXPECT_TRUE(plot.script().spent());
}

struct SplitCase {
    int n, flag;
    bool split;
    int width, field_col;
    int first_chars, prompt_chars;  // first_chars 0 when not split
};

class PromptSplit : public Panels, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(PromptSplit, LongPromptsGoOverTwoLines)
{
    const SplitCase& c = GetParam();
    answers({"real 1"});
    const std::string text = prompt_text(c.n);
    int32_t result = 0;
    DIALOG1(c.n, text.data(), 80, c.flag, 3, result);
    ASSERT_EQ(host.names(), one_showing(c.split));
    // A split prompt needs one more text line, so the saved area starts at 30 instead of 34, while
    // the bottom edge stays at 42.
    const int top = c.split ? 30 : 34;
    const auto& calls = host.calls;
    EXPECT_EQ(calls.front().args, (std::vector<LoggedArg>{top, 42LL, 7LL, c.width, 0LL}));
    EXPECT_EQ(calls.back().args, (std::vector<LoggedArg>{top, 42LL, 7LL, c.width, 1LL}));  // restore
    EXPECT_EQ(calls[2].i(0), top + 1);
    EXPECT_EQ(calls[2].i(3), c.width);
    const auto texts = host.of("SCRTEXT");
    const LoggedCall& prompt = texts.back();
    // The last SCRTEXT is the line that carries the input field. It stays on row 19 in both
    // layouts; the first part of a split prompt goes above it on row 17.
    EXPECT_EQ(prompt.i(0), c.prompt_chars);
    EXPECT_EQ(prompt.i(3), 19);
    if (c.split) {
        EXPECT_EQ(texts[0].i(0), c.first_chars);
        EXPECT_EQ(shown(texts[0]), text.substr(0, 56));
        EXPECT_EQ(texts[0].i(3), 17);
        EXPECT_EQ(texts[0].i(4), 10);
        EXPECT_EQ(texts[0].i(5), 271);
        // The first line takes 56 characters. The rest, with the default marker and the colon,
        // goes on the second line, so the marker stays next to the field.
        const std::string rest = text.substr(56, c.n - 56);
        EXPECT_EQ(shown(prompt), rest + (c.flag ? " < 3>:" : ":"));
    }
    const LoggedCall box = host.of("SCRBOX").at(0);
    EXPECT_EQ(box.i(2), c.field_col);
    EXPECT_EQ(box.i(3), c.width - 1);
    EXPECT_EQ(host.of("SCRINPUT").at(0).i(1), c.field_col);
}

// The limit is 66 characters with the suffix, which is 1 character without a default and 6 with
// one. So 65 + 1 and 60 + 6 stay on one line, with the field at 10 + 66 = 76, while 66 + 1 and 61
// + 6 are split. For 80 with a default the second line holds 24 + 6 = 30 characters and the field
// starts at column 40.
INSTANTIATE_TEST_SUITE_P(Lengths, PromptSplit,
                         ::testing::Values(SplitCase{65, 0, false, 80, 76, 0, 66},
                                           SplitCase{66, 0, true, 68, 21, 56, 11},
                                           SplitCase{61, 1, true, 68, 21, 56, 11},
                                           SplitCase{60, 1, false, 80, 76, 0, 66},
                                           SplitCase{80, 1, true, 68, 40, 56, 30}));

TEST_F(Panels, PromptLengthIsHeldWithinTheText)
{
    // Prompt counts beyond the text of 80 or below 0 stay inside the work
    // text (the sanitizer run checks the writes).
    answers({"real 4", "real 6"});
    const std::string text = prompt_text(80);
    int32_t result = 0;
    // 500 is held to 80, which splits: 80 - 56 = 24 characters and the 6 of the marker make the 30
    // expected below.
    DIALOG1(500, text.data(), 80, 1, 1, result);
    EXPECT_EQ(result, 4);
    EXPECT_EQ(host.of("SCRTEXT").back().i(0), 30);  // as for 80 characters
    float real = 0.0f;
    // A negative count is held to 0, which leaves just the 8 characters of " <1.00>:".
    DIALOG2(-5, text.data(), 80, 1, 1.0f, real);
    EXPECT_EQ(real, 6.0f);
    EXPECT_EQ(host.of("SCRTEXT").back().i(0), 8);  // as for an empty prompt
}

TEST_F(Panels, RealWithDefaultLayout)
{
    answers({"real 1.26"});
    const std::string text = prompt_text(20);
    float result = 0.0f;
    // The real default is shown with two decimals, so its suffix has 8 characters against 6 for an
    // integer: 20 + 8 = 28, and the field starts at column 38. It is 6 columns wide, two more than
    // the integer field.
    DIALOG2(20, text.data(), 80, 1, 0.5f, result);
    EXPECT_FLOAT_EQ(result, 1.26f);  // not rounded
    ASSERT_EQ(host.names(), one_showing(false));
    const auto& c = host.calls;
    EXPECT_EQ(c[0].args, (std::vector<LoggedArg>{34LL, 42LL, 7LL, 45LL, 0LL}));
    EXPECT_EQ(c[2].args, (std::vector<LoggedArg>{35LL, 42LL, 8LL, 45LL, 1LL, 1LL}));
    EXPECT_EQ(c[3].i(0), 28);
    EXPECT_EQ(shown(c[3]), text.substr(0, 20) + " <0.50>:");
    EXPECT_EQ(c[4].args, (std::vector<LoggedArg>{19LL, 19LL, 38LL, 43LL, 1LL}));  // field 38..43
    EXPECT_EQ(c[5].i(1), 38);
}

TEST_F(Panels, RealEnterGivesTheDefaultOrAsksAgain)
{
    answers({"key 10"});
    const std::string text = prompt_text(8);
    float result = 0.0f;
    DIALOG2(8, text.data(), 80, 1, 2.25f, result);
    EXPECT_EQ(result, 2.25f);
    answers({"key 10", "real 3.5"});
    // The flag is 0, so the 2.25 passed along is not used as a default: Enter asks again and 3.5
    // is taken. With the single input of the first call that makes three.
    DIALOG2(8, text.data(), 80, 0, 2.25f, result);
    EXPECT_EQ(result, 3.5f);
    EXPECT_EQ(host.of("SCRINPUT").size(), 3u);
}

TEST_F(Panels, DefaultsTooWideForTheirFieldShowAsterisks)
{
    answers({"key 10", "key 10"});
    const std::string text = prompt_text(4);
    int32_t result = 0;
    // The marker has two places for an integer and four for a real, so 123 and 12.50 both overflow
    // into asterisks. This affects the display alone: Enter still returns the full 123.
    DIALOG1(4, text.data(), 80, 1, 123, result);
    EXPECT_EQ(result, 123);
    EXPECT_EQ(shown(host.of("SCRTEXT").back()), "abcd <**>:");
    float real = 0.0f;
    DIALOG2(4, text.data(), 80, 1, 12.5f, real);
    EXPECT_EQ(shown(host.of("SCRTEXT").back()), "abcd <****>:");
}

TEST_F(Panels, RemarkWaitsForAKey)
{
    std::string text = "Done.";
    text.resize(30, ' ');
    // The trailing blanks of the field of 30 are not counted: 5 characters are shown, and the
    // panel's right edge is 10 + 5 + 1 = 16. A remark waits for a key and reads no value, so there
    // is no SCRBOX or SCRINPUT.
    REMARK(text.data(), 30);
    EXPECT_EQ(host.names(), (std::vector<std::string>{"SCRSAVE", "SCRPANEL", "SCRTEXT", "WAITKEY", "SCRSAVE"}));
    const auto& c = host.calls;
    EXPECT_EQ(c[0].args, (std::vector<LoggedArg>{34LL, 42LL, 7LL, 16LL, 0LL}));
    EXPECT_EQ(c[1].args, (std::vector<LoggedArg>{35LL, 42LL, 8LL, 16LL, 1LL, 1LL}));
    EXPECT_EQ(c[2].i(0), 5);
    EXPECT_EQ(shown(c[2]), "Done.");
    EXPECT_EQ(c[2].i(3), 19);
    EXPECT_EQ(c[2].i(4), 10);
    EXPECT_EQ(c[2].i(5), 271);
    EXPECT_EQ(c[4].args, (std::vector<LoggedArg>{34LL, 42LL, 7LL, 16LL, 1LL}));
}

TEST_F(Panels, RemarkOfAChineseText)
{
    std::string text = "计算完成";  // GBK: 8 bytes
    text.resize(20, ' ');
    REMARK(text.data(), 20);
    const LoggedCall t = host.of("SCRTEXT").at(0);
    // The count is in GBK bytes, two for each character, and the width follows from it: 10 + 8 + 1
    // = 19. The recorded text is UTF-8 with three bytes for each character, hence the 12 bytes
    // compared below.
    EXPECT_EQ(t.i(0), 8);
    EXPECT_EQ(host.of("SCRSAVE").at(0).i(3), 19);
    EXPECT_EQ(t.text(1).substr(0, 12), utf8(u8"计算完成"));
}

TEST(PanelsNoHost, AskingEndsWithoutAHost)
{
    // No default is given, so the asking loop would repeat on an unanswered input; with a null
    // host it has to end by itself and give 0.
    ScopedHost none(nullptr);
    const std::string text = prompt_text(10);
    int32_t result = 7;
    DIALOG1(10, text.data(), 80, 0, 0, result);
    EXPECT_EQ(result, 0);
    float real = 7.0f;
    DIALOG2(10, text.data(), 80, 0, 0.0f, real);
    EXPECT_EQ(real, 0.0f);
}

}  // namespace
