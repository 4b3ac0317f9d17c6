// Texts of a project, or of the module, as a message shows them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kfproject {

// A text (UTF-8) as a message shows it: at most its first `max_bytes`
// bytes (cut at a character boundary, "..." marking the cut), with control
// characters, quotes and backslashes escaped, so that no text can
// flood or steer the terminal.  quoted_excerpt gives a short one in quotes.
std::string escaped_prefix(std::string_view text, std::size_t max_bytes);
std::string quoted_excerpt(std::string_view text);

} // namespace kfproject
