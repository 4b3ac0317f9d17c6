// The drawing-style library stand-in: built-in answers, unknown names and a
// style file over the built-in table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "drawstyle/drawstyle.h"
#include "host/style_file.h"

namespace {

struct Pen {
    int32_t layer = -1, colour = -1, line_type = -1;
    float width = -1.0f;
};

Pen layer_info(const char* name)
{
    Pen p;
    char work[100] = {};
    GETLAYERINFO(name, work, p.layer, p.colour, p.line_type, p.width);
    return p;
}

std::pair<float, float> text_info(const char* category, const char* item)
{
    float a = -1.0f, b = -1.0f;
    GETDIMTEXTINFO(category, item, a, b);
    return {a, b};
}

class StyleLibrary : public ::testing::Test {
protected:
    StyleFile styles;
};

// Every name the drawings hand to the library has a pen with a real width.
TEST_F(StyleLibrary, EveryLayerInUseHasAPen)
{
    const char* names[] = {"基础钢筋线", "基础标注钢筋", "条基垫层剖面", "基础标注尺寸",
                           "基础标注尺寸短斜线", "基础标注尺寸数字", "基础标高", "条基剖面砖墙",
                           "基础剖断线", "毛石条基剖面", "灰土垫层", "基础图名", "地圈梁剖面",
                           "桩", "轴线"};
    for (const char* name : names) {
        const Pen p = layer_info(name);
        EXPECT_GT(p.layer, 0) << name;
        EXPECT_GT(p.colour, 0) << name;  // colour 0 would erase
        EXPECT_GE(p.line_type, 1) << name;
        EXPECT_GT(p.width, 0.0f) << name;
    }
    EXPECT_EQ(layer_info("轴线").line_type, 2);  // axis lines are dash-dot
}

TEST_F(StyleLibrary, EveryTextItemInUseHasSizes)
{
    const char* items[] = {"构件尺寸", "轴线标注", "标高标注", "钢筋标注", "图名", "构件名称", "说明"};
    for (const char* item : items) {
        const auto [w, h] = text_info("字符宽高", item);
        EXPECT_GT(w, 0.0f) << item;
        EXPECT_GT(h, w) << item;
    }
    for (const char* item : {"尺寸起止符号", "尺寸外伸线"})
        EXPECT_GT(text_info("尺寸标注", item).first, 0.0f) << item;
}

TEST_F(StyleLibrary, UnknownLayersLeaveTheResultsAndUnknownItemsAnswerZeros)
{
    // The caller's values (-1 here) stand, as the package's library leaves them.
    const Pen p = layer_info("没有这个图层");
    EXPECT_EQ(p.layer, -1);
    EXPECT_EQ(p.colour, -1);
    EXPECT_EQ(p.line_type, -1);
    EXPECT_EQ(p.width, -1.0f);
    EXPECT_EQ(text_info("字符宽高", "没有"), std::make_pair(0.0f, 0.0f));
    // A known item under the wrong category is not found either.
    EXPECT_EQ(text_info("尺寸标注", "构件尺寸"), std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(layer_info("").layer, -1);
    EXPECT_EQ(layer_info(nullptr).layer, -1);
}

TEST_F(StyleLibrary, StyleFileOverridesAndAdds)
{
    const bool loaded = styles.load(
        "# user styles\n"
        "\n"
        "layer 桩 7 3 3 0.5\n"
        "layer 新图层\t60 4 1 0.13\r\n"
        "text 字符宽高 图名 6 8.5\n");
    EXPECT_TRUE(loaded);

    const Pen pile = layer_info("桩");
    EXPECT_EQ(pile.layer, 7);
    EXPECT_EQ(pile.colour, 3);
    EXPECT_EQ(pile.line_type, 3);
    EXPECT_FLOAT_EQ(pile.width, 0.5f);
    EXPECT_EQ(layer_info("新图层").layer, 60);
    EXPECT_FLOAT_EQ(layer_info("新图层").width, 0.13f);
    EXPECT_EQ(text_info("字符宽高", "图名"), std::make_pair(6.0f, 8.5f));
    // Entries the file does not name keep their built-in answers.
    EXPECT_EQ(layer_info("基础标高").layer, 37);

    reset_style_table();
    EXPECT_EQ(layer_info("桩").layer, 44);
    EXPECT_EQ(layer_info("新图层").layer, -1);
}

TEST_F(StyleLibrary, BadLinesAreReportedAndSkipped)
{
    const bool loaded = styles.load(
        "layer 桩 7 3 3\n"            // a word short
        "layer 基础标高 x 1 1 0.2\n"  // not a number
        "text 字符宽高 图名 6 8.5 9\n"  // a word too many
        "pen 桩 1 1 1 1\n"            // not an entry kind
        "layer 轴线 9 1 2 0.25\n");
    EXPECT_FALSE(loaded);
    EXPECT_EQ(layer_info("桩").layer, 44);
    EXPECT_EQ(layer_info("基础标高").layer, 37);
    EXPECT_EQ(text_info("字符宽高", "图名").second, 7.0f);
    EXPECT_EQ(layer_info("轴线").layer, 9);  // the good line is kept
}

TEST_F(StyleLibrary, MissingFileIsReported)
{
    EXPECT_FALSE(load_style_table("/nonexistent/dir/styles.txt"));
    EXPECT_EQ(layer_info("桩").layer, 44);
}

// The environment's style file is read on the first query of a process; the
// check runs in a fresh child so that no earlier query has filled the table.
TEST(StyleLibraryEnvironment, StyleFileNamedInTheEnvironmentIsReadOnFirstUse)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto file = std::filesystem::temp_directory_path() / "nvrb_style_environment.txt";
    std::ofstream(file) << "layer 桩 77 2 1 0.1\n";
    setenv("NVRB_DRAWSTYLE_TABLE", file.c_str(), 1);
    EXPECT_EXIT(std::exit(layer_info("桩").layer == 77 && layer_info("基础标高").layer == 37 ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
    unsetenv("NVRB_DRAWSTYLE_TABLE");
    std::filesystem::remove(file);
}

}  // namespace
