/*
 * Scans both arrays in step and stops at the first hit; only an exact 1 in a counts.
 */
#include "model/sections/flag_check.h"

#include "rt/truth.h"

void JUDGEBZHANDJMIFRIGHT(const int32_t* a, const int32_t* b, int32_t& res)
{
    constexpr int kFlags = 15;
    res = rt::kFalse;
    for (int i = 0; i < kFlags; ++i) {
        if (b[i] == 0 && a[i] == 1) {
            res = rt::kTrue;
            return;
        }
    }
}
