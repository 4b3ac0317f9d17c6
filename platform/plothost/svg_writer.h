// A drawing as an SVG file: lines, arcs and fills as paths, texts as text in
// the host font, on a page sized in paper millimetres (printed at 100 % it
// gives the drawing's scale) with the drawing's y upwards.
#pragma once

#include <string>

#include "plothost/display_list.h"
#include "plothost/page.h"

std::string svg_document(const Drawing& drawing, const Page& page);
