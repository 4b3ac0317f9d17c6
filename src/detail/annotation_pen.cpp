#include "detail/annotation_pen.h"

#include <cstdint>

#include "host/ph.h"

void set_annotation_pen()
{
    int32_t layer = 120, ltype = 1, width = 1, colour = 7, tag = 1;
    PH_SETPEN(layer, ltype, width, colour, tag);
}
