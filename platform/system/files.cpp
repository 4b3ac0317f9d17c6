// Folders, file status, deleting and renaming files.
#include "system/system.h"

#include <filesystem>
#include <system_error>

#include "system/name_match.h"

namespace fs = std::filesystem;

namespace sys {

namespace {

// Only the last part of the path counts; a star in a folder name is not seen as a wildcard.
bool has_wildcards(const fs::path& p)
{
    const std::string last = p.filename().string();
    return last.find_first_of("*?") != std::string::npos;
}

// The status is that of the entry itself, so a symbolic link is not regular even when it leads to
// a file. A failed query also gives false.
bool is_regular(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(p, ec));
}

}  // namespace

std::string current_folder()
{
    std::error_code ec;
    const fs::path p = fs::current_path(ec);
    return ec ? std::string{} : p.string();
}

// The name goes through resolve_existing first, and the status is read from the path found,
// following links. Only a regular file has its size read; for other kinds it keeps its default.
std::optional<FileInfo> file_info(std::string_view name)
{
    const std::optional<std::string> found = resolve_existing(name);
    if (!found) return std::nullopt;
    std::error_code ec;
    const fs::file_status st = fs::status(*found, ec);
    if (ec) return std::nullopt;
    FileInfo info;
    info.is_directory = fs::is_directory(st);
    if (fs::is_regular_file(st)) {
        info.size = fs::file_size(*found, ec);
        if (ec) return std::nullopt;
    }
    return info;
}

std::optional<std::uintmax_t> file_size(std::string_view name)
{
    const std::optional<FileInfo> info = file_info(name);
    if (!info || info->is_directory) return std::nullopt;
    return info->size;
}

bool make_folder(std::string_view name)
{
    if (name.empty()) return false;
    const fs::path p{std::string(name)};
    std::error_code ec;
    fs::create_directories(p, ec);
    // create_directories returns false for a folder that is already there, so success is judged by
    // whether the folder exists afterwards.
    return fs::is_directory(p, ec);
}

// Returns how many files went. Folders and links are passed over, and an entry that can't be
// removed is left out of the count without stopping the rest.
int delete_files(std::string_view pattern)
{
    if (pattern.empty()) return 0;
    const fs::path p{std::string(pattern)};
    std::vector<fs::path> targets;
    if (has_wildcards(p)) {
        targets = matching_entries(p, true);
    } else if (const std::optional<std::string> found = resolve_existing(pattern)) {
        targets.emplace_back(*found);
    }
    int deleted = 0;
    for (const fs::path& t : targets) {
        std::error_code ec;
        if (is_regular(t) && fs::remove(t, ec)) ++deleted;
    }
    return deleted;
}

bool rename_file(std::string_view from, std::string_view to)
{
    if (to.empty()) return false;
    const std::optional<std::string> source = resolve_existing(from);
    if (!source) return false;
    const fs::path target{std::string(to)};
    std::error_code ec;
    // A target that differs from the source only in letter case is the
    // source itself: renaming changes the case of its name.
    const std::optional<std::string> existing = resolve_existing(to);
    // Another file under the target name must be refused here, because a rename may silently
    // replace it. If the comparison itself fails, the result is false and the rename is refused
    // too.
    if (existing && !fs::equivalent(*existing, *source, ec)) return false;
    fs::rename(*source, target, ec);
    return !ec;
}

}  // namespace sys
