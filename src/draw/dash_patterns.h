// The two dash patterns of the detail drawings.
#pragma once

// Defines line type 2 (dash-dot: 30, -3, 2, -3) and line type 3 (dashed:
// 3, -2, 3, -2) with every length times SIZE, the detail scale, so that the
// patterns keep their size on paper.
void TYPE_LINEZ(const float& SIZE);
