// The two dash patterns of the detail drawings for a pattern scale.
#pragma once

// Line type 2 = dash 30·H, gap 3·H, dash 2·H, gap 3·H; line type 3 = dash 3·H,
// gap 2·H, dash 3·H, gap 2·H.
void DEFDASH(const float& H);
