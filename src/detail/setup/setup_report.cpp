/*
 * Turns left-out rows into user messages; one flag per table limits its full message to once until
 * begin() clears it, while refused caps are reported on each call.
 */
#include "detail/setup/setup_report.h"

#include <array>
#include <cstdio>

#include "detail/common/module_message.h"

namespace setup_report {
namespace {

std::array<bool, 3> told{};

} // namespace

void begin() { told.fill(false); }

void table_full(Table table)
{
    // Indexed by the value of Table, so the texts must keep the order of its enumerators.
    static constexpr std::array<const char*, 3> kText{
        "桩类型多于99种, 其余未列入详图",
        "承台类型多于99种, 其余未列入详图",
        "JS1.NV 中的承台多于99个, 其余未读入",
    };
    const auto k = static_cast<std::size_t>(table);
    if (told[k]) return;
    told[k] = true;
    module_message(kText[k]);
}

void cap_refused(int32_t row, int32_t cap_type, const char* why)
{
    std::array<char, 160> text{};
    std::snprintf(text.data(), text.size(), "承台详图 %d (承台类型 %d): %s, 未列入", row, cap_type, why);
    module_message(text.data());
}

} // namespace setup_report
