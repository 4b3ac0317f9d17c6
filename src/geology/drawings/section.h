// The geological section: the user picks a section line in plan and the soil
// layers along it are drawn from 21 samples of the borehole mesh.
#pragma once

#include <cstdint>

// Samples of the section line, equally spaced from its start to its end.
inline constexpr int kSectionSamples = 21;

// SHEET 0 a drawing of its own with a title, others part of a sheet; MODE 1
// filled layers, 2 outlined and hatched; S drawing units per metre of level.
// A line none of whose samples lies in an element of the mesh draws nothing
// and says so.
void DRAWL(const int32_t& sheet, const int32_t& mode, const float& s);
