/*
 * Reads drawing blocks from text files, measures them and maps their points onto the drawing.
 * read_block passes each line to read_item, which appends a line or a text to the block or refuses
 * it, and one refused line discards the whole block. Block::extent and BlockPlacement::apply then
 * work on the coordinates without changing the block.
 */
#include "plothost/block.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>
#include <string_view>

namespace {

// The whole word must be a number, so "12mm" and an empty word fail. from_chars also accepts "inf"
// and "nan", which the last test keeps out of the coordinates.
bool parse_double(std::string_view word, double& v)
{
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, v);
    return ec == std::errc() && ptr == end && std::isfinite(v);
}

// The next blank-separated word of LINE from P on.
std::string_view next_word(std::string_view line, std::size_t& p)
{
    while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
    const std::size_t start = p;
    while (p < line.size() && line[p] != ' ' && line[p] != '\t') ++p;
    // At the end of the line this is an empty word, which parse_double refuses; that is how a line
    // with too few numbers is caught.
    return line.substr(start, p - start);
}

bool numbers(std::string_view line, std::size_t& p, double* v, int n)
{
    for (int k = 0; k < n; ++k)
        if (!parse_double(next_word(line, p), v[k])) return false;
    return true;
}

bool read_item(std::string_view line, Block& block)
{
    std::size_t p = 0;
    const std::string_view kind = next_word(line, p);
    if (kind.empty() || kind.front() == '#') return true;
    if (kind == "line") {
        double v[4];
        if (!numbers(line, p, v, 4) || !next_word(line, p).empty()) return false;
        block.lines.push_back({{v[0], v[1]}, {v[2], v[3]}});
        return true;
    }
    if (kind == "text") {
        double v[3];
        if (!numbers(line, p, v, 3)) return false;
        while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
        if (p >= line.size()) return false;
        // The rest is taken as it stands, so blanks inside and after the text are kept.
        block.texts.push_back({{v[0], v[1]}, v[2], std::string(line.substr(p))});
        return true;
    }
    return false;
}

}  // namespace

std::array<float, 4> Block::extent() const
{
    double left = std::numeric_limits<double>::max(), right = -left, bottom = left, top = -left;
    auto take = [&](Point p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    };
    for (const BlockLine& l : lines) take(l.a), take(l.b);
    for (const BlockText& t : texts) take(t.at);
    // Without an item the limits still hold their extreme starting values, so four zeros are
    // returned instead.
    if (lines.empty() && texts.empty()) return {};
    return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(top), static_cast<float>(right)};
}

std::optional<Block> read_block(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Block block;
    std::string line;
    while (std::getline(in, line)) {
        // Binary mode keeps the CR of a CRLF ending, which would otherwise stick to the last
        // number and make the line fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!read_item(line, block)) return std::nullopt;
    }
    if (block.lines.empty() && block.texts.empty()) return std::nullopt;
    return block;
}

// Scales first, then turns, then shifts; another order gives another point. With sx 2, sy 1, 90
// degrees and a shift of (10, 0), the point (2, 1) becomes (4, 1), then (-1, 4), then (9, 4).
Point BlockPlacement::apply(Point p) const
{
    const double a = angle_deg * std::numbers::pi / 180.0;
    const double x = p.x * sx, y = p.y * sy;
    return {dx + x * std::cos(a) - y * std::sin(a), dy + x * std::sin(a) + y * std::cos(a)};
}
