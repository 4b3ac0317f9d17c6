/*
 * Hands the host a text and its length, capped at INT_MAX.
 */
#include "detail/common/module_message.h"

#include <algorithm>
#include <climits>

#include "host/ph.h"

void module_message(std::string_view text)
{
    PH_MSG(text.data(), static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX)));
}
