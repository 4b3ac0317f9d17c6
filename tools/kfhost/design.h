// kfhost design: one column section designed for the combinations its file
// lists by the module's biaxial design driver, and the steel found, the
// bars chosen, the governing combination and CBIAXRES printed as text or
// as one JSON object.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace kfhost {

struct DesignOptions {
    std::filesystem::path file;
    bool json = false;
};

// Returns the exit status: 0 designed, 1 a bad file (reported on `err`).
int run_design(const DesignOptions& options, std::ostream& out, std::ostream& err);

} // namespace kfhost
