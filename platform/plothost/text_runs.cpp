/*
 * Walks the bytes once, gathering ordinary ones until a grade glyph or the end of the text, where
 * they are decoded together as one run. The runs therefore keep the order of the text.
 */
#include "plothost/text_runs.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "plothost/gbk.h"
#include "plothost/services.h"

namespace {

constexpr unsigned char kFirstGrade = 0x82;
constexpr unsigned char kLastGrade = 0x85;

bool is_grade_byte(unsigned char b) { return b >= kFirstGrade && b <= kLastGrade; }
bool is_gbk_lead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool is_gbk_trail(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE); }

// Does nothing without pending bytes, so neighbouring glyphs get no empty run between them.
void flush(std::string& bytes, std::vector<TextRun>& runs)
{
    if (bytes.empty()) return;
    runs.push_back({gbk_to_utf8(bytes.data(), bytes.size()), 0});
    bytes.clear();
}

}  // namespace

std::vector<TextRun> split_text(const char* text, std::size_t len, TextKind kind)
{
    std::vector<TextRun> runs;
    const std::string_view t = svc::text_view(text, static_cast<int>(std::min<std::size_t>(len, INT_MAX)));

    std::string bytes;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto b = static_cast<unsigned char>(t[i]);
        const bool has_next = i + 1 < t.size();
        const bool trail_follows = has_next && is_gbk_trail(static_cast<unsigned char>(t[i + 1]));
        // The bytes 0x83 0x41 are one GBK character for double_byte, but a grade 2 glyph followed
        // by "A" for single_byte.
        if (is_grade_byte(b) && (kind == TextKind::single_byte || !trail_follows)) {
            flush(bytes, runs);
            runs.push_back({{}, b - kFirstGrade + 1});
            continue;
        }
        bytes.push_back(t[i]);
        // Taking the trail byte here keeps it from being tested as a glyph: in 0xB0 0x83 the
        // second byte is no grade 2.
        if (kind == TextKind::double_byte && is_gbk_lead(b) && trail_follows) bytes.push_back(t[++i]);
    }
    flush(bytes, runs);
    return runs;
}
