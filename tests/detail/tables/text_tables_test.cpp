// The text dumps written field by field, read back, and malformed files
// refused with the tables as they were.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "detail/setup/setup_fixture.h"
#include "detail/tables/text_tables.h"
#include "shared/cdzdata.h"

namespace {

class TextTables : public SetupTest {
protected:
    std::vector<std::string> Lines(const std::string& name) const
    {
        std::ifstream in(dir_ / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // A field of 40 characters naming NAME, as the readers take it.
    static std::string Field(const std::string& name)
    {
        std::string f = name;
        f.resize(40, ' ');
        return f;
    }
    static void ReadPiles(const std::string& name)
    {
        const std::string f = Field(name);
        RDPTPTXT(f.data(), static_cast<int>(f.size()));
    }
    static void ReadCaps(const std::string& name)
    {
        const std::string f = Field(name);
        RDCTPTXT(f.data(), static_cast<int>(f.size()));
    }
    static void OnlyDump(int32_t dz, int32_t piles, int32_t caps)
    {
        CKFDAT.DZSWITCH = dz;
        CKFDAT.PTDUMP = piles;
        CKFDAT.CTDUMP = caps;
    }
    // A round pile row (a = b = 1) and a square pile row.
    static void TwoPileRows()
    {
        const float round[] = {2, 600, 18000, 150, 20, 30, 1, 1, 6.22f, 6000, 10.2f, 6000, 0, 1200, 300, 0, 0};
        const float square[] = {1, 400, 12000, 16, 0, 6.2f, 0, 2, 0, 5000};
        for (int k = 0; k < 17; ++k) CKFDAT.PTP.set(1, k + 1, round[k]);
        for (int k = 0; k < 10; ++k) CKFDAT.PTP.set(2, k + 1, square[k]);
        CKFDAT.NPT = 2;
    }
};

TEST_F(TextTables, PileTypesFieldByField)
{
    TwoPileRows();
    OnlyDump(0, 1, 0);
    WRTXTOUT();
    EXPECT_EQ(Lines("PILE.OUT"), (std::vector<std::string>{
                                     " 2,",
                                     "2,0.6, 18.0,0.150,0.020,0.030, 1, 1,",
                                     " 6.22, 6.00,10.20, 6.00,",
                                     "0,1.2,0.3,0.0,0.0,",
                                     // The bar diameter 16.0 does not fit F4.2.
                                     "1,0.4, 12.0,****,0.00, 6.200, 0.000, 2,",
                                     " 0.00, 5.00,",
                                 }));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "GROUP.OUT"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "DZ.OUT"));

    // A pile code of 102 does not fit I1.
    CKFDAT.PTP.set(1, 1, 102.0f);
    WRTXTOUT();
    EXPECT_EQ(Lines("PILE.OUT").at(1), "*,0.6, 18.0,0.150,0.020,0.030, 1, 1,");
}

// Read back, the pile types come again to the precision of their fields; the
// square pile's bar diameter, written as asterisks, keeps the table's value
// and the rest of its row is read.
TEST_F(TextTables, PileTypesReadBack)
{
    TwoPileRows();
    CKFDAT.PTP.set(1, 40, 7.0f);   // not in the text: kept
    const PileTypeTable before = CKFDAT.PTP;
    OnlyDump(0, 1, 0);
    WRTXTOUT();
    CKFDAT.NPT = 0;
    ReadPiles("PILE.OUT");
    ASSERT_EQ(CKFDAT.NPT, 2);
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 40; ++k) EXPECT_NEAR(CKFDAT.PTP.get(i, k), before.get(i, k), 0.001f) << i << "," << k;
    EXPECT_EQ(Messages(), std::vector<std::string>{utf8(u8"PILE.OUT: 1 个数值写出时超出字段宽度, 保留表中原值")});

    // Into an empty table the unfit field leaves its column empty.
    std::memset(&CKFDAT.PTP, 0, sizeof CKFDAT.PTP);
    ReadPiles("PILE.OUT");
    EXPECT_EQ(CKFDAT.PTP.get(2, 4), 0.0f);
    EXPECT_FLOAT_EQ(CKFDAT.PTP.get(2, 6), 6.2f);
    EXPECT_EQ(CKFDAT.PTP.get(2, 10), 5000.0f);
}

