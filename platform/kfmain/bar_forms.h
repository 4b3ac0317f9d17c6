// The bar texts (bars.x, bars.y) a pile-cap type's details can draw, by the
// kind of cap: the module reads both texts into bar codes and each drawer
// takes them apart in its own way, so a text of another form would be drawn
// as something it does not say.
//
// - A triangular cap (3 corners, or a hexagon with alternating sides on three
//   piles in an equilateral triangle, which the details draw as a triangle
//   with cut corners) draws bands of bars along its sides: bars.x is the
//   count of bars per band with the grade and diameter ("6B18"; the count
//   form holds grades 1 and 2 only), bars.y the span of a band from its first
//   bar to its last in mm ("750": 6 bars at 150).
// - A hexagonal cap on three piles that is no such triangle draws bands along
//   every other side: bars.x is a spacing form ("B16@150", the band's
//   spacing), bars.y the bars per band and the first bar's distance from its
//   side in thousandths ("4.075").
// - Every other cap draws both directions from the spacing form ("B12@150").
#pragma once

#include <string>

#include "host/kf_records.h"
#include "kfmain/json_fields.h"

namespace kfproject {

// Checks the two bar texts of `cap` (GBK, grade glyphs as their bytes) and
// fails on the first that the cap's details cannot draw as written, naming
// the forms its field takes.
void check_bar_forms(const KfCapType& cap, const Node& x, const std::string& x_text, const Node& y,
                     const std::string& y_text);

} // namespace kfproject
