#include "detail/cap_prep.h"

void ZCT_PREP(const int32_t& /*ICAP*/, const int32_t& /*IPILE*/)
{
}