TEST_F(TextTables, CapTypesOfTheSample)
{
    LoadSample();
    INITPILECTXT();
    OnlyDump(0, 0, 1);
    WRTXTOUT();
    const std::vector<std::string> lines = Lines("GROUP.OUT");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], " 8,");
    // The bar codes of the spacing form do not fit F6.3.
    EXPECT_EQ(lines[1], " 2, 1, 1.30,-2.00, 0.40, 0.00, 0.00, 0.00,******,******,");
    EXPECT_EQ(lines[2], " 1.00, 1.00, 0.80, 0.00, 0.00,  1,  1,  1,  2,  2,");
    EXPECT_EQ(lines[3], " 0.50, 0.50, 0.50, 0.50,");
    // The round cap ZCT-4 in the vertex-list form: its three piles.
    const auto round = std::find(lines.begin(), lines.end(), " 0,-1, 1.50,-2.00, 0.40, 0.00, 0.00, 0.00,******,******,");
    ASSERT_NE(round, lines.end());
    EXPECT_EQ(*(round + 1), " 3.00, 0.00, 1.00, 0.00, 0.00,  1,  3,  1,500,500,");
    EXPECT_EQ(*(round + 2), " 0.00,-1.04,-0.90, 0.52, 0.90, 0.52,");
    // The socket cap ZCT-7 (code -2, two steps): its grid gaps in m.
    const auto socket = std::find(lines.begin(), lines.end(), "-2, 2, 1.90,-2.40, 0.40, 0.00, 0.00, 0.00,******,******,");
    ASSERT_NE(socket, lines.end());
    EXPECT_EQ(*(socket + 1), " 2.60, 1.60, 2.60, 1.40, 0.80, 0.60, 0.00, 0.00,  1,  4,  1,  3,  3,");
    EXPECT_EQ(*(socket + 2), " 0.50, 1.60, 0.50, 0.50, 1.60, 0.50,");
    // The truncated triangle ZCT-8 in the sized form: side 2.40 m, cut 0.60
    // m, one ring of 3 piles (a count, not in m) of radius 1.04 m.
    const auto truncated = std::find(lines.begin(), lines.end(), " 3, 1, 1.60,-2.00, 0.40, 0.00, 0.00, 0.00, 5.050,******,");
    ASSERT_NE(truncated, lines.end());
    EXPECT_EQ(*(truncated + 1), " 2.40, 0.60, 1.10, 0.00, 0.00,  1,  3,  1,  1,  1,");
    EXPECT_EQ(*(truncated + 2), " 3.00, 1.04,");
}

// Read back into the same tables, every column the text carries comes again
// (to its precision; the bar codes, written as asterisks, are kept), and the
// columns it does not carry take the defaults of a row read from text.
TEST_F(TextTables, CapTypesReadBack)
{
    LoadSample();
    INITPILECTXT();
    const CapTypeTable before = CKFDAT.CTP;
    OnlyDump(0, 0, 1);
    WRTXTOUT();
    ReadCaps("GROUP.OUT");
    ASSERT_EQ(CKFDAT.NCT, 8);
    auto near = [&](int i, int first, int last, float tolerance) {
        for (int k = first; k <= last; ++k)
            EXPECT_NEAR(CKFDAT.CTP.get(i, k), before.get(i, k), tolerance) << i << "," << k;
    };
    // Head, steps, column offset (in m: to 10 mm) and the pile count; the
    // text writes 1 for the pile row.
    auto head = [&](int i, int ns) {
        near(i, 1, 10 + 3 * ns, 0.01f);
        near(i, 11 + 3 * ns, 12 + 3 * ns, 5.0f);
        near(i, 13 + 3 * ns, 14 + 3 * ns, 0.0f);
        EXPECT_EQ(CKFDAT.CTP.get(i, 15 + 3 * ns), 1.0f) << i;
    };
    // ZCT-2: sized form, two steps: the grid counts and lists carried.
    head(2, 2);
    near(2, 22, 29, 0.01f);
    const std::vector<float> defaults{400, 400, 0, 35, 100};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(CKFDAT.CTP.get(2, 30 + j), defaults[static_cast<std::size_t>(j)]) << j;
    // ZCT-4: round, the vertex-list form: head, step, piles to 10 mm.
    head(4, 1);
    EXPECT_EQ(CKFDAT.CTP.get(4, 19), 400.0f);
    EXPECT_EQ(CKFDAT.CTP.get(4, 20), 400.0f);
    near(4, 21, 26, 5.0f);
    EXPECT_EQ(CKFDAT.CTP.get(4, 27), 35.0f);
    EXPECT_EQ(CKFDAT.CTP.get(4, 28), 100.0f);
    // ZCT-6, the hexagon: its outline and seven piles to 10 mm.
    head(6, 1);
    near(6, 21, 46, 5.0f);
    // ZCT-7, the socket cap, and ZCT-8, the truncated triangle: the grid
    // counts and lists carried (the ring radius to 10 mm), then the defaults.
    head(7, 2);
    near(7, 22, 29, 0.01f);
    head(8, 1);
    near(8, 19, 21, 0.0f);
    near(8, 22, 22, 5.0f);
    for (int j = 0; j < 5; ++j) EXPECT_EQ(CKFDAT.CTP.get(8, 23 + j), defaults[static_cast<std::size_t>(j)]) << j;
    EXPECT_EQ(Messages().size(), 1u);
}

