// Looking up existing names without regard to letter case.
#include "system/system.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "system/name_match.h"

namespace fs = std::filesystem;

namespace sys {

namespace {

bool exists_exactly(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

fs::path folder_of(const fs::path& p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); }

}  // namespace

std::vector<fs::path> matching_entries(const fs::path& pattern, bool wildcards)
{
    std::vector<fs::path> found;
    const std::string wanted = pattern.filename().string();
    if (wanted.empty()) return found;
    const fs::path folder = folder_of(pattern);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool hit = wildcards ? wildcard_match_nocase(wanted, name) : equal_nocase(wanted, name);
        if (hit) found.push_back(pattern.has_parent_path() ? pattern.parent_path() / name : fs::path(name));
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<std::string> resolve_existing(std::string_view name)
{
    if (name.empty()) return std::nullopt;
    const fs::path p{std::string(name)};
    if (exists_exactly(p)) return p.string();
    const std::string wanted = p.filename().string();
    if (wanted.empty()) return std::nullopt;
    // The first match in byte order is the name in upper case when that
    // exists: then the folder need not be looked through.
    const fs::path upper = p.has_parent_path() ? p.parent_path() / upper_case(wanted) : fs::path(upper_case(wanted));
    if (exists_exactly(upper)) return upper.string();
    const std::vector<fs::path> found = matching_entries(p, false);
    if (found.empty()) return std::nullopt;
    return found.front().string();
}

}  // namespace sys
