// READ_FDMODEL: loads the project's foundation model from kfsr.kf: finds the
// file, asks which parts to load, checks its version and project name, reads
// it into the shared records, the component model and the load stores, and
// then reads the geology file the model names.
#pragma once

#include <cstdint>

namespace kfsr {

// The answers of OK.
inline constexpr int32_t kLoaded = 0;
inline constexpr int32_t kNothingRead = 1;   // no usable file, or the answer not to read it
inline constexpr int32_t kCancelled = 2;     // cancelled at the old-format or project question
inline constexpr int32_t kTooLarge = -9;     // a count beyond its record
inline constexpr int32_t kBrokenFile = -1;   // the file ends early or is damaged: nothing taken

} // namespace kfsr

// MODE 1 interactive load (two folders, the part choice, the version and
// project questions); 0 silent load of the working folder's kfsr.kf; any
// other value opens the file and closes it again.  VARIANT: the file's writer
// (0 or 1).  The fourth argument is not read.
void READ_FDMODEL(const int32_t& MODE, int32_t& OK, const int32_t& VARIANT, const int32_t& UNUSED);
