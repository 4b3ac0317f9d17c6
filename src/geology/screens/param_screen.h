// One parameter screen of the host: label lines of 80 characters (the text
// padded to the screen's text width, then its type code or an explicit
// format, then blanks) and one real value per line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Type codes of a label line.
namespace line_type {
inline constexpr std::string_view title = "T", field = "F", radio = "R", group = "G", check = "C", empty = "E";
}

class ParamScreen {
public:
    static constexpr int kLabelLength = 80;

    explicit ParamScreen(int text_width) : width_(text_width) {}

    // Appends a line; TYPE is a type code or an explicit format.  Its number
    // from 1 comes back.
    int add(std::string_view text, std::string_view type, float value = 0.0f);
    // A radio item, set or not.
    int add_radio(std::string_view text, bool set) { return add(text, line_type::radio, set ? 1.0f : 0.0f); }

    // Shows the screen (its second position code A: 1 or 20); false when the
    // user cancelled it, the values then as they were loaded.
    bool show(int a);

    int lines() const { return static_cast<int>(values_.size()); }
    float value(int line) const;
    // The value's integer part (a check box or a count).
    int integer(int line) const;
    // Whether a radio item or check box holds 1 after rounding.
    bool set(int line) const;

private:
    int width_;
    std::string labels_;
    std::vector<float> values_;
};
