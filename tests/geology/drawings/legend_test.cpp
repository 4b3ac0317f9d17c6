// TUNAM: the soil legend's rows, blocks, names and values on the
// character-cell screen, worked from the fixture's layer averages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geology/data/dz_tables.h"
#include "geology/drawings/legend.h"
#include "rt/text_field.h"
#include "shared/cdzdata.h"
#include "site_fixture.h"

namespace {

class Legend : public SoilSite {
protected:
    // The SCRTEXT texts written at column COL, trailing blanks cut.
    std::vector<std::string> texts_at(long long col) const
    {
        std::vector<std::string> out;
        for (const LoggedCall& c : host->of("SCRTEXT"))
            if (c.i(4) == col) out.emplace_back(rt::trim_trailing(c.text(1)));
        return out;
    }
};

TEST_F(Legend, ShowsEachLayersBlockNameAndModulus)
{
    TUNAM(0, 1, 5, 10);
    // Three layers take two rows each from row 5; the texts stand on the
    // second row of each.
    const auto boxes = host->of("SCRBOX");
    ASSERT_EQ(boxes.size(), 4u);
    const long long expected[4][5] = {{5, 6, 10, 14, 1}, {7, 8, 10, 14, 2}, {9, 10, 10, 14, 3}, {5, 10, 15, 23, 2}};
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t a = 0; a < 5; ++a) EXPECT_EQ(boxes[k].i(a), expected[k][a]) << "box " << k << " arg " << a;
    const auto texts = host->of("SCRTEXT");
    ASSERT_EQ(texts.size(), 9u);
    // The numbers in the blocks: attribute colour * 256 + 14.
    EXPECT_EQ(texts[0].text(1), " 1");
    EXPECT_EQ(texts[0].i(3), 6);
    EXPECT_EQ(texts[0].i(4), 11);
    EXPECT_EQ(texts[0].i(5), 1 * 256 + 14);
    EXPECT_EQ(texts[2].text(1), " 3");
    EXPECT_EQ(texts[2].i(3), 10);
    EXPECT_EQ(texts[2].i(5), 3 * 256 + 14);
    // Names of classes 1, 4 and 9 (code 73), then "E=" and the whole modulus.
    EXPECT_EQ(texts_at(15), (std::vector<std::string>{utf8(u8"填土"), utf8(u8"粘性土"), utf8(u8"中砂")}));
    EXPECT_EQ(texts_at(25), (std::vector<std::string>{"E=  3000", "E=  6500", "E= 18000"}));
    EXPECT_EQ(texts[3].i(5), 527);
    EXPECT_EQ(texts[4].i(5), 15);
    EXPECT_EQ(texts[7].i(3), 10);
}

TEST_F(Legend, ShowsTheStateValueBySoilCode)
{
    struct Case {
        int code;
        float state;
        std::string shown;  // empty: no value text
    };
    const Case cases[] = {
        {73, -2.0f, utf8(u8"中密")}, {73, 17.6f, "N=  18"}, {81, -4.0f, utf8(u8"松散")}, {1, 2.0f, utf8(u8"中值")}, {1, -0.25f, "I=0.25"},
        {1, 5.0f, ""},  {4, 0.45f, "I=0.45"},  {5, 35.0f, "W=35.0"}, {6, 0.8f, "E=0.80"}, {6, -0.3f, "I=0.30"},
        {4, 0.0f, ""},
    };
    for (const Case& c : cases) {
        host->clear();
        CDZDATA.KSOIL[2] = c.code;
        dz::set_avg(5, 3, c.state);
        TUNAM(0, -1, 1, 1);
        // Layer 3's texts stand on row 6; its value at column 16.
        std::vector<std::string> values;
        for (const LoggedCall& t : host->of("SCRTEXT"))
            if (t.i(3) == 6 && t.i(4) == 16) values.emplace_back(t.text(1));
        if (c.shown.empty())
            EXPECT_TRUE(values.empty()) << c.code << " " << c.state;
        else
            EXPECT_EQ(values, std::vector<std::string>{c.shown}) << c.code << " " << c.state;
    }
}

TEST_F(Legend, TakesTheCodeAsClassInModeTwo)
{
    TUNAM(0, 2, 1, 1);
    // Code 73 is no class 1..19: layer 3 shows neither name nor value.
    EXPECT_EQ(texts_at(6), (std::vector<std::string>{utf8(u8"填土"), utf8(u8"粘性土")}));
    EXPECT_EQ(texts_at(16).size(), 2u);
}

TEST_F(Legend, FourteenLayersTakeOneRowEachThirteenTwo)
{
    for (const int layers : {13, 14}) {
        host->clear();
        CDZDATA.NL = layers;
        for (int l = 1; l <= layers; ++l) CDZDATA.KSOIL[l - 1] = 4;
        TUNAM(0, 1, 1, 1);
        const auto boxes = host->of("SCRBOX");
        ASSERT_EQ(boxes.size(), static_cast<std::size_t>(layers + 1));
        const long long rows = layers == 14 ? 1 : 2;
        EXPECT_EQ(boxes[1].i(0), 1 + rows) << layers;
        EXPECT_EQ(boxes[1].i(1), 2 * rows) << layers;
        EXPECT_EQ(boxes.back().i(1), layers * rows) << layers;
        // Colours repeat after seven layers.
        EXPECT_EQ(boxes[7].i(4), 1) << layers;
    }
}

} // namespace
