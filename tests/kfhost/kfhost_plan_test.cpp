// kfhost plan from the outside: the sample's foundation plan drawn with the
// label of every member, column, footing and pile cap and the kind name of
// every strip footing, its 3-D view without texts on request, both listed in
// the folder's manifest; a project without a model file draws nothing.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/recording_host.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(NVRB_SOURCE_DIR) / "examples" / "sample";

std::string read_all(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::size_t count_of(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

class KfhostPlan : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kfhost-plan-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        out_ = scratch_ / "out";
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // The exit status of kfhost plan on PROJECT with ARGS; its output in output_.
    int plan(const fs::path& project, const std::string& args)
    {
        const fs::path log = scratch_ / "log.txt";
        const std::string command = "'" + std::string(NVRB_KFHOST) + "' plan '" + project.string() + "' -o '" +
                                    out_.string() + "' " + args + " > '" + log.string() + "' 2>&1";
        const int raw = std::system(command.c_str());
        output_ = read_all(log);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    fs::path scratch_, out_;
    std::string output_;
};

TEST_F(KfhostPlan, TheSamplesPlanShowsEveryMemberColumnFootingAndCapWithItsLabelAndEveryStripFootingsKind)
{
    ASSERT_EQ(plan(kSample, ""), 0) << output_;
    EXPECT_NE(output_.find("plan: plan.svg"), std::string::npos) << output_;
    const std::string svg = read_all(out_ / "plan.svg");
    // Four strip footings, a foundation beam, a ground beam, two ring beams.
    for (const char* label : {">TJ-1<", ">TJ-2<", ">TJ-3<", ">TJ-4<", ">DL-1<", ">LL-1<", ">QL-1<", ">QL-2<"})
        EXPECT_EQ(count_of(svg, label), 1u) << label;
    // Ten columns, the isolated footing under column 6, the pile cap under
    // column 7.
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(count_of(svg, ">KZ" + std::to_string(j) + "<"), 1u) << j;
    EXPECT_EQ(count_of(svg, ">J-1<"), 1u);
    EXPECT_EQ(count_of(svg, ">CT-1<"), 1u);
    // The kinds of the footings' records: brick, rubble, plain and
    // reinforced concrete.
    for (const std::string& kind : {utf8(u8">砖<"), utf8(u8">毛石<"), utf8(u8">素砼<"), utf8(u8">钢砼<")})
        EXPECT_EQ(count_of(svg, kind), 1u) << kind;
    EXPECT_FALSE(fs::exists(out_ / "plan-3d.svg"));
    EXPECT_FALSE(fs::exists(out_ / "plan.png"));
    EXPECT_NE(read_all(out_ / "kfhost-drawings.txt").find("plan.svg"), std::string::npos);
}

TEST_F(KfhostPlan, The3dViewComesBesideThePlanAndAPlainRunRemovesItAgain)
{
    ASSERT_EQ(plan(kSample, "--3d --png"), 0) << output_;
    EXPECT_NE(output_.find("3-D view: plan-3d.svg"), std::string::npos) << output_;
    for (const char* name : {"plan.svg", "plan.png", "plan-3d.svg", "plan-3d.png"})
        EXPECT_TRUE(fs::is_regular_file(out_ / name)) << name;
    // The bodies are drawn as their outlines at two levels joined at the
    // corners: many more lines than the plan's.
    const std::string solid = read_all(out_ / "plan-3d.svg");
    EXPECT_GT(count_of(solid, "<path"), 2 * count_of(read_all(out_ / "plan.svg"), "<path"));
    // Labels and kind names belong to the plan: the 3-D view has none.
    EXPECT_EQ(count_of(solid, "<text"), 0u);
    const std::string manifest = read_all(out_ / "kfhost-drawings.txt");
    EXPECT_NE(manifest.find("plan-3d.svg"), std::string::npos);

    ASSERT_EQ(plan(kSample, ""), 0) << output_;
    EXPECT_FALSE(fs::exists(out_ / "plan-3d.svg"));
    EXPECT_FALSE(fs::exists(out_ / "plan-3d.png"));
    EXPECT_TRUE(fs::is_regular_file(out_ / "plan.svg"));
}

TEST_F(KfhostPlan, AProjectWithoutAModelFileDrawsNothing)
{
    const fs::path bare = scratch_ / "bare";
    fs::create_directories(bare);
    fs::copy_file(kSample / "project.json", bare / "project.json");
    fs::copy_file(kSample / "site.dz", bare / "site.dz");
    EXPECT_EQ(plan(bare, ""), 1);
    EXPECT_NE(output_.find("the project has no model file kfsr.kf"), std::string::npos) << output_;
    EXPECT_FALSE(fs::exists(out_ / "plan.svg"));
}

}  // namespace
