// Fills the host's twelve foundation records from a project file (JSON; the
// format is described in docs/project-format.md).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kfproject {

// A project file larger than this is refused before it is read: the largest
// project the records hold, written out in full, stays below it.
inline constexpr long long kMaxProjectBytes = 16LL << 20;

// Reads the file and fills the records.  On a fault returns false with one
// message that names the file, the item and the field, and leaves every
// record empty.  The file must be a regular file of at most kMaxProjectBytes.
bool load_project(const std::filesystem::path& file, std::string& message);

// The same for a file's contents; `file_label` names it in messages.
bool load_project_text(std::string_view text, const std::string& file_label, std::string& message);

} // namespace kfproject
