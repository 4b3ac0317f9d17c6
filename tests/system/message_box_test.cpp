/*
 * Checks how sys::message_box passes its text and button choice to an installed handler and
 * returns the answer. Without a handler the answer is OK.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_host.h"
#include "system/system.h"

namespace {

// Removes whatever handler a test installed.
class MessageBoxes : public ::testing::Test {
protected:
    // The handler is shared by the whole process, and one left behind would refer to locals of a
    // finished test.
    void TearDown() override { sys::set_message_box_handler({}); }
};

TEST_F(MessageBoxes, WithoutAHandlerTheAnswerIsOk)
{
    EXPECT_EQ(sys::message_box("question", true), sys::kAnswerOk);
    EXPECT_EQ(sys::message_box("note", false), sys::kAnswerOk);
}

TEST_F(MessageBoxes, TheHandlerSeesTheTextAndAnswers)
{
    struct Seen {
        std::string text;
        bool ok_cancel;
    };
    std::vector<Seen> seen;
    sys::set_message_box_handler([&](const std::string& text, bool ok_cancel) {
        seen.push_back({text, ok_cancel});
        return sys::kAnswerCancel;
    });
    EXPECT_EQ(sys::message_box("是否继续?", true), sys::kAnswerCancel);
    // The handler's answer comes back unchanged even for a box without a cancel button.
    EXPECT_EQ(sys::message_box("完成", false), sys::kAnswerCancel);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(gbk_to_utf8(seen[0].text.data(), seen[0].text.size()), utf8(u8"是否继续?"));  // GBK bytes reach it
    EXPECT_TRUE(seen[0].ok_cancel);
    EXPECT_FALSE(seen[1].ok_cancel);

    sys::set_message_box_handler({});
    EXPECT_EQ(sys::message_box("again", true), sys::kAnswerOk);
    // Still two entries, so the removed handler was not called again.
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