// A round cap of two steps keeps its steps and its second diameter.
TEST_F(TextTables, TwoStepRoundCapReadBack)
{
    const float row[] = {0, -2, 1500, -2, 400, 0, 0, 0, 0, 0, 3000, 1800, 0, 0, 600, 400, 0, 0, 1, 1, 1, 0, 0, 0, 0};
    for (int k = 0; k < 25; ++k) CKFDAT.CTP.set(1, k + 1, row[k]);
    CKFDAT.NCT = 1;
    OnlyDump(0, 0, 1);
    WRTXTOUT();
    std::memset(&CKFDAT.CTP, 0, sizeof CKFDAT.CTP);
    ReadCaps("GROUP.OUT");
    ASSERT_EQ(CKFDAT.NCT, 1);
    EXPECT_EQ(CKFDAT.CTP.get(1, 2), -2.0f);
    EXPECT_EQ(CKFDAT.CTP.get(1, 11), 3000.0f);
    EXPECT_EQ(CKFDAT.CTP.get(1, 12), 1800.0f);
    EXPECT_EQ(CKFDAT.CTP.get(1, 15), 600.0f);
    EXPECT_EQ(CKFDAT.CTP.get(1, 20), 1.0f);    // one pile, at the centre
    EXPECT_EQ(CKFDAT.CTP.get(1, 26), 35.0f);   // the pair after the pile
    EXPECT_EQ(CKFDAT.CTP.get(1, 27), 100.0f);
}

