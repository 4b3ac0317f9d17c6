// Band of a circle between the chords at ±t from its centre.
#pragma once

// With u = abs(t) and φ = arccos(u / r): a - 2·(a·φ/π - 0.0005·r·u·sin φ),
// the circle's area a less the two segments beyond the chords (the triangle
// term in the callers' mixed units); a itself once u reaches r - 0.0001.
void BAND_AREA(const float& a, const float& r, const float& t, float& value);
