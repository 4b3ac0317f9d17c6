// The scripted user of the stand-in host: a queue of answers, one per
// interactive call (a pick, a key, a menu choice, a yes/no, a number, a
// parameter screen, a message box).  Each answer is one line of words, read by
// the operation that takes it, for example "point 100 250", "esc", "menu 2",
// "yes", "real 1.5", "values 1 2 3", "ok", "cancel".  When the queue is spent
// every operation answers as the user pressing Esc / Cancel / changing nothing,
// so no picking loop can hang.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

class Script {
public:
    void push(std::string answer) { answers_.push_back(std::move(answer)); }
    // Appends the non-empty lines of a file; false when it cannot be read.
    bool load(const std::filesystem::path& file);
    // The next answer, or nothing when the script is spent.
    std::optional<std::string> next();
    bool spent() const { return answers_.empty(); }

private:
    std::deque<std::string> answers_;
};
