// Names of the columns of the detail tables' rows, for the readable print of
// `kfhost tables`.  Where a column falls depends on the row itself (its
// bar-group and stirrup-zone counts, its step, pile and grid counts), so the
// names are laid out from the row's own values; a column the layout gives no
// meaning gets an empty name.
#pragma once

#include <string>
#include <vector>

namespace kfhost {

// One name per column of a pile-type row (40 values).
std::vector<std::string> pile_column_names(const std::vector<double>& row);

// One name per column of a cap-type row (140 values).
std::vector<std::string> cap_column_names(const std::vector<double>& row);

} // namespace kfhost
