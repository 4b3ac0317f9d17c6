// The module's entry points as the host calls them.  They are bound weakly,
// so that a module without one of them is reported by name instead of failing
// to load.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

extern "C" {
[[gnu::weak]] void INITPILECTXT();
[[gnu::weak]] void GETPILEXTNUM(int32_t& n);
[[gnu::weak]] void GETCTXTNUM(int32_t& n);
[[gnu::weak]] void DRAWPILEXT(const int32_t& ipt);
[[gnu::weak]] void DRAWCTXT(const int32_t& ict);
[[gnu::weak]] void MYTEST();
}

namespace kfhost {

// Names of the entry points of the details run that the module lacks.
std::vector<std::string> missing_detail_entries();

} // namespace kfhost
