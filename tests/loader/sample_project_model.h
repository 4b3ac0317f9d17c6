// The description of the sample project's foundation model file
// (examples/sample/kfsr.kf): the plan of project.json with ten grid lines,
// walls on strip footings, beams, a raft, column caps, and the HOV and DUNRA
// loads that the load import reads.
#pragma once

#include "kfsr_writer.h"

namespace kfsr_test {

KfsrSpec sample_project_model();

} // namespace kfsr_test
