#include "detail/pile_detail.h"

void DRW_PILEDT(const int32_t& /*IPT*/, const float& /*SC*/, const float& /*H*/)
{
}
