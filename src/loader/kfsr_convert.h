// The hand-over of a model file that has been read whole: the grid lines,
// sections, placed members, footing parameters, column caps and slab-band
// rafts go to the component model, the loads and combination coefficients to
// the load stores.  It runs on the live records, after they have been made
// live, so that every value it takes from them is this file's.
#pragma once

#include "loader/kfsr_model.h"

namespace kfsr {

// Empties every store whose part OPTIONS takes over, so that a second load
// of the same file gives the same model.
void clear_taken_parts(const Model& model, const Options& options);

// The component model's part, in the order the file holds it.
void convert_components(const Model& model, const Options& options);

// The load stores' part: the coefficients (positions the file does not hold
// at their defaults), then the node loads and the line loads.
void convert_loads(const Model& model);

} // namespace kfsr
