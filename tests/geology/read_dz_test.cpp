// READ_DZ and AVERAGE: a geology file read into the records, each check's
// message, the averages, and files that are short, malformed or out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "geology/data/dz_tables.h"
#include "geology/read_dz.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "rt/text_field.h"
#include "rt/units.h"
#include "shared/cdzdata.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"

namespace {

// Four boreholes on a square, two elements given clockwise, two layers,
// reference level 100.0.
const char* const kGoodFile =
    "4 2 2 100.0\n"
    "1 1 4 3\n"
    "2 1 3 2\n"
    "4 71\n"
    "1 12.5 0.0 98.5 97.0\n"
    "1 96.0 8000 0 1.5 30 20 0.7\n"
    "2 90.0 9000 19 -2 32 21 0.8\n"
    "2 20.0 0.0 98.0 97.5\n"
    "1 96.0 6000 0 0 28 18 0.6\n"
    "2 90.0 0 19 0 0 0 0.9\n"
    "3 20.0 8.0 98.2 97.2\n"
    "1 95.0 0 0 0 0 0 0\n"
    "2 95.0 0 17 0 0 0 0\n"
    "4 12.5 8.0 98.4 97.4\n"
    "1 96.5 -5 0 0 0 0 0\n"
    "2 91.0 0 18 0 0 0 0\n"
    "closing section\n"
    "1 0.25 140\n"
    "2 0.35 160\n";

class ReadDz : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        std::memset(&CDZDATA, 0, sizeof CDZDATA);
        std::memset(&CDZPROP, 0, sizeof CDZPROP);
        std::memset(&CDZFILE, 0, sizeof CDZFILE);
    }

    int32_t read(const std::string& name)
    {
        const std::string full = path(name);
        int32_t ierr = -1;
        READ_DZ(full.data(), static_cast<int>(full.size()), ierr);
        return ierr;
    }

    int32_t read_text(const std::string& text)
    {
        put_file("site.dz", text);
        return read("site.dz");
    }

    // The prompt-line messages shown, without their trailing blanks.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const LoggedCall& c : host.of("PROMPT")) out.emplace_back(rt::trim_trailing(c.text(0)));
        return out;
    }

    bool shown(const std::string& text) const
    {
        const auto all = messages();
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    const std::string kIncomplete = utf8(u8"地质数据文件不完整或有误 \\");
    PlotHost plot;
    RecordingHost host{&plot};
    ScopedHost installed{&host};
};

TEST_F(ReadDz, GoodFileFillsEveryTable)
{
    EXPECT_EQ(read_text(kGoodFile), 0);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(CDZDATA.NP, 4);
    EXPECT_EQ(CDZDATA.NE, 2);
    EXPECT_EQ(CDZDATA.NL, 2);
    EXPECT_EQ(CDZDATA.KSOIL[0], 4);
    EXPECT_EQ(CDZDATA.KSOIL[1], 71);
    // Element 1 given as 1 4 3 is stored reversed.
    EXPECT_EQ(dz::element_borehole(1, 1), 3);
    EXPECT_EQ(dz::element_borehole(1, 2), 4);
    EXPECT_EQ(dz::element_borehole(1, 3), 1);
    EXPECT_EQ(dz::element_borehole(2, 1), 2);
    // x = 12.5 m is 12500 mm; a top of 98.5 over the reference 100.0 is -1.5.
    EXPECT_FLOAT_EQ(dz::xb(1), 12500.0f);
    EXPECT_FLOAT_EQ(dz::yb(3), 8000.0f);
    EXPECT_FLOAT_EQ(dz::level(1, 0), -1.5f);
    EXPECT_FLOAT_EQ(CDZDATA.W[0], -3.0f);
    EXPECT_FLOAT_EQ(dz::level(1, 1), -4.0f);
    EXPECT_FLOAT_EQ(dz::level(1, 2), -10.0f);
    // Third to seventh numbers go to properties 1, 2, 5, 3, 4.
    EXPECT_FLOAT_EQ(dz::prop(1, 1, 1), 8000.0f);
    EXPECT_FLOAT_EQ(dz::prop(2, 1, 2), 19.0f);
    EXPECT_FLOAT_EQ(dz::prop(5, 1, 1), 1.5f);
    EXPECT_FLOAT_EQ(dz::prop(3, 1, 1), 30.0f);
    EXPECT_FLOAT_EQ(dz::prop(4, 1, 1), 20.0f);
    EXPECT_FLOAT_EQ(dz::prop(6, 1, 1), 0.0f);
    // Closing values.
    EXPECT_FLOAT_EQ(dz::avg(6, 1), 0.25f);
    EXPECT_FLOAT_EQ(dz::avg(7, 2), 160.0f);
    // The unit is handed back and closed.
    ASSERT_EQ(host.of("GETUNIT").size(), 1u);
    EXPECT_EQ(host.of("FREEUNIT").size(), 1u);
    for (int u = 1; u <= rt::kMaxUnit; ++u) EXPECT_FALSE(rt::unit_is_open(u)) << u;
}

