/*
 * Draws progress in text mode, scaling one ratio to both a bar end and a percentage.
 */
#include "draw/progress_bar.h"

#include <cstdint>
#include <cstring>

#include "host/ph.h"
#include "rt/truth.h"

void DRWRAT(const float& R)
{
    char txt[4] = {' ', ' ', ' ', '%'};
    const int32_t percent = rt::INT(100.0f * R);
    char digits[10];
    std::memset(digits, ' ', sizeof digits);
    int32_t nch = 0;
    PH_REAL2STR(percent, digits, static_cast<int>(sizeof digits), nch);
    // Right-aligns the digits against the "%": two digits start at txt[1]; a longer number would
    // overrun the field.
    if (nch >= 1 && nch <= 3) std::memcpy(txt + 3 - nch, digits, static_cast<std::size_t>(nch));

    const int32_t bar_end = rt::INT(28.0f * R + 21.0f);
    PH_SCRFILL(11, 12, 21, bar_end, 1, 1);
    PH_SCRFILL(11, 11, 33, 37, 0, 1);
    PH_SCRTEXT(4, txt, 4, 11, 33, 15);
}
