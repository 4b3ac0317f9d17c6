// Lines of the text dumps: fixed fields, each followed by a comma, and lists
// that run on over as many lines as they need.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DumpLine {
public:
    DumpLine& I(int64_t n, int w);
    DumpLine& F(double x, int w, int d);
    // Text as it stands, no comma after it.
    DumpLine& text(const std::string& s);
    const std::string& str() const { return text_; }

private:
    std::string text_;
};

// The lines of VALUES in Fw.d fields, PER_LINE to a line.
std::vector<std::string> value_lines(const std::vector<float>& values, int per_line, int w, int d);

// Writes LINES to the file NAME on unit UNIT, created or replaced; false when
// it cannot be created.
bool write_text_file(int unit, const char* name, const std::vector<std::string>& lines);
