// Fills the host's twelve foundation records from a project file (JSON; the
// format is described in docs/project-format.md).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kfproject {

// Reads the file and fills the records.  On a fault returns false with one
// message that names the file, the item and the field, and leaves every
// record empty.
bool load_project(const std::filesystem::path& file, std::string& message);

// The same for a file's contents; `file_label` names it in messages.
bool load_project_text(std::string_view text, const std::string& file_label, std::string& message);

} // namespace kfproject
