// FILESIZE: the size of a named file, 0 when its status can't be read.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "detail/entry_points.h"

namespace {

namespace fs = std::filesystem;

class FileSize : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("nvrb_filesize_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        std::ofstream(dir / "kfsr.kf", std::ios::binary) << std::string(123, 'x');
    }
    void TearDown() override { fs::remove_all(dir); }

    // The size FILESIZE reports for NAME given in a blank-padded field of LEN.
    static int32_t size_of(const std::string& name, std::size_t len)
    {
        std::string field = name;
        if (field.size() < len) field.append(len - field.size(), ' ');
        int32_t size = -7;
        FILESIZE(field.data(), static_cast<int>(len), size);
        return size;
    }

    fs::path dir;
};

TEST_F(FileSize, ReportsTheBytesOfAnExistingFile)
{
    const std::string name = (dir / "kfsr.kf").string();
    EXPECT_EQ(size_of(name, 80 > name.size() ? 80 : name.size()), 123);
    EXPECT_EQ(size_of(name + '\0' + "junk", name.size() + 5), 123);
}

TEST_F(FileSize, MissingOrUnreadableGivesZero)
{
    EXPECT_EQ(size_of((dir / "absent.kf").string(), 200), 0);
    EXPECT_EQ(size_of(dir.string(), 200), 0);  // a folder has no file size
    int32_t size = -7;
    FILESIZE("kfsr.kf", 0, size);
    EXPECT_EQ(size, 0);
    FILESIZE(nullptr, 20, size);
    EXPECT_EQ(size, 0);
}

}  // namespace
