/*
 * Checks the row count that opens a table file and words the messages the user sees about a
 * refused or partly kept import.
 */
#include "detail/tables/text_read.h"

#include <array>
#include <cstdio>

#include "detail/common/module_message.h"
#include "rt/truth.h"
#include "shared/ckfdat.h"

bool read_row_count(TextValues& values, int32_t& rows)
{
    float v = 0.0f;
    if (values.next(v) != TextValues::Got::Value) return false;
    // rows is set before the range test, so it may hold a bad count when the result is false.
    rows = rt::NINT(v);
    return rows >= 0 && rows <= ckfdat::kTableRows;
}

void report_refused(const std::string& file, int32_t row)
{
    std::array<char, 200> text{};
    if (row == 0)
        std::snprintf(text.data(), text.size(), "%s: 行数有误, 未读入", file.c_str());
    else
        std::snprintf(text.data(), text.size(), "%s: 第 %d 项数据有误或不全, 未读入", file.c_str(), row);
    module_message(text.data());
}

void report_unfit(const std::string& file, int unfit)
{
    // With nothing unfit no message appears, so callers need not test first.
    if (unfit == 0) return;
    std::array<char, 200> text{};
    std::snprintf(text.data(), text.size(), "%s: %d 个数值写出时超出字段宽度, 保留表中原值", file.c_str(), unfit);
    module_message(text.data());
}
