/*
 * Sets up and clears away the folder a run works in. prepare_work_folder checks the two paths,
 * creates what is missing, removes old drawings and then copies the project's files; a failed step
 * throws and stops the rest. The two scope classes undo their action in destructors that ignore
 * filesystem errors.
 */
#include "work_folder.h"

#include "drawing_manifest.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace kfhost {

namespace fs = std::filesystem;

namespace {

fs::path resolved(const fs::path& folder)
{
    std::error_code ec;
    // weakly_canonical follows links in the part that exists and accepts a missing tail, so a work
    // folder not yet created can be compared too.
    const fs::path path = fs::weakly_canonical(fs::absolute(folder), ec);
    if (ec) throw std::runtime_error(path_fault(folder, ec));
    return path.has_filename() ? path : path.parent_path();   // "a/b/" is "a/b"
}

// Whether `inner` lies below `outer` (both resolved).
bool lies_inside(const fs::path& inner, const fs::path& outer)
{
    // Compares whole path components, so /a/bc does not count as inside /a/b. Equal paths give
    // false, hence the separate equality test in check_folders.
    const auto [end_outer, end_inner] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end_outer == outer.end() && end_inner != inner.end();
}

void check_folders(const fs::path& project, const fs::path& work)
{
    const fs::path p = resolved(project);
    const fs::path w = resolved(work);
    if (p == w) throw std::runtime_error(work.string() + ": the output folder must not be the project folder");
    if (lies_inside(w, p))
        throw std::runtime_error(work.string() + ": the output folder must not lie inside the project folder");
    if (lies_inside(p, w))
        throw std::runtime_error(work.string() + ": the output folder must not hold the project folder");
}

void create_folder(const fs::path& work, std::vector<fs::path>& created)
{
    std::vector<fs::path> missing;   // the deepest first
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as present and ends the
    // walk; the is_directory test below then refuses it.
    for (fs::path p = fs::absolute(work); !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // A false result without an error means the folder already exists, as when "a/b/" puts
        // both "a/b/" and "a/b" on the list.
        if (!fs::create_directory(*it, ec) && ec)
            throw std::runtime_error(path_fault(*it, ec) + " (the output folder cannot be created)");
        // Noted at once, so the caller knows the folders already made if a later one fails.
        // Inserting at the front puts the deepest first.
        created.insert(created.begin(), *it);
    }
    if (!fs::is_directory(work, ec)) throw std::runtime_error(work.string() + ": the output folder is not a folder");
}

void copy_regular_files(const fs::path& project, const fs::path& work)
{
    std::error_code ec;
    fs::directory_iterator entries(project, ec);
    // A failed increment ends the loop through `ec`, which is reported after it. Faults of single
    // files use status_ec so that they do not disturb the iteration.
    for (; !ec && entries != fs::directory_iterator(); entries.increment(ec)) {
        const fs::path& file = entries->path();
        std::error_code status_ec;
        if (!fs::is_regular_file(file, status_ec)) continue;   // folders, devices, dangling or looping links
        fs::copy_file(file, work / file.filename(), fs::copy_options::overwrite_existing, status_ec);
        if (status_ec) throw std::runtime_error(path_fault(file, status_ec) + " (cannot be copied)");
    }
    if (ec) throw std::runtime_error(path_fault(project, ec));
}

} // namespace

std::string path_fault(const fs::path& path, const std::error_code& ec)
{
    return path.string() + ": " + ec.message();
}

void prepare_work_folder(const fs::path& project, const fs::path& work, std::vector<fs::path>& created)
{
    check_folders(project, work);
    create_folder(work, created);
    // Done before the copy, so a project file bearing an old drawing's name is not removed after
    // it arrives.
    remove_earlier_drawings(work);
    copy_regular_files(project, work);
}

void remove_empty_folders(const std::vector<fs::path>& created)
{
    // Removing a child first can leave its parent empty for the next turn; a folder that still
    // holds something stays, and so do its parents.
    for (const fs::path& folder : created) {
        std::error_code ec;
        if (fs::is_empty(folder, ec) && !ec) fs::remove(folder, ec);
    }
}

fs::path temporary_folder(const std::string& prefix)
{
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and `pattern`
    // then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary work folder");
    return pattern;
}

TemporaryFolder::TemporaryFolder(const std::string& prefix) : path_(temporary_folder(prefix)) {}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// The old folder is saved before the change. If the change throws, no destructor runs and none is
// needed. The current folder belongs to the whole process, so other threads see it move as well.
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
