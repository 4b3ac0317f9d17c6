#include "plothost/script.h"

#include <fstream>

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
