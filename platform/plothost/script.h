// The scripted user of the stand-in host: a queue of answers, one per
// interactive call (a pick, a key, a menu choice, a yes/no, a number, a
// parameter screen, a message box).  Each answer is one line of words, read by
// the operation that takes it:
//   point X Y         a picked point (also the cursor position)
//   track X Y         the cursor moved to X Y while a pick follows it (the
//                     rubber-line pick answers key 2 when it tracks the
//                     cursor, else takes X Y as a point)
//   key N             a key code
//   menu K            menu item K (from 1)
//   yes | no          the answer to a question
//   real V            one number typed
//   values V1 V2 ...  the values of a parameter screen, from its first line
//   ok | cancel       the button pressed in a message box
//   esc               the user pressing Esc
// Words are taken without regard to case.  An answer that is not of a kind
// the operation takes, or is malformed, counts as Esc / Cancel.  When the
// queue is spent every operation answers as the user pressing Esc / Cancel /
// changing nothing (a message box answers OK), so no picking loop can hang.
#pragma once

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

enum class AnswerKind { Esc, Point, Track, Key, Menu, Yes, No, Real, Values, Ok, Cancel };

struct Answer {
    AnswerKind kind = AnswerKind::Esc;
    std::vector<double> numbers;  // the numbers after the word
    bool spent = false;           // an Esc because the script had no answer left
};

// Reads one answer line; nothing when it is not a well-formed answer.
std::optional<Answer> parse_answer(const std::string& line);

class Script {
public:
    void push(std::string answer) { answers_.push_back(std::move(answer)); }
    // Appends the non-empty lines of a file; false when it cannot be read.
    bool load(const std::filesystem::path& file);
    // The next answer, or nothing when the script is spent.
    std::optional<std::string> next();
    bool spent() const { return answers_.empty(); }

    // Takes the next answer for an operation that accepts the given kinds:
    // that answer, or an Esc when it is of another kind, malformed or missing.
    Answer take(std::initializer_list<AnswerKind> wanted);
    // The same for a pick, a menu or a number input, the answers that
    // PH_ESCPRESSED reports on.
    Answer take_input(std::initializer_list<AnswerKind> wanted);
    // Whether the last pick, menu or number input was an Esc (or counted as
    // one).
    bool escaped() const { return escaped_; }
    // Makes the input just taken count as an Esc (a menu item out of range).
    void count_as_escape() { escaped_ = true; }

private:
    std::deque<std::string> answers_;
    bool escaped_ = false;
};