TEST_F(ReadDz, AveragesOverTheBoreholesThatGiveAValue)
{
    ASSERT_EQ(read_text(kGoodFile), 0);
    // Layer 1: modulus over the positive values 8000 and 6000 (not -5 or 0).
    EXPECT_FLOAT_EQ(dz::avg(1, 1), 7000.0f);
    // Unit weight 0 at every borehole averages to 18.0.
    EXPECT_FLOAT_EQ(dz::avg(2, 1), 18.0f);
    EXPECT_FLOAT_EQ(dz::avg(2, 2), 18.25f);
    // State value: -2 at one borehole and 0 elsewhere gives -2; 1.5 alone 1.5.
    EXPECT_FLOAT_EQ(dz::avg(5, 2), -2.0f);
    EXPECT_FLOAT_EQ(dz::avg(5, 1), 1.5f);
    EXPECT_FLOAT_EQ(dz::avg(3, 1), 29.0f);
    EXPECT_FLOAT_EQ(dz::avg(4, 2), 21.0f);
    EXPECT_FLOAT_EQ(dz::avg(3, 2), 32.0f);
    // The closing values are not averages.
    EXPECT_FLOAT_EQ(dz::avg(6, 2), 0.35f);
}

TEST_F(ReadDz, EachCheckShowsItsMessage)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> shown;
    };
    const std::string anticlockwise =
        "3 2 1 0\n1 1 2 3\n2 1 2 3\n4\n"
        "1 0 0 0 0\n1 -1 0 0 0 0 0\n2 10 0 0 0\n1 -1 0 0 0 0 0\n3 0 10 0 0\n1 -1 0 0 0 0 0\n";
    // 240 boreholes (the table's size) of one layer each, borehole b at x = b m.
    std::string most_boreholes = "240 0 1 0\n4\n";
    for (int b = 1; b <= dz::kBoreholes; ++b) most_boreholes += std::to_string(b) + " " + std::to_string(b) + " 0 0 0\n1 -1 0 0 0 0 0\n";
    const Case cases[] = {
        {"240 boreholes, as many as the table holds, pass", most_boreholes, {}},
        {"elements anticlockwise in the file, one message each, in element order", anticlockwise,
         {utf8(u8"第  1 单元的节点排列不是顺时针 \\"), utf8(u8"第  2 单元的节点排列不是顺时针 \\")}},
        {"a bottom 0.01 m above the one over it",
         "7 0 2 0\n4 4\n7 0 0 0 0\n1 -1 0 0 0 0 0\n2 -0.99 0 0 0 0 0\n",
         {utf8(u8"第  7 勘测点土层标高有误 \\")}},
        {"two bottoms at one level pass", "1 0 2 0\n4 4\n1 0 0 0 0\n1 -1 0 0 0 0 0\n2 -1 0 0 0 0 0\n", {}},
        {"counts over their tables, in order", "241 251 37 0\n",
         {utf8(u8"勘测点数大于240 \\"), utf8(u8"单元数大于250 \\"), utf8(u8"土层数大于36 \\")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.clear();
        EXPECT_EQ(read_text(c.text), c.shown.empty() ? 0 : 1);
        EXPECT_EQ(messages(), c.shown);
        EXPECT_EQ(host.of("WAITKEY").size(), c.shown.size());
    }
}

TEST_F(ReadDz, MessageFieldIsEightyCharacters)
{
    read_text("7 0 2 0\n4 4\n7 0 0 0 0\n1 -1 0 0 0 0 0\n2 0 0 0 0 0 0\n");
    ASSERT_EQ(host.of("PROMPT").size(), 1u);
    EXPECT_EQ(host.of("PROMPT")[0].i(1), 80);
}

TEST_F(ReadDz, CountsOverTheTablesAreKeptWithinThem)
{
    EXPECT_EQ(read_text("241 251 37 0\n"), 1);
    EXPECT_EQ(CDZDATA.NP, 240);
    EXPECT_EQ(CDZDATA.NE, 250);
    EXPECT_EQ(CDZDATA.NL, 36);
}

TEST_F(ReadDz, MissingFileTouchesOnlyTheLoadedFlag)
{
    CDZFILE.LOADED = 1;
    CDZDATA.NP = 17;
    CDZDATA.AVG[0][5] = 3.0f;
    EXPECT_EQ(read("nothing.dz"), 9);
    EXPECT_EQ(CDZFILE.LOADED, 0);
    EXPECT_EQ(CDZDATA.NP, 17);
    EXPECT_FLOAT_EQ(CDZDATA.AVG[0][5], 3.0f);
    EXPECT_TRUE(host.of("GETUNIT").empty());
    EXPECT_TRUE(messages().empty());
}

TEST_F(ReadDz, BoreholesInAnyOrderUntilTheLastNumber)
{
    // Borehole 2 (= NP) comes first: reading stops after it, and what follows
    // is the closing section (its first line skipped).
    const std::string text =
        "2 0 1 0\n4\n"
        "2 5 0 -1 0\n1 -3 0 0 0 0 0\n"
        "1 7 0 -2 0\n1 0.2 0.5\n";
    EXPECT_EQ(read_text(text), 0);
    EXPECT_FLOAT_EQ(dz::xb(2), 5000.0f);
    EXPECT_FLOAT_EQ(dz::xb(1), 0.0f);
    EXPECT_FLOAT_EQ(dz::avg(6, 1), 0.2f);
    EXPECT_FLOAT_EQ(dz::avg(7, 1), 0.5f);
}

TEST_F(ReadDz, LayerLinesAreStoredUnderTheirOwnNumber)
{
    const std::string text = "1 0 2 0\n4 4\n1 0 0 0 0\n2 -5 1 0 0 0 0\n1 -2 3 0 0 0 0\n";
    EXPECT_EQ(read_text(text), 0);
    EXPECT_FLOAT_EQ(dz::level(1, 1), -2.0f);
    EXPECT_FLOAT_EQ(dz::level(1, 2), -5.0f);
    EXPECT_FLOAT_EQ(dz::prop(1, 1, 1), 3.0f);
}

TEST_F(ReadDz, NumbersOutsideTheTablesAreNotStored)
{
    // Element 300 and an element with borehole 999 are passed over, as are
    // borehole 500 and layer 40; elements 1 and 2 are then missing and fail
    // their check.
    const std::string text =
        "1 2 1 0\n300 1 1 1\n1 999 1 1\n4\n"
        "500 9 9 9 9\n40 -1 5 5 5 5 5\n"
        "1 3 0 0 0\n40 -1 7 7 7 7 7\n";
    EXPECT_EQ(read_text(text), 1);
    EXPECT_EQ(messages(), (std::vector<std::string>{utf8(u8"第  1 单元的节点排列不是顺时针 \\"),
                                                  utf8(u8"第  2 单元的节点排列不是顺时针 \\")}));
    EXPECT_EQ(dz::element_borehole(1, 1), 0);
    EXPECT_FLOAT_EQ(dz::xb(1), 3000.0f);
    for (int b = 1; b <= dz::kBoreholes; ++b) EXPECT_FLOAT_EQ(dz::xb(b), b == 1 ? 3000.0f : 0.0f);
    for (int l = 1; l <= dz::kLayers; ++l) EXPECT_FLOAT_EQ(dz::prop(1, 1, l), 0.0f);
}

TEST_F(ReadDz, ASecondFileLeavesNothingOfTheFirst)
{
    ASSERT_EQ(read_text(kGoodFile), 0);
    ASSERT_EQ(read_text("1 0 1 0\n4\n1 0 0 0 0\n1 -1 0 0 0 0 0\n"), 0);
    EXPECT_FLOAT_EQ(dz::xb(3), 0.0f);
    EXPECT_FLOAT_EQ(dz::level(1, 2), 0.0f);
    EXPECT_FLOAT_EQ(dz::avg(6, 1), 0.0f);
    EXPECT_EQ(CDZDATA.KSOIL[1], 0);
    EXPECT_EQ(dz::element_borehole(1, 1), 0);
}

TEST_F(ReadDz, FileCutAtEveryLineEndsWithAMessage)
{
    const std::string good = kGoodFile;
    const std::size_t closing = good.find("closing");
    for (std::size_t cut = 0; cut < closing; cut = good.find('\n', cut) + 1) {
        SCOPED_TRACE(cut);
        host.clear();
        EXPECT_EQ(read_text(good.substr(0, cut)), 1);
        EXPECT_TRUE(shown(kIncomplete));
        EXPECT_EQ(host.of("GETUNIT").size(), host.of("FREEUNIT").size());
        for (int u = 1; u <= rt::kMaxUnit; ++u) ASSERT_FALSE(rt::unit_is_open(u));
    }
    // Cut anywhere in the closing section: a quiet end.
    host.clear();
    EXPECT_EQ(read_text(good.substr(0, good.size() - 5)), 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ReadDz, NonNumbersInAFreeFormatRecordEndTheReading)
{
    EXPECT_EQ(read_text("2 1 1 0\n1 x 2 3\n4\n"), 1);
    EXPECT_TRUE(shown(kIncomplete));
    EXPECT_EQ(read_text("2 0 1 0\n4 abc\n"), 1);
}

TEST_F(ReadDz, ALongNameIsReadWhole)
{
    const std::string name(70, 'g');
    put_file(name + ".dz", kGoodFile);
    EXPECT_EQ(read(name + ".dz"), 0);
    EXPECT_EQ(CDZDATA.NP, 4);
    // Trailing blanks are not part of the name.
    EXPECT_EQ(read(name + ".dz      "), 0);
}

} // namespace
