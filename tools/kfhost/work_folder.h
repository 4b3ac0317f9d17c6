// The module's work folder: the project's files are copied there, so the
// project folder itself is never written, and the process runs in it while
// the module works.
#pragma once

#include <filesystem>
#include <string>

namespace kfhost {

// Creates `work` when needed and copies the regular files of `project` into
// it, replacing older copies.  Throws std::runtime_error when `work` is the
// project folder or a file cannot be copied.
void prepare_work_folder(const std::filesystem::path& project, const std::filesystem::path& work);

// A new, empty folder under the system's temporary folder, named from PREFIX;
// throws std::runtime_error when it cannot be made.
std::filesystem::path temporary_folder(const std::string& prefix);

// Makes a folder the current folder for a scope.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const std::filesystem::path& folder);
    ~ScopedCurrentFolder();
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

private:
    std::filesystem::path previous_;
};

} // namespace kfhost
