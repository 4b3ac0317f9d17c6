// The default formulas: the whole list for the default coefficients, and the
// coefficients as they stand when the list is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "loads/default_formulas.h"
#include "loads/formula_files.h"
#include "plothost/gbk.h"

namespace {

// The expected list, one formula a line in UTF-8, "*" before a starred one.
std::vector<std::string> ExpectedLines()
{
    // A file that cannot be opened gives an empty list, which the size check of the calling test
    // then reports. getline removes only the line feed, so a carriage return in the file would
    // stay in the line and break the comparison.
    std::ifstream in(std::string(NVRB_SOURCE_DIR) + "/tests/loads/data/default_formulas.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(DefaultFormulas, TheWholeListForTheDefaultCoefficients)
{
    const std::vector<CComFormula> list = DefaultFormulas(CComCoef{});
    const std::vector<std::string> expected = ExpectedLines();
    // Both sizes are asserted before the loop, because it indexes the two lists with one counter.
    ASSERT_EQ(expected.size(), 824u);
    ASSERT_EQ(list.size(), 824u);
    for (std::size_t k = 0; k < list.size(); ++k) {
        // The formula texts are GBK and the expected lines UTF-8, so the text is converted first;
        // the star is kept apart from it in the entry and is put back in front here.
        const std::string line = (list[k].star == 1 ? "*" : "") + gbk_to_utf8(list[k].text.data(), list[k].text.size());
        EXPECT_EQ(line, expected[k]) << "formula " << k;
        EXPECT_EQ(list[k].selected, 0);
    }
}

TEST(DefaultFormulas, CountsAndExamples)
{
    const std::vector<CComFormula> list = DefaultFormulas(CComCoef{});
    auto count = [&](const char* source) {
        return std::count_if(list.begin(), list.end(), [&](const CComFormula& f) { return f.text.starts_with(source); });
    };
    // The prefixes are compared as bytes, which works because the literals here are GBK like the
    // list.
    EXPECT_EQ(count("附加"), 4);
    EXPECT_EQ(count("HOV"), 228);
    EXPECT_EQ(count("YK"), 128);
    EXPECT_EQ(count("LOBIS"), 228);
    auto has = [&](const char* text) {
        return std::any_of(list.begin(), list.end(), [&](const CComFormula& f) { return f.text == text; });
    };
    EXPECT_TRUE(has("HOV标准组合:1.00*恒+1.00*活"));
    EXPECT_TRUE(has("HOV基本组合:1.35*恒+0.70*1.40*活"));
    // The 0.38 is derived: 0.50 at position 9 divided by 1.30 at position 8 is 0.3846, written
    // with two decimals.
    EXPECT_TRUE(has("HOV标准组合:1.00*(恒+0.50*活)+1.00*地x+0.38*竖地"));
    EXPECT_TRUE(has("HOV基本组合:1.20*(恒+0.50*活+0.50*吊1)+0.20*1.40*风x+1.30*地x+0.50*竖地"));
    EXPECT_TRUE(has("YK标准组合:1.00*恒+1.00*风x"));
    // A byte search for the minus is exact in GBK text, since the second byte of a two-byte
    // character is never below 0x40.
    EXPECT_FALSE(std::any_of(list.begin(), list.end(), [](const CComFormula& f) {
        return f.text.starts_with("YK") && f.text.find('-') != std::string::npos;
    }));
}

TEST(DefaultFormulas, WrittenFromTheCoefficientsAsTheyStand)
{
    std::array<float, 15> record{};
    CComCoef coef;
    // The record starts from the defaults, so only the positions set below differ. The
    // coefficients are a local object, and the shared ones need no restoring.
    coef.Get(record.data());
    record[11] = 0.80f;  // the crane coefficient
    record[8] = 2.0f;    // the horizontal seismic factor
    record[9] = 0.50f;
    coef.Set(record.data());
    const std::vector<CComFormula> list = DefaultFormulas(coef);
    auto has = [&](const char* text) {
        return std::any_of(list.begin(), list.end(), [&](const CComFormula& f) { return f.text == text; });
    };
    EXPECT_TRUE(has("HOV基本组合:1.20*恒+1.40*活+0.80*1.40*吊1"));
    // 0.50 / 2.0 = 0.25 takes the place of the default 0.38.
    EXPECT_TRUE(has("HOV标准组合:1.00*(恒+0.50*活)+1.00*地x+0.25*竖地"));
    EXPECT_FALSE(has("HOV基本组合:1.20*恒+1.40*活+0.70*1.40*吊1"));
}

}  // namespace
