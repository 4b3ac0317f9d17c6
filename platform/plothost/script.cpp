/*
 * Keeps the scripted answers as raw lines, first in, first out, and parses each one against a
 * table of words only when an operation takes it. A malformed line therefore goes unnoticed while
 * loading and turns into an Esc in take. take_input builds on take and also records whether the
 * result was an Esc.
 */
#include "plothost/script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

struct Word {
    const char* text;
    AnswerKind kind;
    std::size_t min_numbers;
    std::size_t max_numbers;
};

// The largest size_t, so the upper bound in parse_answer does not limit a values line.
constexpr std::size_t kAny = static_cast<std::size_t>(-1);

constexpr Word kWords[] = {
    {"esc", AnswerKind::Esc, 0, 0},       {"point", AnswerKind::Point, 2, 2},
    {"track", AnswerKind::Track, 2, 2},
    {"key", AnswerKind::Key, 1, 1},       {"menu", AnswerKind::Menu, 1, 1},
    {"yes", AnswerKind::Yes, 0, 0},       {"no", AnswerKind::No, 0, 0},
    {"real", AnswerKind::Real, 1, 1},     {"values", AnswerKind::Values, 1, kAny},
    {"ok", AnswerKind::Ok, 0, 0},         {"cancel", AnswerKind::Cancel, 0, 0},
};

std::string lower(std::string s)
{
    // std::tolower accepts only unsigned char values and EOF, hence the parameter type.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The numbers of the rest of the line; nothing when a word is not a number.
std::optional<std::vector<double>> numbers_of(std::istringstream& in)
{
    std::vector<double> numbers;
    std::string token;
    while (in >> token) {
        std::size_t used = 0;
        double v = 0.0;
        try {
            v = std::stod(token, &used);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        // stod stops at the first character it cannot use: 12abc uses 2 of 5 and is refused. The
        // words nan and inf are used up whole and fail on isfinite.
        if (used != token.size() || !std::isfinite(v)) return std::nullopt;
        numbers.push_back(v);
    }
    return numbers;
}

}  // namespace

std::optional<Answer> parse_answer(const std::string& line)
{
    std::istringstream in(line);
    std::string word;
    if (!(in >> word)) return std::nullopt;
    word = lower(word);
    const auto* w = std::find_if(std::begin(kWords), std::end(kWords),
                                 [&](const Word& k) { return word == k.text; });
    if (w == std::end(kWords)) return std::nullopt;
    auto numbers = numbers_of(in);
    // "point 5" fails on the lower bound, "yes 1" on the upper.
    if (!numbers || numbers->size() < w->min_numbers || numbers->size() > w->max_numbers) return std::nullopt;
    return Answer{w->kind, std::move(*numbers), false};
}

bool Script::load(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos) push(line);
    }
    return true;
}

std::optional<std::string> Script::next()
{
    if (answers_.empty()) return std::nullopt;
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

Answer Script::take(std::initializer_list<AnswerKind> wanted)
{
    Answer answer;
    // The line is used up even when it does not fit, so the next operation gets the one after it.
    if (const std::optional<std::string> line = next()) {
        const std::optional<Answer> parsed = parse_answer(*line);
        if (parsed && std::find(wanted.begin(), wanted.end(), parsed->kind) != wanted.end()) answer = *parsed;
    } else {
        answer.spent = true;
    }
    return answer;
}

Answer Script::take_input(std::initializer_list<AnswerKind> wanted)
{
    Answer answer = take(wanted);
    // Set on every input, so a good answer clears an earlier Esc; take alone leaves the flag as it
    // was.
    escaped_ = answer.kind == AnswerKind::Esc;
    return answer;
}
