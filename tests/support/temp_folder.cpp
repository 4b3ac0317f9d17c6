/*
 * Ties a uniquely named folder under the system's temporary path to the life of one test.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

void TempFolderTest::SetUp()
{
    std::string tmpl = (fs::temp_directory_path() / "nvrb_test_XXXXXX").string();
    // mkdtemp replaces the X's in place, so dir_ is taken from tmpl afterwards.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
}

void TempFolderTest::TearDown()
{
    std::error_code ec;
    // The error code keeps a failed removal from throwing.
    fs::remove_all(dir_, ec);
}

std::string TempFolderTest::path(const std::string& name) const { return (dir_ / name).string(); }

void TempFolderTest::put_file(const std::string& name, const std::string& bytes) const
{
    std::ofstream(path(name), std::ios::binary) << bytes;
}

std::string TempFolderTest::file_bytes(const std::string& name) const
{
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
