// Parsing a project file's text into a JSON document.  Every failure of the
// JSON library becomes a ProjectError whose message names the file and, where
// the fault lies inside a value, the item and the field ("paper.scale").  A
// field given twice in one object is a fault as well.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kfproject {

// The deepest nesting of lists and objects a project file may hold: the
// deepest a project needs is 7 (the top object, cap_types, a cap type, its
// steps, a step, its corners, a corner).
constexpr std::size_t kMaxProjectNesting = 10;

nlohmann::json parse_document(std::string_view text, const std::string& file_label);

} // namespace kfproject
