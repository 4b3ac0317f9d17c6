// Reading one table from a text file into a copy of it: values go into
// their columns (scaled from the file's units), a field of asterisks keeps
// the column's value, and the copy is handed back only when the whole file
// was read.
#pragma once

#include <cstdint>
#include <string>

#include "detail/tables/text_values.h"

template <typename Table>
class TableRead {
public:
    TableRead(TextValues& values, const Table& table) : values_(values), table_(table) {}

    // The next value into column K of row I, times SCALE; false at the end of
    // the file or at a value that is not a number.
    bool into(int32_t i, int32_t k, float scale = 1.0f)
    {
        float v = 0.0f;
        switch (values_.next(v)) {
        case TextValues::Got::Value: table_.set(i, k, v * scale); return true;
        case TextValues::Got::Unfit: ++unfit_; return true;
        default: return false;
        }
    }
    // COUNT values into columns FIRST onwards, all times SCALE.
    bool run(int32_t i, int32_t first, int32_t count, float scale = 1.0f)
    {
        for (int32_t k = first; k < first + count; ++k)
            if (!into(i, k, scale)) return false;
        return true;
    }

    Table& table() { return table_; }
    int unfit() const { return unfit_; }

private:
    TextValues& values_;
    Table table_;
    int unfit_ = 0;
};

// The row count at the head of a table file, when it is a number within
// 0..99 (a field of asterisks is no count).
bool read_row_count(TextValues& values, int32_t& rows);

// Tells the user that FILE was refused at row ROW (0: its row count), or
// that UNFIT of its values did not fit their fields.
void report_refused(const std::string& file, int32_t row);
void report_unfit(const std::string& file, int unfit);
