/*
 * Exercises the sys file calls on real files in a folder made anew for each test. The calls look
 * names up without regard to letter case, and the tests pin down which file is then found, deleted
 * or renamed. Expected failures come back as false, zero or an empty optional, not as an
 * exception.
 */
#include <gtest/gtest.h>


#include <filesystem>
#include <string>

#include "support/temp_folder.h"
#include "system/system.h"

namespace fs = std::filesystem;

namespace {

using SystemFiles = TempFolderTest;

TEST_F(SystemFiles, CurrentFolderIsTheProcesses)
{
    EXPECT_EQ(sys::current_folder(), fs::current_path().string());
}

TEST_F(SystemFiles, NamesResolveIgnoringCase)
{
    put_file("JS1.NV", "");
    EXPECT_EQ(sys::resolve_existing(path("JS1.NV")), path("JS1.NV"));
    EXPECT_EQ(sys::resolve_existing(path("js1.nv")), path("JS1.NV"));
    EXPECT_EQ(sys::resolve_existing(path("js1.nvx")), std::nullopt);
    EXPECT_EQ(sys::resolve_existing(""), std::nullopt);
    // A missing parent folder gives no result, just like a missing file.
    EXPECT_EQ(sys::resolve_existing(path("nofolder") + "/js1.nv"), std::nullopt);
}

TEST_F(SystemFiles, OfSeveralMatchesTheFirstInByteOrderIsTaken)
{
    put_file("jS1.nv", "");
    put_file("Js1.nV", "");
    // In byte order J (0x4A) comes before j (0x6A), so the first letter already decides.
    EXPECT_EQ(sys::resolve_existing(path("js1.nv")), path("Js1.nV"));
    // The name in upper case comes before every other spelling.
    put_file("JS1.NV", "");
    EXPECT_EQ(sys::resolve_existing(path("js1.nv")), path("JS1.NV"));
    // An exact spelling wins, although JS1.NV comes before it in byte order.
    EXPECT_EQ(sys::resolve_existing(path("jS1.nv")), path("jS1.nv"));
}

TEST_F(SystemFiles, GbkCharactersAreNotCaseFolded)
{
    // The trail byte of this two-byte character is the letter 'A'.
    put_file("\x81\x41.TXT", "");
    // The extension is still matched ignoring case; the two-byte character has to match byte for
    // byte.
    EXPECT_TRUE(sys::resolve_existing(path("\x81\x41.txt")).has_value());
    // Nor is it made upper case in the name looked for before the folder.
    EXPECT_FALSE(sys::resolve_existing(path("\x81\x61.txt")).has_value());
}

TEST_F(SystemFiles, StatusAndSize)
{
    put_file("five", "12345");
    fs::create_directory(path("sub"));
    EXPECT_EQ(sys::file_size(path("five")), 5u);
    EXPECT_EQ(sys::file_size(path("FIVE")), 5u);
    EXPECT_EQ(sys::file_size(path("missing")), std::nullopt);
    // A folder has no file size, though file_info does find it.
    EXPECT_EQ(sys::file_size(path("sub")), std::nullopt);
    const auto info = sys::file_info(path("sub"));
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->is_directory);
    EXPECT_FALSE(sys::file_info(path("missing")).has_value());
}

TEST_F(SystemFiles, MakeFolder)
{
    EXPECT_TRUE(sys::make_folder(path("a/b/c")));
    EXPECT_TRUE(fs::is_directory(path("a/b/c")));
    EXPECT_TRUE(sys::make_folder(path("a/b")));  // already there
    put_file("plain", "x");
    // A plain file of that name makes the call fail and keeps its contents.
    EXPECT_FALSE(sys::make_folder(path("plain")));
    EXPECT_EQ(file_bytes("plain"), "x");
    EXPECT_FALSE(sys::make_folder(""));
}

TEST_F(SystemFiles, DeleteOneFileOrAPattern)
{
    put_file("Old.TMP", "");
    put_file("b.tmp", "");
    put_file("keep.txt", "");
    fs::create_directory(path("dir.tmp"));

    // The result is the number of files removed, and a single name ignores case as a pattern does.
    EXPECT_EQ(sys::delete_files(path("keep.TXT")), 1);
    EXPECT_FALSE(fs::exists(path("keep.txt")));
    EXPECT_EQ(sys::delete_files(path("keep.txt")), 0);

    // Old.TMP and b.tmp make 2; dir.tmp fits the pattern too but is a folder.
    EXPECT_EQ(sys::delete_files(path("*.tmp")), 2);
    EXPECT_FALSE(fs::exists(path("Old.TMP")));
    EXPECT_FALSE(fs::exists(path("b.tmp")));
    EXPECT_TRUE(fs::is_directory(path("dir.tmp")));  // folders are never deleted
    EXPECT_EQ(sys::delete_files(path("dir.tmp")), 0);
    EXPECT_EQ(sys::delete_files(""), 0);
}

struct PatternCase {
    const char* pattern;
    int deleted;  // of a.txt, ab.txt, abc.dat
};

// Each pattern runs in its own fresh folder, so files deleted for one cannot change the count of
// the next.
class DeletePatterns : public SystemFiles, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(DeletePatterns, MatchStarsAndQuestionMarks)
{
    for (const char* name : {"a.txt", "ab.txt", "abc.dat"}) put_file(name, "");
    EXPECT_EQ(sys::delete_files(path(GetParam().pattern)), GetParam().deleted) << GetParam().pattern;
}

// A star spans the dot, so a*t takes all three names, while a question mark stands for exactly one
// character, so a?.txt takes ab.txt alone. The pattern has to fit the whole name: b* takes
// nothing, although two of the names contain a b.
INSTANTIATE_TEST_SUITE_P(Patterns, DeletePatterns,
                         ::testing::Values(PatternCase{"*", 3}, PatternCase{"*.*", 3}, PatternCase{"a?.txt", 1},
                                           PatternCase{"?.txt", 1}, PatternCase{"A*", 3}, PatternCase{"*c*", 1},
                                           PatternCase{"*.TXT", 2}, PatternCase{"b*", 0},
                                           PatternCase{"a*txt", 2}, PatternCase{"a*t", 3}));

TEST_F(SystemFiles, RenameNeverReplacesAFile)
{
    put_file("a.txt", "A");
    put_file("b.txt", "B");
    EXPECT_FALSE(sys::rename_file(path("a.txt"), path("b.txt")));
    // The target counts as taken because b.txt matches it ignoring case.
    EXPECT_FALSE(sys::rename_file(path("a.txt"), path("B.TXT")));
    EXPECT_EQ(file_bytes("a.txt"), "A");
    EXPECT_EQ(file_bytes("b.txt"), "B");
    EXPECT_FALSE(sys::rename_file(path("missing"), path("c.txt")));
    EXPECT_FALSE(sys::rename_file(path("a.txt"), ""));

    // The source name is resolved ignoring case as well.
    EXPECT_TRUE(sys::rename_file(path("A.TXT"), path("c.txt")));
    EXPECT_FALSE(fs::exists(path("a.txt")));
    EXPECT_EQ(file_bytes("c.txt"), "A");
    // A change of letter case alone renames the file itself.
    EXPECT_TRUE(sys::rename_file(path("c.txt"), path("C.TXT")));
    // Here the existing file that matches the target is the source itself, so the rule against
    // replacing does not apply.
    EXPECT_EQ(file_bytes("C.TXT"), "A");
}

}  // namespace
