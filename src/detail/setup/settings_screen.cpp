/*
 * Shows a seven-line form through the host and copies its five numeric entries back to
 * CDETAILPARA. Labels, values and the indices used for storing back are matched by position alone,
 * so adding or moving a line means changing all three together.
 */
#include "detail/setup/settings_screen.h"

#include <array>
#include <cstdint>

#include "host/ph.h"
#include "rt/text_field.h"
#include "rt/truth.h"
#include "shared/cdetailpara.h"

namespace {

constexpr int kLines = 7;
constexpr int kLabelField = 80;
constexpr int kLabelText = 24;   // the type letter follows in byte 25

struct Label {
    const char* text;
    char type;   // T a text line, F a REAL field
};

constexpr std::array<Label, kLines> kLabels{{
    {"  详图比例及线型", 'T'},
    {"单桩详图比例       1   :", 'F'},
    {"承台详图比例       1   :", 'F'},
    {"柱的线型(0/1/3)        :", 'F'},
    {"桩的线型(0~3)          :", 'F'},
    {"钢筋线型(0/1)          :", 'F'},
    {"0-不画1-实线2-虚线3-涂黑", 'T'},
}};

using Labels = std::array<std::array<char, kLabelField>, kLines>;

Labels label_lines()
{
    Labels lines{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].fill(' ');
        rt::set_field(lines[i].data(), kLabelText, kLabels[i].text);
        lines[i][kLabelText] = kLabels[i].type;
    }
    return lines;
}

} // namespace

void SET_DTPARA()
{
    // Built on the first call and reused by later ones.
    static Labels labels = label_lines();
    CDETAILPARA_t& p = CDETAILPARA;
    // The two text lines hold a dummy 0 to keep the numbering aligned; the integer line types
    // travel as floats because the screen takes one float array.
    std::array<float, kLines> values{0.0f,
                                     p.SCALEPT,
                                     p.SCALECT,
                                     static_cast<float>(p.LTCOL),
                                     static_cast<float>(p.LTPILE),
                                     static_cast<float>(p.LTBAR),
                                     0.0f};
    int32_t key = 0;
    // The labels lie back to back, so kLabelField is the step from one to the next.
    PH_PARAMSCREEN(1, kLines, 10, 20, 1, kLines, kLabelText, labels[0].data(), kLabelField, values.data(), key);
    p.SCALEPT = values[1];
    p.SCALECT = values[2];
    p.LTCOL = rt::INT(values[3]);
    p.LTPILE = rt::INT(values[4]);
    p.LTBAR = rt::INT(values[5]);
}
