// Texts crossing the host boundary: GBK to UTF-8 and back, with bytes that
// are not GBK, texts without a NUL and lengths that do not match the text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "host/ph.h"
#include "plothost/draw_fixture.h"
#include "plothost/gbk.h"
#include "support/recording_host.h"

namespace {

using namespace std::literals;

TEST(Gbk, DecodingTable)
{
    struct Case {
        const char* name;
        std::string_view gbk;
        std::size_t len;
        const char8_t* utf8;
    };
    const Case cases[] = {
        {"Chinese", "桩基"sv, 4, u8"桩基"},
        {"cut to the length", "桩基"sv, 2, u8"桩"},
        {"a NUL ends the text", "AB\0CD"sv, 5, u8"AB"},
        {"a byte GBK does not have", "A\xFF" "B"sv, 3, u8"A\uFFFDB"},
        {"a lead byte without its second byte", "A\xD7"sv, 2, u8"A\uFFFD"},
        {"a lead byte before a blank", "\xD7 x"sv, 3, u8"\uFFFD x"},
        {"the length cuts a character in half", "桩基"sv, 3, u8"桩\uFFFD"},
        {"nothing", ""sv, 0, u8""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gbk_to_utf8(c.gbk.data(), c.len), utf8(c.utf8));
    }
    EXPECT_EQ(gbk_to_utf8(nullptr, 5), "");
}

TEST(Gbk, EncodingRefusesWhatGbkCannotHold)
{
    struct Case {
        const char* name;
        std::string utf8_text;
        bool ok;
        std::string gbk;
    };
    const Case cases[] = {
        {"Chinese", utf8(u8"承台"), true, "承台"},
        {"plain", "CAP-1", true, "CAP-1"},
        {"a character GBK does not have", utf8(u8"A\U0001F600"), false, ""},
        {"not UTF-8", "A\xC3", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out = "old";
        EXPECT_EQ(utf8_to_gbk(c.utf8_text, out), c.ok);
        EXPECT_EQ(out, c.gbk);
    }
}

// A text in a heap block of exactly its bytes, with no NUL after it, so that
// the sanitizer catches any read past its end.
std::unique_ptr<char[]> unterminated(std::string_view bytes)
{
    auto block = std::make_unique<char[]>(bytes.size());
    bytes.copy(block.get(), bytes.size());
    return block;
}

using UnterminatedText = DrawTest;

TEST_F(UnterminatedText, IsReadOnlyUpToItsLength)
{
    const std::string_view label = "桩\xFF\x83" "20"sv;  // GBK, a bad byte, a grade glyph
    const auto text = unterminated(label);
    const int len = static_cast<int>(label.size());

    PH_OPENDRAW("TEXTS", 5, 6);
    PH_TEXT(99, text.get(), len, 0.0f, 0.0f, 3.0f, 5.0f, 1, 1, 0.0f);     // a count past the length
    PH_HZTEXT(99, text.get(), len, 0.0f, 10.0f, 3.0f, 5.0f, 1, 1, 0.0f);
    PH_HZTEXT(-3, text.get(), len, 0.0f, 20.0f, 3.0f, 5.0f, 1, 1, 0.0f);  // a negative count: nothing
    const std::array<float, 10> sizes{3, 5, 1, 20, 2, 2, 0, 2, 2, 0};
    PH_DIMLINE(99, text.get(), len, sizes.data(), 0, 0, 100, 0, 0, 0, 0, 1000001000);
    EXPECT_EQ(host_.canvas().primitive_count(), 2u + 6u);
    PH_CLOSEDRAW();
    EXPECT_EQ(host_.canvas().files_written().size(), 1u);

    PH_PROMPT(text.get(), len);
    int32_t kind = 1;
    PH_MSGBOX(text.get(), len, kind);
    EXPECT_EQ(host_.events(), (std::vector<std::string>{utf8(u8"PROMPT 桩\uFFFD\uFFFD20"),
                                                        utf8(u8"MSGBOX 桩\uFFFD\uFFFD20")}));
    EXPECT_EQ(PH_LENTRIM(text.get(), len), len);
    EXPECT_EQ(PH_TEXTLEN(text.get(), len), len);
}

}  // namespace
