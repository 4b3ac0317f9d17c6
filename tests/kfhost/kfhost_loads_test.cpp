// kfhost loads on the sample project: the DUNRA source with its civil-defence
// case from the sample's WFRC.DUN and its two anti-flotation cases, a source
// the formulas do not offer, and a project without a model file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/recording_host.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(NVRB_SOURCE_DIR) / "examples" / "sample";

struct Outcome {
    int status = -1;
    std::string out, err;
};

class KfhostLoads : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kfhost-loads-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
    }
    void TearDown() override { fs::remove_all(scratch_); }

    static std::string Read(const fs::path& p)
    {
        std::ifstream in(p);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    Outcome Kfhost(const std::string& args) const
    {
        const std::string command = std::string("'") + NVRB_KFHOST + "' loads " + args + " > '" +
                                    (scratch_ / "out").string() + "' 2> '" + (scratch_ / "err").string() + "'";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(scratch_ / "out"), Read(scratch_ / "err")};
    }

    fs::path scratch_;
};

TEST_F(KfhostLoads, PrintsTheCasesAndNodeValuesOfTheSource)
{
    const Outcome r = Kfhost("'" + kSample.string() + "' --source dunra --json");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["label"], "DUNR LOAD:");
    EXPECT_EQ(j["source"], 6);
    // DUNRA's 12 default formulas that the sample's loads fill, then the
    // civil-defence case and the two anti-flotation cases.
    const auto& cases = j["cases"];
    ASSERT_EQ(cases.size(), 15u);
    EXPECT_EQ(cases[12]["code"], utf8(u8"632 人防荷载(1.2恒+人防)"));
    EXPECT_EQ(cases[13]["code"], utf8(u8"613 标准抗浮(1.0恒-水)"));
    EXPECT_EQ(cases[6]["formula"], utf8(u8" 15 DUNRA基本组合:1.20*恒+1.40*活"));
    ASSERT_EQ(j["nodes"].size(), 10u);
    // Node 5, case 13: the column of WFRC.DUN 200 mm beside it: N = 850,
    // 850 x 0.2 + 25, 0 + 40, -12, 8.
    const auto& civil = j["nodes"][4]["values"][12];
    EXPECT_EQ(civil, nlohmann::json::parse("[850, 195, 40, -12, 8, 0]"));
    // Node 1, case 7: 1.2 x (DUNRA's dead 120 + the additional 50) + 1.4 x
    // the live 20 = 232, and 1.2 x the other dead values: (232, -4.8, -7.2,
    // 3.6, 2.4); grid line 1 carries no DUNRA load.
    const auto& basic = j["nodes"][0]["values"][6];
    constexpr std::array<double, 5> kBasic{232, -4.8, -7.2, 3.6, 2.4};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(basic[k].get<double>(), kBasic[k], 1e-3) << k;
}

TEST_F(KfhostLoads, ASourceWithoutFormulasIsRefused)
{
    const Outcome r = Kfhost("'" + kSample.string() + "' --source yk");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("among those offered: direct hov dunra"), std::string::npos) << r.err;
}

TEST_F(KfhostLoads, AProjectWithoutAModelFileIsRefused)
{
    const Outcome r = Kfhost("'" + scratch_.string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("kfsr.kf"), std::string::npos) << r.err;
}

}  // namespace
