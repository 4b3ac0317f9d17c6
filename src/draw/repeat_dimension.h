// One dimension over a chain of spans whose text lists the spans with
// repeats folded (3x100+2x(50+70)+200).
#pragma once

#include <cstdint>

inline constexpr int32_t kRepeatSpans = 100;   // spans one chain holds
inline constexpr int kRepeatText = 200;        // characters of its text

// Folds repeated spans: entry i has the repeat count CNT(i), the value
// V(1, i) and the second value V(2, i) of a repeated pair (0 for none), V
// stored as pairs.  Runs of equal values become one entry counted n times;
// then pairs that repeat become one entry (n, a, b); the entries left are
// moved to the front and N becomes their number.
void COMPRESSNUMBER(int32_t& N, int32_t* CNT, int32_t* V);

// Lays the N spans SPANS(N) from (X0, Y0) in direction A (radians) and draws
// one dimension over the whole chain, GAP to the side (the host's offset
// side -1) with the extension EXT, showing the spans rounded to multiples of
// 5 and folded.  N becomes the number of folded groups, GAP -1.0 and EXT the
// distance between the two offset lines.  A chain of more than 100 spans or
// a text of more than 200 characters is cut there, with a prompt saying so.
// No spans draw nothing.
void DIMREPEAT(const float& X0, const float& Y0, int32_t& N, const float* SPANS, const float& A, float& GAP,
               float& EXT, const float& OVER, const float& SCALE);
