#include "rt/list_read.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace rt {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// One value of the text: a token, or a null value (an empty item between two
// commas).
struct Token {
    std::string text;
    bool null = false;
};

// Splits lines into tokens.  A separator is a comma with optional blanks
// around it, blanks alone, or a line end; a comma right after another
// separator, or at the start of the read, makes a null value.
class Tokenizer {
public:
    explicit Tokenizer(const LineSource& next_line) : next_line_(next_line) {}

    // The next value, or nullopt when the text has ended.
    std::optional<Token> next()
    {
        for (;;) {
            if (!line_) {
                line_ = next_line_();
                if (!line_) return std::nullopt;
                pos_ = 0;
            }
            skip_blanks();
            if (pos_ >= line_->size()) {
                line_.reset();  // a line end separates like a blank
                after_separator_ = true;
                continue;
            }
            if ((*line_)[pos_] == ',') {
                ++pos_;
                if (after_separator_) return Token{{}, true};
                after_separator_ = true;
                continue;
            }
            after_separator_ = false;
            const std::size_t start = pos_;
            while (pos_ < line_->size() && !is_blank((*line_)[pos_]) && (*line_)[pos_] != ',') ++pos_;
            Token t{line_->substr(start, pos_ - start)};
            skip_blanks();
            if (pos_ < line_->size() && (*line_)[pos_] == ',') {
                ++pos_;  // the comma that ends this value
                after_separator_ = true;
            }
            return t;
        }
    }

private:
    void skip_blanks()
    {
        while (pos_ < line_->size() && is_blank((*line_)[pos_])) ++pos_;
    }

    const LineSource& next_line_;
    std::optional<std::string> line_;
    std::size_t pos_ = 0;
    // A comma that follows another separator, or opens the read, stands
    // for a null value.
    bool after_separator_ = true;
};

bool parse_whole(std::string_view s, int32_t& out)
{
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return false;
    }
    const auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc{} && res.ptr == s.data() + s.size();
}

// A real in the forms the header lists; from_chars does the exact rounding
// once the form is checked and a D exponent is written as E.
bool parse_whole(std::string_view s, float& out)
{
    std::string t(s);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        t[i++] = 'e';
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t exp_start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        if (i == exp_start) return false;
    }
    if (i != t.size()) return false;
    const char* first = t.data() + (t[0] == '+' ? 1 : 0);
    const char* last = t.data() + t.size();
    const auto res = std::from_chars(first, last, out);
    if (res.ec != std::errc::result_out_of_range) return res.ec == std::errc{} && res.ptr == last;
    // Too small for a float gives its nearest (zero or subnormal); too large
    // for one is bad data.
    double wide = 0.0;
    const auto wide_res = std::from_chars(first, last, wide);
    if (wide_res.ec != std::errc{} || std::fabs(wide) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(wide);
    return true;
}

// Stores the next value into TARGET; a null value leaves it alone.
template <typename T>
IoStat read_one(Tokenizer& tokens, T& target)
{
    const std::optional<Token> t = tokens.next();
    if (!t) return IoStat::End;
    if (t->null) return IoStat::Ok;
    T value{};
    if (!parse_whole(t->text, value)) return IoStat::BadData;
    target = value;
    return IoStat::Ok;
}

template <typename T>
IoStat read_span(Tokenizer& tokens, std::span<T> targets)
{
    for (T& target : targets) {
        const IoStat s = read_one(tokens, target);
        if (!ok(s)) return s;
    }
    return IoStat::Ok;
}

IoStat read_item(Tokenizer& tokens, const ListItem& item)
{
    struct Visitor {
        Tokenizer& tokens;
        IoStat operator()(int32_t* p) const { return read_one(tokens, *p); }
        IoStat operator()(float* p) const { return read_one(tokens, *p); }
        IoStat operator()(std::span<int32_t> s) const { return read_span(tokens, s); }
        IoStat operator()(std::span<float> s) const { return read_span(tokens, s); }
    };
    return std::visit(Visitor{tokens}, item);
}

// Lines of one text, split at line feeds.
LineSource lines_of(std::string_view text)
{
    return [text, pos = std::size_t{0}, done = false]() mutable -> std::optional<std::string> {
        if (done) return std::nullopt;
        const std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            done = true;
            return std::string(text.substr(pos));
        }
        std::string line(text.substr(pos, end - pos));
        pos = end + 1;
        return line;
    };
}

}  // namespace

IoStat read_list(const LineSource& next_line, std::initializer_list<ListItem> items)
{
    Tokenizer tokens(next_line);
    for (const ListItem& item : items) {
        const IoStat s = read_item(tokens, item);
        if (!ok(s)) return s;
    }
    return IoStat::Ok;
}

IoStat read_list(std::string_view text, std::initializer_list<ListItem> items)
{
    return read_list(lines_of(text), items);
}

}  // namespace rt
