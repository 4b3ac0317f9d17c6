/*
 * Returns at once, whatever KCAP holds, without drawing or changing anything.
 */
#include "detail/cap_general.h"

void DRW_ZCTP(const int32_t& /*KCAP*/)
{
}
