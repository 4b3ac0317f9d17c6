/*
 * Formats numbers into comma-ended fields and writes finished lines to a file. DumpLine's adders
 * return the line itself so that calls chain; value_lines breaks a list into such lines, and
 * write_text_file takes the collected result.
 */
#include "detail/tables/text_lines.h"

#include "rt/edit_descriptors.h"
#include "rt/units.h"

DumpLine& DumpLine::I(int64_t n, int w)
{
    text_ += rt::format_I(n, w) + ",";
    return *this;
}

DumpLine& DumpLine::F(double x, int w, int d)
{
    text_ += rt::format_F(x, w, d) + ",";
    return *this;
}

DumpLine& DumpLine::text(const std::string& s)
{
    text_ += s;
    return *this;
}

std::vector<std::string> value_lines(const std::vector<float>& values, int per_line, int w, int d)
{
    std::vector<std::string> lines;
    DumpLine line;
    int on_line = 0;
    for (const float v : values) {
        line.F(v, w, d);
        if (++on_line == per_line) {
            lines.push_back(line.str());
            line = DumpLine();
            on_line = 0;
        }
    }
    // The last, shorter line: five values at two to a line give 2, 2 and 1. An empty list gives no
    // line at all.
    if (on_line > 0) lines.push_back(line.str());
    return lines;
}

bool write_text_file(int unit, const char* name, const std::vector<std::string>& lines)
{
    const rt::OpenSpec spec{rt::FileStatus::Unknown, rt::Access::Sequential, rt::Form::Formatted, 0};
    if (!rt::ok(rt::open_unit(unit, name, spec))) return false;
    bool written = true;
    // After the first failed write the rest are skipped, but the unit is still closed.
    for (const std::string& line : lines) written = written && rt::ok(rt::write_line(unit, line));
    rt::close_unit(unit);
    return written;
}
