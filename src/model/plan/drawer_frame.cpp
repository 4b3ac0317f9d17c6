/*
 * Turns the signed number N into a range of elements plus erase and single flags, which the pen
 * and flush helpers then consult.
 */
#include "model/plan/drawer_frame.h"

#include <climits>

#include "host/ph.h"

PlanRange PlanRangeOf(int32_t n, int32_t count, int32_t limit)
{
    PlanRange r;
    if (n == 0) {
        r.last = count > 0 ? count : 0;
        return r;
    }
    r.erase = n < 0;
    r.single = true;
    // INT_MIN has no positive counterpart; it names no element.
    const int32_t element = n == INT_MIN ? 0 : (n < 0 ? -n : n);
    if (element >= 1 && element <= limit) r.first = r.last = element;
    return r;
}

void SetPlanPen(const PlanRange& range, int32_t layer, int32_t ltype, int32_t colour, int32_t tag)
{
    int32_t width = 1;
    int32_t c = range.Colour(colour);
    PH_SETPEN(layer, ltype, width, c, tag);
}

void FlushSingle(const PlanRange& range)
{
    if (range.single) PH_FLUSHITEM();
}

void EraseBy(int32_t n, void (*drawer)(const int32_t&))
{
    if (n == 0) {
        PH_REGENVIEW();
        return;
    }
    // INT_MIN has no negation in int32_t, so it becomes 0 and is dropped here; passing 0 on would
    // draw every element.
    const int32_t negated = n == INT_MIN ? 0 : -n;
    if (negated != 0) drawer(negated);
}
