/*
 * Selects kLabelPen from the pen table as the current pen.
 */
#include "detail/annotation/annotation_pen.h"

#include "detail/annotation/detail_pen.h"

void set_annotation_pen() { set_pen(kLabelPen); }
