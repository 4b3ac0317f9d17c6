// The formula list read from and written to the formula files.
#include "loads/formula_files.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "loads/com_coef.h"
#include "loads/default_formulas.h"
#include "loads/host_folder.h"
#include "loads/node_loads.h"
#include "system/system.h"

namespace {

constexpr const char* kProjectFile = "ComFml.kf";
constexpr const char* kDefaultFile = "ComFml.txt";

void Message(const std::string& text) { sys::message_box(text, false); }

// The working folder followed by the project file's name; none (after the
// message) when the working folder cannot be read, so that no formula file is
// ever looked for or written at the root of the file system.
std::optional<std::string> ProjectFilePath()
{
    const std::string folder = sys::current_folder();
    if (folder.empty()) {
        Message("_getcwd error");
        return std::nullopt;
    }
    return folder + "/" + kProjectFile;
}

// The host program folder followed by the default file's name.
std::string DefaultFilePath()
{
    const std::string folder = HostProgramFolder();
    if (folder.size() <= 2) Message("找不到KF程序文件所在目录！");
    return folder + kDefaultFile;
}

// The bytes of an existing regular file, none when it cannot be read.
std::optional<std::string> ReadWhole(const std::string& name)
{
    const std::optional<std::string> path = sys::resolve_existing(name);
    if (!path || !sys::file_size(*path).has_value()) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::vector<CComFormula> ParseFormulaFile(std::string_view bytes)
{
    std::vector<CComFormula> out;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line.remove_prefix(std::min(line.find_first_not_of('\t'), line.size()));
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        CComFormula f;
        if (!line.empty() && line[0] == '*') {
            line.remove_prefix(std::min(line.find_first_not_of('*'), line.size()));
            f.star = 1;
        }
        f.text = std::string(line);
        out.push_back(std::move(f));
    }
    return out;
}

std::string FormulaFileBytes(const std::vector<CComFormula>& formulas)
{
    std::string bytes;
    for (const CComFormula& f : formulas) {
        if (f.star == 1) bytes += '*';
        bytes += f.text;
        bytes += "\r\n";
    }
    return bytes;
}

void CNodeLoadData::SetFormulas(std::vector<CComFormula> formulas)
{
    formulas_ = std::move(formulas);
    parsed_.clear();
}

void CNodeLoadData::ReadFormulaFile()
{
    ClearFormulas();
    if (const std::optional<std::string> project = ProjectFilePath()) {
        if (std::optional<std::string> bytes = ReadWhole(*project)) {
            SetFormulas(ParseFormulaFile(*bytes));
            return;
        }
    }
    const std::optional<std::string> bytes = ReadWhole(DefaultFilePath());
    if (!bytes || bytes->empty())
        CreateDefaultFormulas(kWriteDefaultFile);
    else
        SetFormulas(ParseFormulaFile(*bytes));
}

void CNodeLoadData::WriteFormulaFile(int32_t target)
{
    const std::optional<std::string> name = target == kWriteDefaultFile ? DefaultFilePath() : ProjectFilePath();
    if (!name) return;
    // An existing file of the name in another letter case is the one replaced.
    const std::string path = sys::resolve_existing(*name).value_or(*name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
        const std::string bytes = FormulaFileBytes(formulas_);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
    }
    if (!out) Message("您对文件" + path + "没有写权限!" + "请与系统管理员联系!!");
}

void CNodeLoadData::CreateDefaultFormulas(int32_t target)
{
    SetFormulas(DefaultFormulas(theComCoef));
    WriteFormulaFile(target);
}
