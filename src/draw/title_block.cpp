/*
 * Reads a text template whole into memory, then draws its lines and texts shifted to a reference
 * point. The header's counts tell draw_template how many records of each group to take, and
 * Template hands them out strictly forward, so the groups must be read in the file's order.
 * TITLEBLK and TITLEBLK2 share this path and differ in the Style they pass, which selects the
 * record layout and whether colours are switched between groups.
 */
#include "draw/title_block.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ph.h"
#include "rt/units.h"

namespace {

constexpr int kTemplateUnit = 25;
constexpr char kTemplateFile[] = "BTL.txt";
constexpr std::size_t kHeaderText = 40;

// The values of one line: quoted texts, or words between blanks and commas.
std::vector<std::string> words_of(std::string_view line)
{
    // Runs of separators count as one, so "1,,2" gives two words and no empty value between them.
    std::vector<std::string> words;
    std::size_t p = 0;
    auto separator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; };
    while (p < line.size()) {
        while (p < line.size() && separator(line[p])) ++p;
        if (p >= line.size()) break;
        if (line[p] == '\'' || line[p] == '"') {
            const char quote = line[p];
            const std::size_t end = line.find(quote, p + 1);
            // A quoted text may hold blanks and commas or be empty. Without a closing quote it
            // runs to the end of the line.
            const std::size_t stop = end == std::string_view::npos ? line.size() : end;
            words.emplace_back(line.substr(p + 1, stop - p - 1));
            p = stop == line.size() ? stop : stop + 1;
            continue;
        }
        std::size_t end = p;
        while (end < line.size() && !separator(line[end])) ++end;
        words.emplace_back(line.substr(p, end - p));
        p = end;
    }
    return words;
}

std::optional<float> number(const std::string& word)
{
    float v = 0.0f;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, v);
    // The whole word must be used up, so "12mm" is refused rather than read as 12.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

