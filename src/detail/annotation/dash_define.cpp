#include "detail/annotation/dash_define.h"

#include "draw/dash_patterns.h"

// The same two patterns as the drawing services define for a detail scale.
void DEFDASH(const float& H) { TYPE_LINEZ(H); }
