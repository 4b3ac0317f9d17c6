// The module's exported entry points, called by the host program: the set-up
// of the detail tables, the two count queries, the per-detail draw calls, the
// general one-detail dispatcher and the self-test; and two small services the
// other subsystems call.
//
// Every argument is passed by reference; a text is followed by its length.
#pragma once

#include <cstdint>

#define NVRB_EXPORT __attribute__((visibility("default")))

extern "C" {

// Set-up of the detail tables; called once before counts and details.
NVRB_EXPORT void INITPILECTXT();
// Returns at once and changes nothing.
NVRB_EXPORT void INITPILECTXT_TEXT();
// N = the number of single-pile details (pile-type rows).
NVRB_EXPORT void GETPILEXTNUM(int32_t& N);
// N = the number of pile-cap details (cap-type rows).
NVRB_EXPORT void GETCTXTNUM(int32_t& N);
// Draws the detail of cap-type row ICT.
NVRB_EXPORT void DRAWCTXT(const int32_t& ICT);
// Draws the single-pile detail of pile-type row |IPT|.
NVRB_EXPORT void DRAWPILEXT(const int32_t& IPT);
// Draws one detail: IKIND 5 pile-type row |IDX|, 6 cap-type row IDX; any other
// kind, IDX = 0 or a row outside 1..99 draws nothing.  NOCHECK = 0 also refuses
// rows beyond the current count.  USESCALE != 0 takes the configured detail
// scale (when at least 0.01) and closes unit 19 after a single-pile detail.
// IUNIT and FNAME are accepted and not read.
NVRB_EXPORT void DRWSR(const int32_t& IUNIT, const char* FNAME, int FNAME_len, const int32_t& NOCHECK,
                       const int32_t& IKIND, const int32_t& IDX, const int32_t& USESCALE);
// Self-test: set-up, every single-pile and pile-cap detail, then the process
// ends with exit status 0.
[[noreturn]] NVRB_EXPORT void MYTEST();

// SIZE = the size in bytes of the file NAME, 0 when its status can't be read.
NVRB_EXPORT void FILESIZE(const char* NAME, int NAME_len, int32_t& SIZE);
// The hatch fill offered to the soil drawings: the closed polygon of N points
// X, Y hatched with PATTERN at SCALE in colour COLOR by the host (MODE 1).
NVRB_EXPORT void NULLSUB7(const int32_t& MODE, const int32_t& N, const float* X, const float* Y,
                          const int32_t& PATTERN, const float& SCALE, const int32_t& COLOR);

}  // extern "C"
