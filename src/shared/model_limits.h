// Table limits of the exported model records, shared by the records and by
// every routine that checks a number read from them.
#pragma once

#include <cstdint>

namespace model_limits {
inline constexpr int32_t kRafts = 100;          // raft records of CIRAFT
inline constexpr int32_t kRaftEdges = 3000;     // edges of one raft record
inline constexpr int32_t kRaftSections = 51;    // section rows of CRAFT
inline constexpr int32_t kSlabBands = 50;       // slab-band records of CPLASH
inline constexpr int32_t kFBeamNames = 500;     // foundation-beam names of CFBEAM
inline constexpr int32_t kArcData = 32000;      // 2-byte arc values of CJAN
inline constexpr int32_t kLineIndex = 5000;     // per-grid-line index of CJAN
inline constexpr int32_t kNodes = 8000;         // plan nodes
inline constexpr int32_t kNetRecords = 8000;    // grid-line records
inline constexpr int32_t kColumns = 11200;      // columns of the structural model
inline constexpr int32_t kKclEntries = 200;     // 32-byte entries of CS_KCL_STEL
inline constexpr int32_t kFootingTypes = 500;   // isolated-footing types of CDJLAYOUT
inline constexpr int32_t kTjNames = 300;        // strip-footing section names
inline constexpr int32_t kWallSections = 700;   // wall and full-wall thicknesses of the section library
inline constexpr int32_t kFBeamSections = 300;  // foundation-beam sections of the section library
inline constexpr int32_t kColumnFlags = 16004;  // flag words of CCOLWALLINEPOINT
inline constexpr int32_t kNameLen = 20;         // a name field in the records
}  // namespace model_limits
