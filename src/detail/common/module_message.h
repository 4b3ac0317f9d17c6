// A message of the detail drawings to the user, through the host's message
// operation.
#pragma once

#include <string_view>

// TEXT is GBK.
void module_message(std::string_view text);
