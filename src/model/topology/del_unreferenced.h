// Removal of the footing types, strip-footing sections and pile-cap types
// that nothing refers to.
#pragma once

#include <cstdint>

// DELUNREFERENCED: MODE 1 isolated-footing types, 2 strip-footing sections,
// 3 pile-cap types, 0 all three in that order.  Each type or section that no
// node, strip footing or placed cap uses is removed; the later ones move
// down one place, whole (with their names, values and bar texts), and every
// reference to them follows.
void DELUNREFERENCED(const int32_t& MODE);
