#include "plothost/trace.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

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

struct ArgWriter {
    std::ostream& out;
    void operator()(long long v) const { out << v; }
    void operator()(double v) const { write_number(out, v); }
    void operator()(const std::string& v) const { write_string(out, v); }
    void operator()(const std::vector<double>& v) const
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
        for (std::size_t k = 0; k < call.args.size(); ++k) {
            if (k > 0) out << ", ";
            std::visit(ArgWriter{out}, call.args[k]);
        }
        out << "]}\n";
    }
}
