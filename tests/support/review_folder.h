// Where tests leave drawings for a reviewer to look at: a folder of the
// build's test folder, whatever the current folder of the test run is, so
// that no run writes into the source tree.
#pragma once

#include <filesystem>
#include <string>

// The review folder NAME (created when missing).
std::filesystem::path review_folder(const std::string& name);
