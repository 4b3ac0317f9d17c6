/*
 * Tests the address of each weakly bound entry point the details run needs, null when the module
 * lacks it, and returns the absent names in table order; an empty list means none is missing.
 */
#include "module_entries.h"

namespace kfhost {

std::vector<std::string> missing_detail_entries()
{
    const std::pair<const char*, bool> entries[] = {
        {"INITPILECTXT", INITPILECTXT != nullptr}, {"GETPILEXTNUM", GETPILEXTNUM != nullptr},
        {"GETCTXTNUM", GETCTXTNUM != nullptr},     {"DRAWPILEXT", DRAWPILEXT != nullptr},
        {"DRAWCTXT", DRAWCTXT != nullptr},
    };
    std::vector<std::string> missing;
    for (const auto& [name, present] : entries)
        if (!present) missing.emplace_back(name);
    return missing;
}

} // namespace kfhost
