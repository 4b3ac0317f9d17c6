// The classification of a combination formula by keywords of its text: its
// load source, its combination kind, whether it holds seismic loads, and
// whether it combines dead and live load alone.  Every argument is passed by
// reference; a text is followed by its length.
#pragma once

#include <cstdint>

// The questions and their answers.
inline constexpr int32_t kAskSource = 1;      // LOADSRC: 1, 3, 4, 5, 6, 8 or 2; 0 for none
inline constexpr int32_t kAskKind = 2;        // 1 standard, 3 quasi-permanent, 2 basic; 0 for none
inline constexpr int32_t kAskSeismic = 3;     // 1 when the text holds 地
inline constexpr int32_t kAskDeadLive = 4;    // 2 basic, 3 standard combination of dead and live alone
inline constexpr int32_t kKindStandard = 1;
inline constexpr int32_t kKindBasic = 2;
inline constexpr int32_t kKindQuasi = 3;

// The answer to question IQ for the text FML, searched up to its trimmed
// length (PH_LENTRIM); 0 for any other question.
int32_t ITRANSLATECOMFORMULA(const char* FML, int FML_len, const int32_t& IQ);

// The answer to question IQ for selected formula NSEL, whose text is copied
// into the module's formula field first.
int32_t ITYPELOAD(const int32_t& NSEL, const int32_t& IQ);
