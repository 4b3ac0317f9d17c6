/*
 * Hands out CELVB's upper level, with 0.0 for one below kLowestLevel.
 */
#include "model/components/upper_level.h"

#include "shared/model_celvb.h"

namespace {
constexpr float kLowestLevel = -1.0e7f;
}  // namespace

float GETUPELV() { return CELVB.upper >= kLowestLevel ? CELVB.upper : 0.0f; }
