// The formula list read from and written to the project file ComFml.kf of the
// working folder and the default file ComFml.txt of the host program folder.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "formula_fixture.h"
#include "loads/default_formulas.h"
#include "loads/forcallc_loads.h"
#include "loads/formula_files.h"
#include "loads/node_loads.h"

namespace fs = std::filesystem;

namespace {

const std::vector<CComFormula>& List() { return theNodeLoads.Formulas(); }

TEST(FormulaFileText, LinesIntoEntries)
{
    const std::vector<CComFormula> list = ParseFormulaFile("\t\t*A\r\n**B\r\n  \tC\r\n\r\nD  \r\n\t *E\nF");
    EXPECT_EQ(list, (std::vector<CComFormula>{
                        {"A", 0, 1}, {"B", 0, 1}, {"\tC", 0, 0}, {"", 0, 0}, {"D  ", 0, 0}, {"E", 0, 1}, {"F", 0, 0}}));
    EXPECT_TRUE(ParseFormulaFile("").empty());
    EXPECT_EQ(ParseFormulaFile("\r\n").size(), 1u);
    EXPECT_EQ(FormulaFileBytes({{"A", 1, 1}, {"", 0, 0}, {"B", 1, 0}}), "*A\r\n\r\nB\r\n");
}

using FormulaFiles = FormulaFileTest;

TEST_F(FormulaFiles, WithNoFileTheDefaultsAreMadeAndWrittenToTheDefaultFile)
{
    READCOMFORMULAFILE();
    ASSERT_EQ(List().size(), 824u);
    EXPECT_EQ(List(), DefaultFormulas(CComCoef{}));
    const std::string written = bytes_of(program_file("ComFml.txt"));
    EXPECT_EQ(written, FormulaFileBytes(List()));
    EXPECT_TRUE(written.starts_with("附加标准组合:1.00*恒+1.00*活\r\n"));
    EXPECT_NE(written.find("\r\n*RV标准组合:1.00*恒+1.00*活\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\n*HOV基本组合:1.35*恒+0.70*1.40*活\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(work_file("ComFml.kf")));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(FormulaFiles, TheProjectFileComesFirstEvenWhenEmpty)
{
    write(program_file("ComFml.txt"), "HOV标准组合:1.00*恒+1.00*活\r\n");
    write(work_file("ComFml.kf"), "");
    READCOMFORMULAFILE();
    EXPECT_TRUE(List().empty());
    write(work_file("ComFml.kf"), "*YK标准组合:1.00*恒\r\n");
    READCOMFORMULAFILE();
    EXPECT_EQ(List(), (std::vector<CComFormula>{{"YK标准组合:1.00*恒", 0, 1}}));
}

TEST_F(FormulaFiles, TheDefaultFileIsReadWhenThereIsNoProjectFile)
{
    write(program_file("ComFml.txt"), "HOV标准组合:1.00*恒+1.00*活\r\n");
    READCOMFORMULAFILE();
    EXPECT_EQ(List(), (std::vector<CComFormula>{{"HOV标准组合:1.00*恒+1.00*活", 0, 0}}));
    // An empty default file is replaced by the defaults.
    write(program_file("ComFml.txt"), "");
    READCOMFORMULAFILE();
    EXPECT_EQ(List().size(), 824u);
    EXPECT_EQ(bytes_of(program_file("ComFml.txt")).size(), FormulaFileBytes(List()).size());
}

TEST_F(FormulaFiles, ReadAndWrittenBackByteForByte)
{
    const std::string bytes = "*HOV标准组合:1.00*恒+1.00*活\r\n\r\nYK基本组合:1.20*恒+1.40*风x  \r\n\t\r\n" +
                              std::string(5000, '+') + "\r\n";
    write(work_file("ComFml.kf"), bytes);
    READCOMFORMULAFILE();
    EXPECT_EQ(List().size(), 5u);
    fs::remove(work_file("ComFml.kf"));
    theNodeLoads.WriteFormulaFile(2);
    EXPECT_EQ(bytes_of(work_file("ComFml.kf")), "*HOV标准组合:1.00*恒+1.00*活\r\n\r\nYK基本组合:1.20*恒+1.40*风x  \r\n\r\n" +
                                                    std::string(5000, '+') + "\r\n");
    // The whole default list goes to the project file and comes back the same.
    WriteDefaultFormulaFile();
    const std::string defaults = bytes_of(work_file("ComFml.kf"));
    READCOMFORMULAFILE();
    EXPECT_EQ(List(), DefaultFormulas(CComCoef{}));
    theNodeLoads.WriteFormulaFile(2);
    EXPECT_EQ(bytes_of(work_file("ComFml.kf")), defaults);
}

TEST_F(FormulaFiles, AFileThatCannotBeCreatedIsReportedAndTheListKept)
{
    fs::create_directory(work_file("ComFml.kf"));  // a folder where the file would go
    WriteDefaultFormulaFile();
    EXPECT_EQ(List().size(), 824u);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "您对文件" + work_file("ComFml.kf") + "没有写权限!请与系统管理员联系!!");
}

TEST_F(FormulaFiles, WithoutAProgramFolderTheDefaultFileIsTheBareName)
{
    m_pCfg = nullptr;  // no host: no folder
    READCOMFORMULAFILE();
    EXPECT_EQ(List().size(), 824u);
    // Reported when the file is looked for and again when it is written.
    EXPECT_EQ(messages_, (std::vector<std::string>(2, "找不到KF程序文件所在目录！")));
    EXPECT_TRUE(fs::exists(work_file("ComFml.txt")));
}

TEST_F(FormulaFiles, AnUnreadableWorkingFolderWritesNoProjectFile)
{
    const fs::path gone = dir_ / "gone";
    fs::create_directory(gone);
    fs::current_path(gone);
    fs::remove(gone);  // the working folder no longer exists
    write(program_file("ComFml.txt"), "HOV标准组合:1.00*恒\r\n");
    READCOMFORMULAFILE();  // goes on with the default file
    EXPECT_EQ(List(), (std::vector<CComFormula>{{"HOV标准组合:1.00*恒", 0, 0}}));
    theNodeLoads.WriteFormulaFile(2);
    EXPECT_EQ(messages_, (std::vector<std::string>(2, "_getcwd error")));
    EXPECT_FALSE(fs::exists("/ComFml.kf"));
    EXPECT_EQ(List().size(), 1u);
}

TEST_F(FormulaFiles, FormulasKeepTheCoefficientsOfTheirMaking)
{
    WriteDefaultFormulaFile();
    std::array<float, 15> record{};
    GETCOMCOEF(record.data());
    record[11] = 0.80f;
    SETCOMCOEF(record.data());
    READCOMFORMULAFILE();  // the file made before keeps 0.70 (the fixture puts the defaults back)
    EXPECT_EQ(List()[29].text, "HOV标准组合:1.00*恒+1.00*活+0.70*1.00*吊1");
    theNodeLoads.CreateDefaultFormulas(2);
    EXPECT_EQ(List()[29].text, "HOV标准组合:1.00*恒+1.00*活+0.80*1.00*吊1");
}

}  // namespace
