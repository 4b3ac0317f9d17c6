#include "detail/pile_lens.h"

void PILE_LENS(const int32_t& /*IPT*/, float& /*H*/, int32_t& /*NSEG*/, float& /*D*/)
{
}
