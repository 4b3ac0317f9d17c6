/*
 * Hands PH_SETPEN a local copy, leaving the shared pen constants untouched.
 */
#include "detail/annotation/detail_pen.h"

#include "host/ph.h"

void set_pen(const DetailPen& pen)
{
    DetailPen p = pen;
    PH_SETPEN(p.layer, p.ltype, p.width, p.colour, p.tag);
}
