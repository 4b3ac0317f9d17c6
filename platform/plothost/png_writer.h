// A drawing painted with Cairo onto a white image and written as PNG, at a
// resolution of kPngDotsPerInch, lowered for a page whose longer side would
// pass kMaxPngSide pixels.
#pragma once

#include <cstdio>

#include "plothost/display_list.h"
#include "plothost/page.h"

inline constexpr double kPngDotsPerInch = 150.0;
inline constexpr int kMaxPngSide = 4000;

bool write_png(std::FILE* file, const Drawing& drawing, const Page& page);
