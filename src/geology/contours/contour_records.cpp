/*
 * Defines the shared contour records once, with every field starting at zero.
 */
#include "geology/contours/contour_records.h"

CTRIMESH_t CTRIMESH{};
CDGLINE_t CDGLINE{};
CDGLABEL_t CDGLABEL{};
CDGNEAR_t CDGNEAR{};