TEST_F(TextTables, MalformedFilesLeaveTheTablesAsTheyWere)
{
    struct Case {
        const char* what;
        bool caps;
        std::string text;
    };
    const std::vector<Case> cases{
        {"pile count over 99", false, "100,"},
        {"negative pile count", false, "-1,"},
        {"pile count of asterisks", false, "**,"},
        {"no count", false, ""},
        {"pile file ends early", false, " 2,\n2,0.6, 18.0,0.150,0.020,0.030, 1, 1,\n 6.22, 6.00,10.20, 6.00,\n0,1.2,0.3,0.0,0.0,\n"},
        {"word in a row", false, " 1,\n2,0.6, 18.0,abc,0.020,0.030, 1, 1,\n"},
        {"square pile past its columns", false, " 1,\n1,0.4,12.0,0,0,6.2,0,33,\n"},
        {"negative node count", false, " 1,\n1,0.4,12.0,0,0,6.2,0,-2,\n"},
        {"bar groups past the columns", false, " 1,\n2,0.6,18.0,0.1,0.02,0.03,7,7,\n"},
        {"negative bar groups", false, " 1,\n2,0.6,18.0,0.1,0.02,0.03,-1,1,\n"},
        {"cap count over 99", true, "120,"},
        {"no steps", true, " 1,\n 2, 0, 1.3,-2, 0.4,0,0,0,0,0,\n"},
        {"five steps", true, " 1,\n 2, 5, 1.3,-2, 0.4,0,0,0,0,0,\n"},
        {"51 piles", true, " 1,\n 0,-1, 1.3,-2, 0.4,0,0,0,0,0,\n 3.0,0,1,0,0,1,51,1,0,0,\n"},
        {"21 grid values", true, " 1,\n 2, 1, 1.3,-2, 0.4,0,0,0,0,0,\n 1,1,0.8,0,0,1,1,1,21,2,\n"},
        {"outline past the columns", true, " 1,\n16,-3, 1.3,-2, 0.4,0,0,0,0,0,\n 1,1,1,0,0,0,0,0,0,0,0,1,1,1,0,0,\n"},
        {"cap file ends early", true, " 2,\n 2, 1, 1.3,-2, 0.4,0,0,0,0,0,\n 1,1,0.8,0,0,1,1,1,1,1,\n 0.5,0.5,\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder_.clear();
        std::memset(&CKFDAT, 0, sizeof CKFDAT);
        CKFDAT.NPT = CKFDAT.NCT = 1;
        CKFDAT.PTP.set(1, 1, 7.0f);
        CKFDAT.CTP.set(1, 1, 9.0f);
        const CKFDAT_t before = CKFDAT;
        PutFile("T.TXT", c.text);
        if (c.caps)
            ReadCaps("T.TXT");
        else
            ReadPiles("T.TXT");
        EXPECT_EQ(std::memcmp(&CKFDAT, &before, sizeof CKFDAT), 0);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_NE(Messages()[0].find("T.TXT: "), std::string::npos) << Messages()[0];
    }
    // A file that is not there is passed over without a word.
    recorder_.clear();
    ReadPiles("NONE.TXT");
    EXPECT_EQ(CKFDAT.NPT, 1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TextTables, GeologyFieldByField)
{
    std::memset(&CDZDATA, 0, sizeof CDZDATA);
    CDZDATA.NP = 3;
    CDZDATA.NE = 1;
    CDZDATA.NL = 2;
    CDZDATA.IE[0][0] = 1;
    CDZDATA.IE[1][0] = 2;
    CDZDATA.IE[2][0] = 3;
    CDZDATA.KSOIL[0] = 4;
    CDZDATA.KSOIL[1] = 17;
    for (int b = 0; b < 3; ++b) {
        CDZDATA.X[b] = 1000.0f * static_cast<float>(b);
        CDZDATA.Y[b] = 500.0f;
        CDZDATA.Z[0][b] = 0.5f;
        CDZDATA.W[b] = -0.3f;
        CDZDATA.Z[1][b] = -4.25f;
        CDZDATA.Z[2][b] = -12.0f;
    }
    for (int j = 0; j < 7; ++j) CDZDATA.AVG[0][j] = static_cast<float>(j + 1);
    OnlyDump(1, 0, 0);
    WRTXTOUT();
    const std::vector<std::string> lines = Lines("DZ.OUT");
    ASSERT_EQ(lines.size(), 1u + 1u + 2u + 3u * 3u);
    EXPECT_EQ(lines[0], "  3,  1,  2");
    EXPECT_EQ(lines[1], "  1,  3,  2,  1");
    EXPECT_EQ(lines[2], "   4");
    EXPECT_EQ(lines[3], "  17");
    EXPECT_EQ(lines[4], "  1,      0.00,    500.00,      0.50,     -0.30  ;POINT");
    EXPECT_EQ(lines[5], "  1,     -4.25,      1.00,      2.00,      5.00,      3.00,      4.00");
    EXPECT_EQ(lines[6], "  2,    -12.00,      0.00,      0.00,      0.00,      0.00,      0.00");
    EXPECT_EQ(lines[7], "  2,   1000.00,    500.00,      0.50,     -0.30  ;POINT");

    // Counts beyond the record are held to it.
    CDZDATA.NP = INT_MAX;
    CDZDATA.NE = -4;
    CDZDATA.NL = 99;
    WRTXTOUT();
    EXPECT_EQ(Lines("DZ.OUT").at(0), "240,  0, 36");
    std::memset(&CDZDATA, 0, sizeof CDZDATA);
}

} // namespace
