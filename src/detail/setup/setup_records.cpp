/*
 * Holds the host's record counts to the sizes of their tables before anything indexes by them, and
 * fetches the placed outline of one cap step.
 */
#include "detail/setup/setup_records.h"

#include <algorithm>

#include "detail/outline/host_cap_outline.h"

int32_t host_cap_type_count() { return std::clamp(CDAIS.count, 0, kf::kMaxCapTypes); }

const KfCapType* host_cap_type(int32_t t) { return t >= 1 && t <= host_cap_type_count() ? CDAIS.type(t) : nullptr; }

int32_t placed_cap_count() { return std::clamp(CIDAIS.count, 0, kf::kMaxPlacedCaps); }

HostStepOutline host_step_outline(int32_t t, int32_t k, float x0, float y0, float angle)
{
    HostStepOutline o;
    float area = 0.0f, xc = 0.0f, yc = 0.0f;
    CTAREA(t, k, o.n, o.x.data(), o.y.data(), x0, y0, angle, area, xc, yc);
    return o;
}
