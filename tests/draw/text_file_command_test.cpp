// File commands given as text, and the start of a drawing file on a unit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "draw/drawing_file.h"
#include "draw/file_command.h"
#include "plothost/host_cell.h"
#include "rt/units.h"
#include "support/recording_host.h"
#include "system/system.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder, named after the process id so that parallel runs do not share
// it, and collects message box texts instead of showing them.
class FileCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("nvrb_fc_" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left; otherwise old
        // files could satisfy or upset the exists checks.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        sys::set_message_box_handler([this](const std::string& text, bool ok_cancel) {
            messages.push_back(text);
            // Every message raised during these tests must be a plain notice, not an OK/Cancel
            // question.
            EXPECT_FALSE(ok_cancel);
            return sys::kAnswerOk;
        });
    }
    void TearDown() override
    {
        // The handler captures this, so it has to be replaced before the fixture is destroyed.
        sys::set_message_box_handler({});
        fs::remove_all(dir_);
    }

    // The command in a blank-padded text of 80.
    static void run(const std::string& command)
    {
        std::string cmd = command;
        // resize would silently cut a longer command, so a temporary folder with a very long path
        // fails here instead.
        ASSERT_LE(cmd.size(), 80u);
        cmd.resize(80, ' ');
        FSYSTEM(cmd.data(), 80);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next command runs.
    void touch(const std::string& name) const { std::ofstream(dir_ / name) << "x"; }
    bool exists(const std::string& name) const { return fs::exists(dir_ / name); }

    std::vector<std::string> messages;

private:
    fs::path dir_;
};

TEST_F(FileCommands, MakeFolder)
{
    run("MD " + path("sub"));
    EXPECT_TRUE(fs::is_directory(path("sub")));
    // The name is taken from the fourth character on, whatever stands before it.
    run("MDX" + path("other"));  // the third character is not looked at
    EXPECT_TRUE(fs::is_directory(path("other")));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileCommands, DeleteFiles)
{
    touch("a.T");
    touch("b.T");
    touch("keep.txt");
    run("DEL " + path("a.T"));
    EXPECT_FALSE(exists("a.T"));
    EXPECT_TRUE(exists("b.T"));
    // The pattern is in lower case and the file is b.T, so matching ignores case; keep.txt shows
    // that the extension still counts.
    run("DEL " + path("*.t"));
    EXPECT_FALSE(exists("b.T"));
    EXPECT_TRUE(exists("keep.txt"));
}

TEST_F(FileCommands, Rename)
{
    touch("a.txt");
    run("REN " + path("a.txt") + " " + path("b.txt"));
    EXPECT_FALSE(exists("a.txt"));
    EXPECT_TRUE(exists("b.txt"));
    // Blanks before the old name are skipped.
    run("REN    " + path("b.txt") + " " + path("c.txt"));
    EXPECT_TRUE(exists("c.txt"));
}

// A missing name is passed over silently, unlike an unknown command, which raises a message.
TEST_F(FileCommands, RenameWithoutBothNamesDoesNothing)
{
    touch("c.txt");
    run("REN");
    run("REN " + path("c.txt"));
    EXPECT_TRUE(exists("c.txt"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileCommands, OtherTextsAreReportedAndNotRun)
{
    touch("a.txt");
    // Lower case is no command of the three; a shell would have run these.
    run("ren " + path("a.txt") + " " + path("b.txt"));
    // If this text reached a shell, made would appear and a.txt would vanish; the checks below
    // look for both.
    run("touch " + path("made") + "; rm " + path("a.txt"));
    EXPECT_TRUE(exists("a.txt"));
    EXPECT_FALSE(exists("b.txt"));
    EXPECT_FALSE(exists("made"));
    // Asserted rather than expected, because messages[0] is read next.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("ren "), std::string::npos);
}

TEST_F(FileCommands, CommandIsReadWithinItsField)
{
    // "MD" and a name in a field of 6 bytes with more text behind it: only the
    // field counts.
    const std::string name = path("f");
    const std::string text = "MD " + name + "zzz";
    // The length covers the three command characters and the name, so the folder must be f and not
    // fzzz.
    FSYSTEM(text.data(), static_cast<int>(3 + name.size()));
    EXPECT_TRUE(fs::is_directory(name));
    EXPECT_FALSE(fs::exists(name + "zzz"));
}

TEST_F(FileCommands, DrawingFileReplacesTheOldFile)
{
    touch("OLD.T");
    RecordingHost host;
    ScopedHost installed(&host);
    std::string name = path("OLD.T");
    const int32_t nlen = static_cast<int32_t>(name.size());
    // Pads the field beyond the name, so that the field length and nlen differ and a mix-up of the
    // two can show.
    name.resize(40 > name.size() ? 40 : name.size() + 5, ' ');
    OPENFL_(88, name.data(), static_cast<int>(name.size()), nlen);
    EXPECT_FALSE(exists("OLD.T"));
    // Opening is left to the host: the old file is deleted, but the runtime's own unit 88 stays
    // closed. With no unit open beforehand, no CLOSEFILE is expected either.
    EXPECT_FALSE(rt::unit_is_open(88));
    ASSERT_EQ(host.names(), std::vector<std::string>{"OPENFILE"});
    EXPECT_EQ(host.calls[0].i(0), 88);
    EXPECT_EQ(host.calls[0].text(1).substr(0, nlen), path("OLD.T"));
    EXPECT_EQ(host.calls[0].i(3), nlen);
}

TEST_F(FileCommands, DrawingFileOnAnOpenUnitFinishesItFirst)
{
    touch("busy.txt");
    ASSERT_TRUE(rt::ok(rt::open_unit(88, path("busy.txt"), rt::OpenSpec{})));
    RecordingHost host;
    ScopedHost installed(&host);
    std::string name = "$.T";
    name.resize(40, ' ');
    OPENFL_(88, name.data(), 40, 3);
    // The order matters: the unit has to be finished before the same number is opened again.
    EXPECT_EQ(host.names(), (std::vector<std::string>{"CLOSEFILE", "OPENFILE"}));
    EXPECT_TRUE(exists("busy.txt"));  // the unit's old file is kept
    // The name has no folder, so any such file would lie in the current folder, which TearDown
    // does not clear.
    fs::remove("$.T");
    // Units outlive the fixture, and other tests here count on 88 being closed.
    rt::close_unit(88);
}

TEST_F(FileCommands, DrawingFileNameIsHeldWithinItsField)
{
    RecordingHost host;
    ScopedHost installed(&host);
    const std::string field = path("X.T");
    touch("X.T");
    // A length beyond the field uses the field; a negative one an empty name.
    OPENFL_(88, field.data(), static_cast<int>(field.size()), 500);
    EXPECT_FALSE(exists("X.T"));
    touch("X.T");
    OPENFL_(88, field.data(), static_cast<int>(field.size()), -1);
    // The empty name deletes nothing, yet the host is still asked to open, hence two OPENFILE
    // calls in total.
    EXPECT_TRUE(exists("X.T"));
    EXPECT_EQ(host.of("OPENFILE").size(), 2u);
}

}  // namespace
