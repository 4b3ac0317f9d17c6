// List-directed reading of numbers: values separated by blanks, tabs, a comma
// or line ends, independent of the process locale.
//
// A read takes as many lines as its items need, starting at a fresh line, and
// skips what is left of its last line.  An empty item between two commas is a
// null value and leaves its variable unchanged.  Integers are written with an
// optional sign and digits; reals also with a decimal point and an exponent
// marked E or D (12, -1.5, .5, 3., 2.5E3, 1D-2).  A token that is not a number
// of the wanted kind ends the read with BadData; the end of the text before
// every item is read ends it with End.  Either way the items read before stay
// set and the rest keep their values.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "rt/io_status.h"

namespace rt {

// One item of a read: a variable, or an array whose every element is read.
using ListItem = std::variant<int32_t*, float*, std::span<int32_t>, std::span<float>>;

// Gives the next line of the text, or nullopt at its end.
using LineSource = std::function<std::optional<std::string>()>;

// Reads ITEMS in order from the lines that NEXT_LINE gives.
IoStat read_list(const LineSource& next_line, std::initializer_list<ListItem> items);

// Reads ITEMS from one text (an internal read); line ends in TEXT separate
// values like blanks.
IoStat read_list(std::string_view text, std::initializer_list<ListItem> items);

}  // namespace rt
