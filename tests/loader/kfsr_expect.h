// Checks that a file written from a KfsrSpec reached the shared records and
// the reader's model, field by field, for records that were zero before.
#pragma once

#include "kfsr_writer.h"
#include "loader/kfsr_model.h"

namespace kfsr_test {

// Clears every record that a model file fills.
void clear_model_records();
// Empties the component model's and the load stores' parts that a model file
// fills.
void clear_model_stores();

void expect_records_hold(const KfsrSpec& m);
void expect_model_holds(const KfsrSpec& m, const kfsr::Model& model);
// The component model and the load stores after a load of a sample_spec file
// into cleared stores.
void expect_components_hold(const KfsrSpec& m);

} // namespace kfsr_test
