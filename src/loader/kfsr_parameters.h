// The project's foundation parameters (words 1 to 100 of CKFDAT) as a model
// file leaves them: the defaults of the words an older file does not carry,
// and the clamps of two words.
#pragma once

#include <array>
#include <cstdint>

#include "shared/ckfdat.h"

namespace kfsr {

// WORDS as read from a file of VERSION (its first 44, 45 or 100 words).
void set_parameter_defaults(int32_t version, std::array<int32_t, ckfdat::kModelWords>& words);

} // namespace kfsr
