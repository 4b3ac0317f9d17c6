/*
 * Converts a project's UTF-8 texts to GBK and writes them into fixed-size record fields. gbk_text
 * does the conversion, splitting the text at grade marks when asked, and put_field checks the
 * length in GBK bytes before it pads and copies. Faults are reported through the node the text
 * came from.
 */
#include "kfmain/project_texts.h"

#include <cstring>

#include "plothost/gbk.h"

namespace kfproject {
namespace {

constexpr std::string_view kGradeMark = "%%";
constexpr int kFirstGradeByte = 130;   // 0x82, grade 1
constexpr int kLastGradeByte = 133;    // 0x85, grade 4

std::string to_gbk(const Node& node, std::string_view utf8)
{
    if (utf8.find('\0') != std::string_view::npos) node.fail("a text may not hold a NUL character");
    std::string out;
    if (!utf8_to_gbk(utf8, out)) node.fail("text is not valid UTF-8 or has a character without a GBK code");
    return out;
}

// The grade byte that "%%nnn" at the start of `rest` names.
char grade_byte(const Node& node, std::string_view rest)
{
    const std::string_view digits = rest.substr(kGradeMark.size(), 3);
    int code = 0;
    // A non-digit makes the code negative and later digits cannot bring it back: "1x0" runs 1,
    // -1000, -10000 and fails the range check.
    for (char c : digits) code = c >= '0' && c <= '9' ? code * 10 + (c - '0') : -1000;
    if (digits.size() != 3 || code < kFirstGradeByte || code > kLastGradeByte)
        node.fail("\"%%\" must be followed by a grade glyph code 130 to 133");
    return static_cast<char>(code);
}

} // namespace

std::string gbk_text(const Node& node, bool grade_marks)
{
    const std::string utf8 = node.text();
    if (!grade_marks) return to_gbk(node, utf8);
    std::string out;
    std::string_view rest = utf8;
    for (std::size_t mark = rest.find(kGradeMark); mark != std::string_view::npos; mark = rest.find(kGradeMark)) {
        out += to_gbk(node, rest.substr(0, mark));
        // The glyph byte is added after conversion, since a lone 0x82 is not a GBK character.
        out += grade_byte(node, rest.substr(mark));
        // grade_byte has already refused fewer than three digits, so this cannot run past the end.
        rest.remove_prefix(mark + kGradeMark.size() + 3);
    }
    return out + to_gbk(node, rest);
}

void put_field(const Node& node, const std::string& gbk, char* field, std::size_t size, bool nul_ended)
{
    const std::size_t room = nul_ended ? size - 1 : size;
    if (gbk.size() > room)
        node.fail("text of " + std::to_string(gbk.size()) + " bytes does not fit its field of " +
                  std::to_string(room));
    std::memset(field, ' ', size);
    std::memcpy(field, gbk.data(), gbk.size());
    // The NUL follows the text directly and the blanks come after it: "AB" in 8 bytes is A, B, NUL
    // and five blanks.
    if (nul_ended) field[gbk.size()] = '\0';
}

} // namespace kfproject