// The template's lines, read record by record.
class Template {
public:
    explicit Template(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // The words of the next record of COUNT values, from a fresh line on;
    // nothing when the file ends first.
    std::optional<std::vector<std::string>> record(std::size_t count)
    {
        std::vector<std::string> words;
        // Lines are joined until there are enough words: for a count of 4, "1 2" followed by "3 4
        // 5" gives 1 2 3 4. The surplus 5 is dropped, and the next record begins on the following
        // line. Blank lines add no words and are passed over.
        while (words.size() < count) {
            if (next_ >= lines_.size()) return std::nullopt;
            for (std::string& w : words_of(lines_[next_++])) words.push_back(std::move(w));
        }
        words.resize(count);
        return words;
    }
    // The first line's words alone.
    std::vector<std::string> first_line() const { return lines_.empty() ? std::vector<std::string>{} : words_of(lines_[0]); }
    void rewind() { next_ = 0; }
    // Goes with first_line, which looks at the line without moving on. There must be a line to
    // skip.
    void skip_line() { ++next_; }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// BTL.txt of the current folder, read whole on its unit.
std::optional<Template> open_template()
{
    if (!rt::file_exists(kTemplateFile)) return std::nullopt;
    rt::OpenSpec spec;
    spec.status = rt::FileStatus::Old;
    spec.form = rt::Form::Formatted;
    if (!rt::ok(rt::open_unit(kTemplateUnit, kTemplateFile, spec))) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (rt::ok(rt::read_line(kTemplateUnit, line))) lines.push_back(line);
    // All lines are held in memory by now, so the unit is released before any drawing starts.
    rt::close_unit(kTemplateUnit);
    return Template(std::move(lines));
}

// Numbers of a record from position FIRST on; nothing when one is not a number.
std::optional<std::vector<float>> numbers(const std::vector<std::string>& words, std::size_t first)
{
    std::vector<float> v;
    // Text records pass 1 as the start to leave out their text, so v[0] is then x and v[1] is y.
    for (std::size_t i = first; i < words.size(); ++i) {
        const std::optional<float> x = number(words[i]);
        if (!x) return std::nullopt;
        v.push_back(*x);
    }
    return v;
}

struct Counts {
    int32_t lines_skipped = 0, lines = 0, double_texts = 0, single_texts = 0;
};

std::optional<Counts> counts_of(const std::vector<std::string>& words)
{
    const std::optional<std::vector<float>> v = numbers(words, 0);
    if (!v || v->size() < 4) return std::nullopt;
    // Whole numbers within the integer range only.
    constexpr float kLargest = 2.0e9f;
    // The comparison is negated so that NaN fails too. The limit of 2.0e9 lies below the int32_t
    // maximum, which keeps the casts below defined. Negative counts pass and simply make their
    // loops run no times.
    for (float x : *v)
        if (!(std::fabs(x) <= kLargest) || std::trunc(x) != x) return std::nullopt;
    return Counts{static_cast<int32_t>((*v)[0]), static_cast<int32_t>((*v)[1]), static_cast<int32_t>((*v)[2]),
                  static_cast<int32_t>((*v)[3])};
}

// How the texts are written: the template's layout and the routine's own
// colour or pen for each group.
struct Style {
    bool extended = false;
    bool frame_pen = false;   // TITLEBLK2: the frame pen, set once
    // Added to y of the double-byte texts alone, which the plain layout places half a unit lower.
    float double_text_dy = -0.5f;
};

void colour(const Style& style, int32_t c)
{
    // With the frame pen set this does nothing, so the pen chosen in TITLEBLK2 holds for the whole
    // drawing.
    if (!style.frame_pen) PH_SETCOLOR(c);
}

void text_at(bool double_byte, const std::string& text, float x, float y, float width, float height, float angle)
{
    const int32_t n = double_byte ? 2 : 1;
    // The record's text, padded so that the host may read its N bytes.
    std::string field = text;
    // This also cuts: a longer text keeps its first 2 bytes, or its first byte when single-byte,
    // so the field length equals n.
    field.resize(static_cast<std::size_t>(n), ' ');
    const int32_t halign = 2, valign = 1;
    const int len = static_cast<int>(field.size());
    if (double_byte)
        PH_HZTEXT(n, field.data(), len, x, y, width, height, halign, valign, angle);
    else
        PH_TEXT(n, field.data(), len, x, y, width, height, halign, valign, angle);
}

// The first unreadable record returns at once, and what has been drawn before it stays in the
// drawing.
void draw_template(Template& t, const Counts& n, const Style& style, float x0, float y0)
{
    colour(style, 15);
    // These records are still read, because that is what moves the position to the first line
    // record. Their values need not be numbers.
    for (int32_t i = 0; i < n.lines_skipped; ++i)
        if (!t.record(4)) return;
    colour(style, 7);
    for (int32_t i = 0; i < n.lines; ++i) {
        const auto r = t.record(4);
        const auto v = r ? numbers(*r, 0) : std::nullopt;
        if (!v) return;
        PH_LINE((*v)[0] + x0, (*v)[1] + y0, (*v)[2] + x0, (*v)[3] + y0);
    }
    colour(style, 15);
    const std::size_t text_values = style.extended ? 6 : 5;
    for (int32_t i = 0; i < n.double_texts; ++i) {
        const auto r = t.record(text_values);
        const auto v = r ? numbers(*r, 1) : std::nullopt;
        if (!v) return;
        // Entry 3 is a width factor, not a width: height 4 with factor 0.75 gives characters 3
        // wide.
        const float height = (*v)[2], angle = style.extended ? (*v)[4] : 0.0f;
        text_at(true, (*r)[0], (*v)[0] + x0, (*v)[1] + y0 + style.double_text_dy, (*v)[3] * height, height, angle);
    }
    const std::size_t single_values = style.extended ? 6 : 4;
    for (int32_t i = 0; i < n.single_texts; ++i) {
        const auto r = t.record(single_values);
        const auto v = r ? numbers(*r, 1) : std::nullopt;
        if (!v) return;
        const float height = (*v)[2];
        // A plain record has 4 words and so just three numbers. Entries 3 and 4 exist in the
        // extended layout alone and must not be read otherwise.
        const float factor = style.extended ? (*v)[3] : 0.75f, angle = style.extended ? (*v)[4] : 0.0f;
        text_at(false, (*r)[0], (*v)[0] + x0, (*v)[1] + y0, factor * height, height, angle);
    }
}

}  // namespace

void TITLEBLK(const float& X0, const float& Y0)
{
    std::optional<Template> t = open_template();
    if (!t) return;
    const auto header = t->record(4);
    const std::optional<Counts> n = header ? counts_of(*header) : std::nullopt;
    if (!n) return;
    draw_template(*t, *n, Style{}, X0, Y0);
}

void TITLEBLK2(const float& X0, const float& Y0)
{
    std::optional<Template> t = open_template();
    if (!t) return;
    Style style;
    style.frame_pen = true;
    std::optional<Counts> n;
    // The extended header: four counts and a text on the header's line.
    const std::vector<std::string> first = t->first_line();
    if (first.size() >= 5 && first[4].size() <= kHeaderText) {
        // The layout is decided by the first line alone. If its four words are not valid counts, n
        // stays empty and the plain header is tried below.
        n = counts_of({first.begin(), first.begin() + 4});
        if (n) {
            style.extended = true;
            style.double_text_dy = 0.0f;
            t->skip_line();
        }
    }
    if (!n) {
        t->rewind();
        // Unlike first_line, this may gather the four counts from several lines.
        const auto header = t->record(4);
        n = header ? counts_of(*header) : std::nullopt;
        if (!n) return;
    }
    int32_t layer = 310, ltype = 1, width = 1, colour_code = 7, tag = 1;
    // Must come before the drawing, since colour() leaves the pen alone in this style.
    PH_SETPEN(layer, ltype, width, colour_code, tag);
    draw_template(*t, *n, style, X0, Y0);
}
