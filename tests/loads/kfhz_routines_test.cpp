// Starting QUB for the civil-defence loads, and the small load routines.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <filesystem>

#include "formula_fixture.h"
#include "loads/kfhz_routines.h"
#include "support/recording_host.h"

namespace fs = std::filesystem;

namespace {

class RunQub : public FormulaFileTest {
protected:
    // A stand-in QUB in FOLDER that writes its arguments to args.txt in the
    // working folder and ends with STATUS.
    static void PutQub(const fs::path& folder, int status)
    {
        fs::create_directories(folder);
        const std::string script = folder / "QUBRV3.EXE";
        // A bar follows every argument, so "-KF|" proves that exactly one argument arrived. The
        // file name is relative, so args.txt also shows which folder the program ran in.
        write(script, "#!/bin/sh\nprintf '%s|' \"$@\" > args.txt\nexit " + std::to_string(status) + "\n");
        ::chmod(script.c_str(), 0755);
    }

    int32_t Run(HostOps* inner)
    {
        recorder_ = std::make_unique<RecordingHost>(inner);
        m_pCfg = recorder_.get();
        // No test expects this start value, so a run that left ierr unwritten would fail.
        int32_t ierr = 12345;
        RUNRFLOAD(ierr);
        return ierr;
    }

    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const LoggedCall& c : recorder_->of("MSGBOX")) {
            EXPECT_EQ(c.i(2), 3);  // text, its length, the box kind
            texts.push_back(c.text(0));
        }
        return texts;
    }

    std::unique_ptr<RecordingHost> recorder_;
};

const std::string kFailure = utf8(u8"RV数据有问题，人防荷载不能读入，请重新运行RV、KF程序");

TEST_F(RunQub, StartedFromTheProgramFolderWithItsArgument)
{
    PutQub(program_, 0);
    EXPECT_EQ(Run(host_.get()), 0);
    EXPECT_EQ(bytes_of(work_file("args.txt")), "-KF|");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RunQub, AFailingRunIsReported)
{
    PutQub(program_, 3);
    EXPECT_EQ(Run(host_.get()), 3);
    EXPECT_EQ(Boxes(), std::vector<std::string>{kFailure});
}

TEST_F(RunQub, AFolderNameIsNeverACommand)
{
    // If a shell read this path unquoted, it would split at the blank and the semicolon and run
    // "touch hacked", leaving that file in the working folder.
    const fs::path odd = dir_ / "a b;touch hacked";
    PutQub(odd, 0);
    PlotHostOptions options;
    options.program_dir = odd;
    PlotHost host(options);
    EXPECT_EQ(Run(&host), 0);
    EXPECT_EQ(bytes_of(work_file("args.txt")), "-KF|");
    EXPECT_FALSE(fs::exists(work_file("hacked")));
    // The local host ends before TearDown runs, so the module is cut off from the recorder that
    // still points to it.
    m_pCfg = nullptr;
}

// -1 stands for a program that could not be started; a program that did run gives its own exit
// status, such as the 3 above.
TEST_F(RunQub, NoProgramNoRun)
{
    EXPECT_EQ(Run(host_.get()), -1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{kFailure});
}

TEST_F(RunQub, NoProgramFolderNoRun)
{
    // A program of that name at the root must never be the one started.
    EXPECT_EQ(Run(nullptr), -1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{kFailure});
    EXPECT_EQ(recorder_->of("GETPATH").size(), 1u);
    EXPECT_EQ(recorder_->of("GETPATH")[0].text(0), "KF");
}

TEST(SmallLoadRoutines, PackedNumbers)
{
    // The number is rounded to an integer, halves away from zero, and cut as 12|345|67 for
    // 1234567: i1 takes the front, i3 the middle three digits and i2 the last two, each times 10,
    // and r is their sum. So -250.5 becomes -251, which gives 0, -20 and -510.
    const struct {
        float x;
        int32_t i1, i2, i3;
        float r;
    } cases[] = {
        {1234567.4f, 120, 670, 3450, 4240.0f},
        {-250.5f, 0, -510, -20, -530.0f},
        {0.5f, 0, 10, 0, 10.0f},
        {3e9f, 214740, 470, 8360, 223570.0f},  // beyond the integer range: its largest
    };
    for (const auto& c : cases) {
        int32_t i1 = -1, i2 = -1, i3 = -1;
        float r = -1;
        GETDOUBLEDATA1(c.x, i1, i2, i3, r);
        EXPECT_EQ(i1, c.i1) << c.x;
        EXPECT_EQ(i2, c.i2) << c.x;
        EXPECT_EQ(i3, c.i3) << c.x;
        EXPECT_EQ(r, c.r) << c.x;
    }
}

TEST(SmallLoadRoutines, IntervalOfAValue)
{
    // Interval ip runs from above table[ip - 1] up to and including table[ip], so 20 lies in
    // interval 1 and 21 in 2. A value outside, the lowest bound 10 included, gives n + 1 = 4; a
    // count of zero or less gives 1.
    const int16_t table[] = {10, 20, 30, 40};
    const struct {
        int32_t n, x, ip;
    } cases[] = {{3, 20, 1}, {3, 21, 2}, {3, 40, 3}, {3, 10, 4}, {3, 41, 4}, {3, 5, 4}, {0, 20, 1}, {-2, 20, 1}};
    for (const auto& c : cases) {
        int32_t ip = -1;
        GETIP(c.n, table, c.x, ip);
        EXPECT_EQ(ip, c.ip) << c.n << " " << c.x;
    }
}

TEST(SmallLoadRoutines, PlaceholdersWriteNothing)
{
    char t[5][80] = {"question", "a", "b", "c", "d"};
    // The start values are all distinct and not zero, so any write by the routines would show.
    // IFINTHESTRING gives 0 even though the second text begins with the first.
    int32_t answer = 7, deflt = 4;
    int32_t flags1[3] = {1, 2, 3}, flags2[3] = {4, 5, 6};
    CONFIRM2(t[0], 80, t[1], 80, t[2], 80, t[3], 80, t[4], 80, answer, deflt, flags1, flags2);
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(deflt, 4);
    EXPECT_EQ(flags1[2], 3);
    EXPECT_EQ(flags2[0], 4);
    EXPECT_STREQ(t[0], "question");
    char name[80] = "old.dz";
    int32_t result = 9999;
    OPENFILEDLG("title", 5, "filter", 6, name, 80, result);
    EXPECT_STREQ(name, "old.dz");
    EXPECT_EQ(result, 9999);
    EXPECT_EQ(IFINTHESTRING("/work", 5, "/work/a.dz", 10), 0);
    EXPECT_EQ(REREADRV(), 0);
}

}  // namespace
