/*
 * Picks one of three file operations by the line's first characters and passes the names to the
 * matching system call. It works on a view of at most 80 characters, so no name reaches past that.
 * MD and DEL take the name from a fixed column, while REN looks for the blanks around the old
 * name.
 */
#include "draw/file_command.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "rt/text_field.h"
#include "system/system.h"

namespace {

constexpr std::size_t kLine = 80;

// CMD(from:80) without its trailing blanks (from counts from 1).
std::string_view rest_from(std::string_view cmd, std::size_t from)
{
    return from > cmd.size() ? std::string_view() : rt::trim_trailing(cmd.substr(from - 1));
}

void rename_command(std::string_view cmd)
{
    const std::size_t s = cmd.find_first_not_of(' ', 3);
    if (s == std::string_view::npos) return;  // no old name
    const std::size_t blank = cmd.find(' ', s);
    if (blank == std::string_view::npos) return;  // no blank after the old name
    const std::string_view from = cmd.substr(s, blank - s);
    // In "REN OLD NEW" blank is index 7, so the new name starts at character 9, counted from 1.
    const std::string_view to = rest_from(cmd, blank + 2);
    if (to.empty()) return;
    sys::rename_file(from, to);
}

}  // namespace

void FSYSTEM(const char* CMD, int CMD_len)
{
    const std::size_t len = CMD == nullptr || CMD_len <= 0 ? 0 : std::min<std::size_t>(CMD_len, kLine);
    const std::string_view cmd(CMD, len);
    if (cmd.starts_with("MD")) {
        const std::string_view name = rest_from(cmd, 4);
        if (!name.empty()) sys::make_folder(name);
    } else if (cmd.starts_with("DEL")) {
        // DEL without a name ends quietly; the message box is kept for unknown commands.
        const std::string_view name = rest_from(cmd, 5);
        if (!name.empty()) sys::delete_files(name);
    } else if (cmd.starts_with("REN")) {
        rename_command(cmd);
    } else {
        // Nothing is handed to a command interpreter.
        sys::message_box("命令未执行: " + std::string(rt::trim_trailing(cmd)), false);
    }
}
