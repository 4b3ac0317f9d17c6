/*
 * Cuts a whole text file into tokens, then hands them out one at a time as REALs. After a
 * successful open the unit is already closed, so it is free while next takes the values; a failed
 * open leaves earlier tokens and the position as they were.
 */
#include "detail/tables/text_values.h"

#include "rt/list_read.h"
#include "rt/units.h"

namespace {

bool is_separator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r'; }

bool is_unfit(const std::string& token) { return token.find_first_not_of('*') == std::string::npos; }

} // namespace

bool TextValues::open(int unit, std::string_view name)
{
    const rt::OpenSpec spec{rt::FileStatus::Old, rt::Access::Sequential, rt::Form::Formatted, 0};
    if (!rt::ok(rt::open_unit(unit, name, spec))) return false;
    tokens_.clear();
    next_ = 0;
    for (std::string line; rt::ok(rt::read_line(unit, line));) {
        std::size_t pos = 0;
        while (pos < line.size()) {
            while (pos < line.size() && is_separator(line[pos])) ++pos;
            const std::size_t start = pos;
            while (pos < line.size() && !is_separator(line[pos])) ++pos;
            // A run of separators makes no token, so "1,,2" gives two values, not three.
            if (pos > start) tokens_.push_back(line.substr(start, pos - start));
        }
    }
    rt::close_unit(unit);
    return true;
}

TextValues::Got TextValues::next(float& v)
{
    if (next_ >= tokens_.size()) return Got::End;
    const std::string& token = tokens_[next_++];
    if (is_unfit(token)) return Got::Unfit;
    // Read into a local so that v keeps the caller's value on Bad; the token is used up all the
    // same.
    float value = 0.0f;
    if (!rt::ok(rt::read_list(std::string_view(token), {&value}))) return Got::Bad;
    v = value;
    return Got::Value;
}
