// Checked reads of the host's pile-cap records that the parts of the set-up
// share, and the allowance in a cap row's total height.
#pragma once

#include <array>
#include <cstdint>

#include "host/kf_records.h"

// A cap row's total height: the sum of its step heights and this.
inline constexpr float kCapHeightAllowance = 500.0f;

// The count of CDAIS held to its table.
int32_t host_cap_type_count();
// Host cap type T, nullptr outside 1..count.
const KfCapType* host_cap_type(int32_t t);
// The count of CIDAIS held to its table.
int32_t placed_cap_count();

// The outline of step K of host cap type T (CTAREA), turned by ANGLE and
// placed at (X0, Y0); no points for a round cap.
struct HostStepOutline {
    int32_t n = 0;
    std::array<float, kf::kMaxCapCorners> x{}, y{};
};
HostStepOutline host_step_outline(int32_t t, int32_t k, float x0 = 0.0f, float y0 = 0.0f, float angle = 0.0f);
