// The module's work folder: the project's files are copied there, so the
// project folder itself is never written, and the process runs in it while
// the module works.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace kfhost {

// "PATH: what went wrong", for a fault of the filesystem layer.
std::string path_fault(const std::filesystem::path& path, const std::error_code& ec);

// Prepares `work` for a run on `project`: refuses (std::runtime_error) a work
// folder that is the project folder, lies inside it or holds it, compared by
// their resolved paths, before anything is written; creates `work` where
// needed, noting in `created` each folder it made (the deepest first);
// removes the drawings an earlier run wrote there (drawing_manifest.h); and
// copies the regular files of `project` into it, replacing older copies.
void prepare_work_folder(const std::filesystem::path& project, const std::filesystem::path& work,
                         std::vector<std::filesystem::path>& created);

// Removes the folders of `created` that are empty, the deepest first: what a
// run that failed leaves of the folders it made.
void remove_empty_folders(const std::vector<std::filesystem::path>& created);

// A new, empty folder under the system's temporary folder, named from PREFIX;
// throws std::runtime_error when it cannot be made.
std::filesystem::path temporary_folder(const std::string& prefix);

// A new temporary folder, removed with everything in it at the end of its scope.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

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
