/*
 * Makes kLabelPen the current pen by way of set_pen.
 */
#include "detail/annotation_pen.h"

#include "detail/detail_pen.h"

void set_annotation_pen() { set_pen(kLabelPen); }
