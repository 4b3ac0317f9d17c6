#include "plothost/trace.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "plothost/text_runs.h"

namespace {

// A number as the module saw it: a whole value as an integer, any other as
// the shortest text that reads back as the same single-precision value.
void write_number(std::ostream& out, double v)
{
    if (!std::isfinite(v)) {
        out << "null";
        return;
    }
    char buf[32];
    std::to_chars_result r{};
    if (v == std::trunc(v) && std::fabs(v) < 1.0e15)
        r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
    else
        r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    out.write(buf, r.ptr - buf);
}

void write_string(std::ostream& out, const std::string& s)
{
    out << '"';
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out << '\\' << ch;
        } else if (c < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(c));
            out << esc;
        } else {
            out << ch;
        }
    }
    out << '"';
}

// A text argument of operation OP as UTF-8, each steel-grade glyph the host
// draws for it written as the project format writes it: "%%130" (grade 1) to
// "%%133" (grade 4).  PH_TEXT draws every byte 0x82..0x85 as a glyph, the
// other operations only one that starts no GBK character.
std::string marked_text(const std::string& op, const std::string& gbk)
{
    const TextKind kind = op == "TEXT" ? TextKind::single_byte : TextKind::double_byte;
    std::string out;
    for (const TextRun& run : split_text(gbk.data(), gbk.size(), kind))
        out += run.grade > 0 ? "%%" + std::to_string(129 + run.grade) : run.utf8;
    return out;
}

struct ArgWriter {
    std::ostream& out;
    const LoggedCall& call;
    std::size_t texts = 0;   // text arguments written so far
    void operator()(long long v) { out << v; }
    void operator()(double v) { write_number(out, v); }
    void operator()(const std::string& v)
    {
        const std::size_t k = texts++;
        write_string(out, k < call.gbk.size() ? marked_text(call.op, call.gbk[k]) : v);
    }
    void operator()(const std::vector<double>& v)
    {
        out << '[';
        for (std::size_t k = 0; k < v.size(); ++k) {
            if (k > 0) out << ", ";
            write_number(out, v[k]);
        }
        out << ']';
    }
};

}  // namespace

void write_trace(std::ostream& out, const std::vector<LoggedCall>& calls)
{
    for (const LoggedCall& call : calls) {
        out << "{\"op\": ";
        write_string(out, call.op);
        out << ", \"args\": [";
        ArgWriter writer{out, call};
        for (std::size_t k = 0; k < call.args.size(); ++k) {
            if (k > 0) out << ", ";
            std::visit(writer, call.args[k]);
        }
        out << "]}\n";
    }
}
