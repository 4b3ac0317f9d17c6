/*
 * Has an empty body: a call draws nothing and changes nothing.
 */
#include "detail/cap_single_pile.h"

void DRW_ZCT1(const int32_t& /*ICAP*/)
{
}
