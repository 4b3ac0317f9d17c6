// The OK/Cancel question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/confirm.h"
#include "system/system.h"
#include "support/recording_host.h"

namespace {

class Confirm : public ::testing::Test {
protected:
    void SetUp() override
    {
        sys::set_message_box_handler([this](const std::string& text, bool ok_cancel) {
            texts.push_back(text);
            EXPECT_TRUE(ok_cancel);
            return answer;
        });
    }
    // The handler captures this fixture, so it must be cleared before the fixture goes; left
    // installed, a later question would call into a destroyed object.
    void TearDown() override { sys::set_message_box_handler({}); }

    int answer = sys::kAnswerOk;
    std::vector<std::string> texts;
};

TEST_F(Confirm, AnswersOkAndCancel)
{
    int32_t a = 0;
    // In GBK the question takes 16 bytes, so the field of 20 holds the text, a NUL and three
    // blanks; what reaches the handler stops at the NUL.
    CONFIRMAFX("读取该数据文件 ?\0   ", 20, a);
    EXPECT_EQ(a, 1);
    answer = sys::kAnswerCancel;
    CONFIRMAFX("x\0", 2, a);
    EXPECT_EQ(a, 2);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(gbk_to_utf8(texts[0].data(), texts[0].size()), utf8(u8"读取该数据文件 ?"));
    EXPECT_EQ(texts[1], "x");
}

TEST_F(Confirm, TextWithoutNulEndsWithItsField)
{
    const std::vector<char> field{'O', 'K', '?'};
    int32_t a = 0;
    CONFIRMAFX(field.data(), 3, a);
    EXPECT_EQ(texts.at(0), "OK?");
}

// With no handler set there is nobody to ask, and the result is 1, the same as for OK.
TEST(ConfirmNoHandler, AnswersOk)
{
    sys::set_message_box_handler({});
    int32_t a = 0;
    CONFIRMAFX("q\0", 2, a);
    EXPECT_EQ(a, 1);
}

}  // namespace
