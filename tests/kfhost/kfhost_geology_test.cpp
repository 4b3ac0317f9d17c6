// kfhost geology from the outside: the sample's soil legend, point columns
// and section drawn from the picks given on the command line; a section line
// that misses the mesh and a project without a geology file.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs the kfhost program as a child process and judges it by exit status, captured output and the
// SVG files it leaves. Each test starts with its own empty scratch folder, which holds the log and
// the output folder, so a drawing found there comes from that test's own run. Every run goes
// through geology(), which hands back the status and fills the output text that failing checks
// print.
const fs::path kSample = fs::path(NVRB_SOURCE_DIR) / "examples" / "sample";

// A u8 literal has type char8_t in C++20 and does not convert to std::string; the cast keeps its
// UTF-8 bytes for searching.
std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// A file that cannot be opened gives an empty string, so a missing drawing fails the text
// searches.
std::string file_text(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class KfhostGeology : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's real name over the X's, so the string must be writable and
        // is copied to scratch_ only afterwards.
        std::string pattern = (fs::temp_directory_path() / "kfhost-geology-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // Runs kfhost geology on PROJECT into OUT with ARGS; both outputs.
    int geology(const fs::path& project, const std::string& args, std::string& output) const
    {
        const fs::path log = scratch_ / "log.txt";
        // Quotes keep each path one word, while args stays bare so that the shell splits it into
        // options.
        const std::string command = "'" + std::string(NVRB_KFHOST) + "' geology '" + project.string() + "' -o '" +
                                    out().string() + "' " + args + " > '" + log.string() + "' 2>&1";
        const int raw = std::system(command.c_str());
        output = file_text(log);
        // system() returns a wait status, not the exit code; -1 marks a run that did not exit
        // normally and matches no expected status.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    fs::path out() const { return scratch_ / "out"; }

    fs::path scratch_;
};

TEST_F(KfhostGeology, DrawsTheSamplesLegendColumnsAndSection)
{
    std::string output;
    // Columns at borehole 1 and inside the mesh; the section across it.
    ASSERT_EQ(geology(kSample, "--legend --points -3000,-3000 17000,8000 --section -3000,8000,37000,8000", output), 0)
        << output;
    const std::string legend = file_text(out() / "legend.svg");
    for (const char8_t* name : {u8"填土", u8"粘性土", u8"中砂", u8"园砾"})
        EXPECT_NE(legend.find(utf8(name)), std::string::npos) << utf8(name);
    EXPECT_NE(legend.find("E=  3050"), std::string::npos);  // the mean modulus of the fill
    const std::string points = file_text(out() / "points.svg");
    EXPECT_NE(points.find(utf8(u8"点地质柱状图")), std::string::npos);
    EXPECT_NE(points.find("-25.0"), std::string::npos);
    const std::string section = file_text(out() / "section.svg");
    EXPECT_NE(section.find(utf8(u8"地质剖面图")), std::string::npos);
    EXPECT_NE(output.find("section: section.svg"), std::string::npos) << output;
}

TEST_F(KfhostGeology, ASectionBesideTheMeshIsNotDrawn)
{
    std::string output;
    EXPECT_EQ(geology(kSample, "--section 100000,100000,120000,100000", output), 2) << output;
    EXPECT_NE(output.find("section: not drawn"), std::string::npos) << output;
    EXPECT_NE(output.find(utf8(u8"剖面线不经过地质网格")), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(out() / "section.svg"));
}

TEST_F(KfhostGeology, AProjectWithoutGeologyIsRefused)
{
    const fs::path project = scratch_ / "project";
    fs::create_directories(project);
    std::string json = file_text(kSample / "project.json");
    // The trailing comma goes with the entry, so the remaining JSON stays valid.
    const std::string named = "\"geology\": \"site.dz\",";
    // Without this stop, erase() would throw on npos.
    ASSERT_NE(json.find(named), std::string::npos);
    json.erase(json.find(named), named.size());
    // The temporary stream closes at the end of the statement, so the file is complete before
    // kfhost reads it.
    std::ofstream(project / "project.json") << json;
    std::string output;
    EXPECT_EQ(geology(project, "--legend", output), 1) << output;
    EXPECT_NE(output.find("no geology file"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(out() / "legend.svg"));
}

}  // namespace
