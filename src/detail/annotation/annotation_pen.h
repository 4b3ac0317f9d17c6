// The pen of the detail annotation: layer 120, line type 1, width 1, colour
// 7, tag 1.  The level marks, bar labels and axis marks set it themselves.
#pragma once

void set_annotation_pen();
