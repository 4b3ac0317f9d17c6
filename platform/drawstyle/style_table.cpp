/*
 * Keeps pens by layer name and text sizes by category and item, starting from two built-in lists
 * and changed by style-file lines. read() passes each line to read_line(), which splits it into
 * words, parses the numbers and stores through the same setters that defaults() uses, so a line
 * with a known name replaces its entry. Names are compared byte for byte, so a style file must use
 * the same encoding as the built-in names.
 */
#include "drawstyle/style_table.h"

#include <charconv>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

struct LayerRow {
    const char* name;
    LayerStyle style;
};

struct TextRow {
    const char* category;
    const char* item;
    TextStyle style;
};

// Pens of the layers the drawings ask for: layer code, colour, line type
// (1 solid, 2 dash-dot, 3 dashed), width in millimetres.
const LayerRow kLayers[] = {
    {"基础钢筋线", {31, 1, 1, 0.35f}},
    {"基础标注钢筋", {32, 3, 1, 0.18f}},
    {"条基垫层剖面", {33, 4, 1, 0.25f}},
    {"基础标注尺寸", {34, 3, 1, 0.18f}},
    {"基础标注尺寸短斜线", {35, 3, 1, 0.25f}},
    {"基础标注尺寸数字", {36, 7, 1, 0.18f}},
    {"基础标高", {37, 7, 1, 0.18f}},
    {"条基剖面砖墙", {38, 2, 1, 0.35f}},
    {"基础剖断线", {39, 7, 1, 0.18f}},
    {"毛石条基剖面", {40, 2, 1, 0.35f}},
    {"灰土垫层", {41, 6, 1, 0.25f}},
    {"基础图名", {42, 7, 1, 0.35f}},
    {"地圈梁剖面", {43, 2, 1, 0.35f}},
    {"桩", {44, 5, 1, 0.25f}},
    {"轴线", {45, 1, 2, 0.18f}},
};

// Paper sizes in millimetres: character width and height of the text items,
// the size of the dimension items.
const TextRow kTexts[] = {
    {"字符宽高", "构件尺寸", {2.1f, 3.0f}},
    {"字符宽高", "轴线标注", {3.5f, 5.0f}},
    {"字符宽高", "标高标注", {2.1f, 3.0f}},
    {"字符宽高", "钢筋标注", {2.1f, 3.0f}},
    {"字符宽高", "图名", {4.9f, 7.0f}},
    {"字符宽高", "构件名称", {2.8f, 4.0f}},
    {"字符宽高", "说明", {2.5f, 3.5f}},
    {"尺寸标注", "尺寸起止符号", {1.5f, 0.0f}},
    {"尺寸标注", "尺寸外伸线", {2.0f, 0.0f}},
};

// The views point into the caller's line, which must outlive them. '\r' counts as a blank, so
// lines ending in CR LF read the same, and a name cannot contain a blank.
std::vector<std::string_view> split_words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t p = 0;
    while (p < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", p);
        if (start == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t\r", start);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        p = end;
    }
    return words;
}

template <class T>
bool parse_number(std::string_view word, T& value)
{
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The number must fill the whole word: "12x" is refused, and so is "1.5" for an integer, where
    // parsing stops at the point.
    return ec == std::errc() && ptr == end;
}

}  // namespace

StyleTable StyleTable::defaults()
{
    StyleTable table;
    for (const LayerRow& row : kLayers) table.set_layer(row.name, row.style);
    for (const TextRow& row : kTexts) table.set_text(row.category, row.item, row.style);
    return table;
}

std::optional<LayerStyle> StyleTable::find_layer(const std::string& name) const
{
    const auto it = layers_.find(name);
    if (it == layers_.end()) return std::nullopt;
    return it->second;
}

TextStyle StyleTable::text(const std::string& category, const std::string& item) const
{
    const auto it = texts_.find({category, item});
    return it == texts_.end() ? TextStyle{} : it->second;
}

bool StyleTable::read(std::istream& in)
{
    bool all_understood = true;
    std::string line;
    while (std::getline(in, line))
        if (!read_line(line)) all_understood = false;
    return all_understood;
}

bool StyleTable::read_line(const std::string& line)
{
    const std::vector<std::string_view> w = split_words(line);
    // Words are never empty, so front() is valid. A '#' further along has no special meaning: a
    // remark after a complete entry changes the word count, and the line is refused.
    if (w.empty() || w[0].front() == '#') return true;
    if (w[0] == "layer" && w.size() == 6) {
        // Numbers go into a local entry first, so a line with one bad number leaves the table as
        // it was.
        LayerStyle s;
        if (!parse_number(w[2], s.layer) || !parse_number(w[3], s.colour) ||
            !parse_number(w[4], s.line_type) || !parse_number(w[5], s.width_mm))
            return false;
        set_layer(std::string(w[1]), s);
        return true;
    }
    if (w[0] == "text" && w.size() == 5) {
        TextStyle s;
        if (!parse_number(w[3], s.a) || !parse_number(w[4], s.b)) return false;
        set_text(std::string(w[1]), std::string(w[2]), s);
        return true;
    }
    return false;
}
