/*
 * Reads one shared model word as a float, without numeric conversion.
 */
#include "model/registry/wall_add.h"

#include <cstring>

#include "shared/ckfdat.h"

void GETWALLADD(float& value)
{
    static_assert(sizeof value == sizeof CKFDAT.MODELWORDS[19]);
    std::memcpy(&value, &CKFDAT.MODELWORDS[19], sizeof value);
}
