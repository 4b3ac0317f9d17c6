#include "plothost/gbk.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as possible; returns false at a byte that cannot be
    // converted (left at `in`), true when the input is used up.
    bool run(const char*& in, std::size_t& in_left, std::string& out)
    {
        char buffer[256];
        while (in_left > 0) {
            char* dst = buffer;
            std::size_t dst_left = sizeof buffer;
            char* src = const_cast<char*>(in);
            std::size_t rc = iconv(cd_, &src, &in_left, &dst, &dst_left);
            out.append(buffer, sizeof buffer - dst_left);
            in = src;
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
        }
        return true;
    }

private:
    iconv_t cd_;
};

} // namespace

std::string gbk_to_utf8(const char* text, std::size_t len)
{
    std::string out;
    if (text == nullptr) return out;
    const void* nul = std::memchr(text, '\0', len);
    if (nul != nullptr) len = static_cast<std::size_t>(static_cast<const char*>(nul) - text);

    Converter conv("UTF-8", "GBK");
    if (!conv.ok()) return std::string(text, len);
    const char* in = text;
    std::size_t left = len;
    while (!conv.run(in, left, out)) {
        out += "\xEF\xBF\xBD"; // U+FFFD
        ++in;
        --left;
    }
    return out;
}

bool utf8_to_gbk(std::string_view text, std::string& out)
{
    out.clear();
    Converter conv("GBK", "UTF-8");
    if (!conv.ok()) return false;
    const char* in = text.data();
    std::size_t left = text.size();
    if (!conv.run(in, left, out)) {
        out.clear();
        return false;
    }
    return true;
}
