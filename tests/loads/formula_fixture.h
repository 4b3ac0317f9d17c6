// A fixture for the formula files: the process works in a fresh working
// folder, the stand-in host names a program folder of its own, and every
// message box is logged.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "plothost/plothost.h"
#include "support/temp_folder.h"

class FormulaFileTest : public TempFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string work_file(const std::string& name) const { return (work_ / name).string(); }
    std::string program_file(const std::string& name) const { return (program_ / name).string(); }
    // Bytes of a file, empty when it cannot be read.
    static std::string bytes_of(const std::string& path);
    static void write(const std::string& path, const std::string& bytes);

    std::filesystem::path work_, program_;
    std::unique_ptr<PlotHost> host_;
    std::vector<std::string> messages_;  // GBK

private:
    std::filesystem::path saved_cwd_;
};
