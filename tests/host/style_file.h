// A style file for one test: written to the temporary folder, loaded over the
// built-in style table, removed with the built-in table restored at the end.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "drawstyle/drawstyle.h"

class StyleFile {
public:
    StyleFile() { reset_style_table(); }
    ~StyleFile()
    {
        reset_style_table();
        if (!path_.empty()) std::filesystem::remove(path_);
    }
    StyleFile(const StyleFile&) = delete;
    StyleFile& operator=(const StyleFile&) = delete;

    // Writes the file; the result is what load_style_table() reports.
    bool load(const std::string& contents)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = std::filesystem::temp_directory_path() / ("nvrb_style_" + name + ".txt");
        std::ofstream(path_) << contents;
        return load_style_table(path_);
    }

private:
    std::filesystem::path path_;
};
