/*
 * One PH_SETPEN call both reads and sets the pen, depending on the layer code.
 */
#include "host/current_pen.h"

#include "host/ph.h"

HostPen current_pen()
{
    HostPen p;
    p.layer = kCurrentPenLayer;
    PH_SETPEN(p.layer, p.ltype, p.width, p.colour, p.tag);
    if (p.layer == kCurrentPenLayer) return HostPen{};
    return p;
}

void set_host_pen(const HostPen& pen)
{
    // PH_SETPEN needs writable arguments, hence the copy.
    HostPen p = pen;
    PH_SETPEN(p.layer, p.ltype, p.width, p.colour, p.tag);
}
