/*
 * Does no work: ICAP is not read and nothing is drawn.
 */
#include "detail/cap_stepped_rect.h"

void DRW_ZCT2(const int32_t& /*ICAP*/)
{
}
