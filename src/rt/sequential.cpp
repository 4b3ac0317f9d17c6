// Sequential formatted units: lines of text.
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>

#include "rt/unit_table.h"
#include "rt/units.h"

namespace rt {

using detail::Connection;
using detail::LastTransfer;

namespace {

// The C library needs a seek between reading and writing the same stream.
bool switch_to(Connection& c, LastTransfer next)
{
    return c.last == next || fseeko(c.file.get(), 0, SEEK_CUR) == 0;
}

// A line written becomes the last line of the file: anything after the
// current position goes.
bool cut_after_position(Connection& c)
{
    std::FILE* f = c.file.get();
    const off_t pos = ftello(f);
    return pos >= 0 && std::fflush(f) == 0 && ftruncate(fileno(f), pos) == 0;
}

}  // namespace

IoStat read_line(int unit, std::string& line)
{
    IoStat status = IoStat::Ok;
    Connection* c = detail::connection_for(unit, Access::Sequential, status);
    if (!c) return status;
    if (!switch_to(*c, LastTransfer::Read)) return IoStat::ReadFailed;
    c->last = LastTransfer::Read;
    std::FILE* f = c->file.get();
    line.clear();
    int ch = 0;
    while ((ch = std::getc(f)) != EOF && ch != '\n') line.push_back(static_cast<char>(ch));
    if (std::ferror(f)) {
        std::clearerr(f);
        return IoStat::ReadFailed;
    }
    if (ch == EOF && line.empty()) {
        std::clearerr(f);
        return IoStat::End;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return IoStat::Ok;
}

IoStat write_line(int unit, std::string_view text)
{
    IoStat status = IoStat::Ok;
    Connection* c = detail::connection_for(unit, Access::Sequential, status);
    if (!c) return status;
    if (c->last != LastTransfer::Write && !(switch_to(*c, LastTransfer::Write) && cut_after_position(*c))) {
        return IoStat::WriteFailed;
    }
    c->last = LastTransfer::Write;
    std::FILE* f = c->file.get();
    const bool fine = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fputc('\n', f) != EOF;
    if (!fine) {
        std::clearerr(f);
        return IoStat::WriteFailed;
    }
    return IoStat::Ok;
}

IoStat read_list(int unit, std::initializer_list<ListItem> items)
{
    IoStat line_status = IoStat::Ok;
    const LineSource next = [unit, &line_status]() -> std::optional<std::string> {
        std::string line;
        line_status = read_line(unit, line);
        if (!ok(line_status)) return std::nullopt;
        return line;
    };
    const IoStat status = read_list(next, items);
    // A failing unit ends the read like the end of its text; say which.
    return status == IoStat::End && line_status != IoStat::End && !ok(line_status) ? line_status : status;
}

}  // namespace rt
