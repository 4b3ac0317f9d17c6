// The section file of `kfhost design` (JSON; the format is described in
// docs/design-format.md): one column section, its materials and code, and
// the load combinations to design it for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "rcdesign/biax_driver.h"

namespace kfhost {

// Combinations a file may list, and the largest file read.
inline constexpr std::size_t kMaxDesignRows = 10000;
inline constexpr long long kMaxDesignBytes = 4LL << 20;

struct DesignFile {
    int32_t code = 1;          // 1 GB 50010, 2 BS 8110, 3 ACI 318
    BIAX_SECTION section;
    float cover = 0.0f;        // face to bar centre, mm
    float l0x = 0.0f;          // effective lengths, mm
    float l0y = 0.0f;
    float angle = 0.0f;        // of the section's axes, degrees
    float fy = 0.0f;
    float concrete = 0.0f;     // fcuk, fcu or fc′
    float unit_weight = 2300.0f;
    int32_t seismic_grade = 5;
    bool corner = false;
    bool tension_amplification = false;
    std::vector<BIAX_ROW> rows;
};

// Reads the file's text; a fault throws kfproject::ProjectError with a
// message that names the file and the field ("combinations[2].kind").
DesignFile read_design_text(std::string_view text, const std::string& file_label);

// The same for a file (a regular file of at most kMaxDesignBytes).
DesignFile read_design_file(const std::filesystem::path& file);

// The code's name as the file gives it.
const char* code_name(int32_t code);

} // namespace kfhost
