#include "model/components/upper_level.h"

namespace {
constexpr float kLowestLevel = -1.0e7f;
float upper_level = 0.0f;
}  // namespace

float GETUPELV() { return upper_level >= kLowestLevel ? upper_level : 0.0f; }
