// The table behind the drawing-style library: built-in entries, entries read
// from a style file, and the lookups.  Keys are GBK names.
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <utility>

struct LayerStyle {
    int32_t layer = 0;
    int32_t colour = 0;
    int32_t line_type = 0;
    float width_mm = 0.0f;
};

struct TextStyle {
    float a = 0.0f;  // character width, or the size of a dimension item
    float b = 0.0f;  // character height; unused for dimension items
};

class StyleTable {
public:
    // The built-in entries.
    static StyleTable defaults();

    // The entry of a known layer, none for an unknown one.
    std::optional<LayerStyle> find_layer(const std::string& name) const;
    // Unknown items give the zero entry.
    TextStyle text(const std::string& category, const std::string& item) const;

    void set_layer(const std::string& name, const LayerStyle& style) { layers_[name] = style; }
    void set_text(const std::string& category, const std::string& item, const TextStyle& style)
    {
        texts_[{category, item}] = style;
    }

    // Reads style-file lines into the table; false when a line is not an entry.
    bool read(std::istream& in);

private:
    bool read_line(const std::string& line);

    std::map<std::string, LayerStyle> layers_;
    std::map<std::pair<std::string, std::string>, TextStyle> texts_;
};
