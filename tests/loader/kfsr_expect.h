// Checks that a file written from a KfsrSpec reached the shared records and
// the reader's model, field by field, for records that were zero before.
#pragma once

#include "kfsr_writer.h"
#include "loader/kfsr_model.h"

namespace kfsr_test {

// Clears every record that a model file fills.
void clear_model_records();

void expect_records_hold(const KfsrSpec& m);
void expect_model_holds(const KfsrSpec& m, const kfsr::Model& model);

} // namespace kfsr_test
