// kfhost pile from the outside: the sample project's pile analysed with its
// geology, the table and the chart written, the results printed as JSON; a
// pile too long for the point tables ends with the module's message.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(NVRB_SOURCE_DIR) / "examples" / "sample";

class KfhostPile : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kfhost-pile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // Runs kfhost pile on the sample into OUT with ARGS; standard output only.
    int pile(const std::string& args, std::string& output) const
    {
        const fs::path log = scratch_ / "log.txt";
        const std::string command = "'" + std::string(NVRB_KFHOST) + "' pile '" + kSample.string() + "' -o '" +
                                    (scratch_ / "out").string() + "' " + args + " > '" + log.string() + "' 2>&1";
        const int raw = std::system(command.c_str());
        std::ifstream in(log);
        std::ostringstream text;
        text << in.rdbuf();
        output = text.str();
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    fs::path scratch_;
};

constexpr char kLoads[] = "--size 0.8 --length 20 --top 0 --force 100 --moment 50 --axial 1000";

TEST_F(KfhostPile, AnalysesWithTheGeologyAndWritesTableAndChart)
{
    std::string output;
    ASSERT_EQ(pile(std::string(kLoads) + " --concrete 25 --steel 2 --json", output), 0) << output;
    const std::string json = output.substr(output.rfind("{\"points\""));
    const nlohmann::json j = nlohmann::json::parse(json.substr(0, json.find('\n')));
    EXPECT_TRUE(j["geology"].get<bool>());
    ASSERT_FALSE(j["points"].empty());
    // Depths run from EFREE down; the moment at the first point is
    // MOM0 + HF0 * EFREE; KMAX names the largest moment.
    const double efree = j["EFREE"];
    EXPECT_NEAR(j["points"][0]["depth"].get<double>(), efree, 1e-5);
    EXPECT_NEAR(j["points"][0]["moment"].get<double>(), 50.0 + 100.0 * efree, 0.05);
    const int kmax = j["KMAX"];
    double largest = -1e9;
    for (const auto& p : j["points"]) largest = std::max(largest, p["moment"].get<double>());
    EXPECT_EQ(j["points"][kmax - 1]["moment"].get<double>(), largest);
    // C25 of the older edition: Ec 28000 N/mm^2; grade 2 steel: Es 200000.
    EXPECT_EQ(j["moduli"]["Ec"].get<double>(), 28000.0);
    EXPECT_EQ(j["moduli"]["Es"].get<double>(), 200000.0);
    EXPECT_TRUE(fs::is_regular_file(scratch_ / "out" / "pile.txt"));
    EXPECT_TRUE(fs::is_regular_file(scratch_ / "out" / "AAA.svg"));
}

TEST_F(KfhostPile, TooLongAPileIsRefusedWithTheMessage)
{
    std::string output;
    EXPECT_EQ(pile("--size 0.8 --length 130 --top 0 --force 100 --moment 50 --axial 1000", output), 2);
    EXPECT_NE(output.find("150"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(scratch_ / "out" / "AAA.svg"));
}

}  // namespace

namespace {

TEST(KfhostContours, OneDrawingPerLayerTop)
{
    std::string pattern = (fs::temp_directory_path() / "kfhost-contours-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path out = fs::path(pattern) / "out";
    const std::string command = "'" + std::string(NVRB_KFHOST) + "' contours '" + kSample.string() + "' -o '" +
                                out.string() + "' > /dev/null 2>&1";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0);
    // The sample's geology has four layers: fill, silty clay, sand, gravel.
    for (const char* name : {"contours-01.svg", "contours-02.svg", "contours-03.svg", "contours-04.svg"})
        EXPECT_TRUE(fs::is_regular_file(out / name)) << name;
    EXPECT_FALSE(fs::exists(out / "contours-05.svg"));
    fs::remove_all(pattern);
}

}  // namespace
