#include "kfmain/project_reader.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "kfmain/project_parts.h"

namespace kfproject {
namespace {

// nlohmann's messages begin with "[json.exception.parse_error.101] ".
std::string parse_message(const nlohmann::json::parse_error& e)
{
    std::string what = e.what();
    const std::size_t end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

void read_all(const nlohmann::json& document, const std::string& file_label, RecordSet& set)
{
    const Node root(document, file_label, "");
    root.expect_object({"paper", "drawing", "nodes", "column_sections", "columns", "pile_types", "piles",
                        "cap_types", "caps", "full_walls", "ground_beams", "ring_beams"});
    read_structure(root, set);
    read_piles(root, set);
    read_caps(root, set);
    read_settings(root, set);
}

} // namespace

bool load_project_text(std::string_view text, const std::string& file_label, std::string& message)
{
    message.clear();
    auto set = std::make_unique<RecordSet>();
    try {
        read_all(nlohmann::json::parse(text), file_label, *set);
    } catch (const nlohmann::json::parse_error& e) {
        message = file_label + ": not valid JSON: " + parse_message(e);
    } catch (const ProjectError& e) {
        message = e.what();
    }
    if (!message.empty()) {
        clear_records();
        return false;
    }
    commit(*set);
    return true;
}

bool load_project(const std::filesystem::path& file, std::string& message)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        message = file.string() + ": cannot be read";
        clear_records();
        return false;
    }
    return load_project_text(text.str(), file.string(), message);
}

} // namespace kfproject
