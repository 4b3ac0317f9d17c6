// The section row of a placed foundation beam.
#pragma once

#include "model/common/hz_entity.h"
#include "model/sections/sec_lib.h"

// The foundation-beam section BEAM stands for: its own row, or for a section
// id -k that of beam k (one step, as the registry keeps it); zeros when the
// row does not exist.
FBeamSec FBeamSectionOf(const HzEntity& beam);
