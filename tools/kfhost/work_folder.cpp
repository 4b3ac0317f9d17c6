#include "work_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace kfhost {

namespace fs = std::filesystem;

void prepare_work_folder(const fs::path& project, const fs::path& work)
{
    std::error_code ec;
    fs::create_directories(work, ec);
    if (ec) throw std::runtime_error(work.string() + ": cannot create the output folder: " + ec.message());
    if (fs::equivalent(project, work, ec))
        throw std::runtime_error(work.string() + ": the output folder must not be the project folder");
    for (const fs::directory_entry& entry : fs::directory_iterator(project)) {
        if (!entry.is_regular_file()) continue;
        fs::copy_file(entry.path(), work / entry.path().filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) throw std::runtime_error(entry.path().string() + ": cannot be copied: " + ec.message());
    }
}

fs::path temporary_folder(const std::string& prefix)
{
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary work folder");
    return pattern;
}

ScopedCurrentFolder::ScopedCurrentFolder(const fs::path& folder) : previous_(fs::current_path())
{
    fs::current_path(folder);
}

ScopedCurrentFolder::~ScopedCurrentFolder()
{
    std::error_code ec;
    fs::current_path(previous_, ec);   // nothing better to do when the old folder is gone
}

} // namespace kfhost
