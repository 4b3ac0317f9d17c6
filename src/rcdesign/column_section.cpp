/*
 * Splits the outline into web and flange overhangs, finds their common centroid and sums their
 * second moments about it.
 */
#include "rcdesign/column_section.h"

#include <algorithm>

GrossSection flangedGross(const ColumnSection& s)
{
    const float b = s.b, h = s.h, hf = s.hf, hf2 = s.hf2;
    const float bf = std::max(s.bf, b), bf2 = std::max(s.bf2, b);
    const float web = b * h, top = (bf - b) * hf, bottom = (bf2 - b) * hf2;

    GrossSection g;
    g.A = web + top + bottom;
    // An outline without area, such as a circle's zero h, returns zeros before the division by A.
    if (g.A <= 0.0f) return g;
    // Depth of the centroid from the top.
    const float yc = (web * (h / 2.0f) + top * (hf / 2.0f) + bottom * (h - hf2 / 2.0f)) / g.A;
    const float dw = yc - h / 2.0f, dt = yc - hf / 2.0f, db = h - hf2 / 2.0f - yc;
    g.Ix = (b * h * h * h + (bf - b) * hf * hf * hf + (bf2 - b) * hf2 * hf2 * hf2) / 12.0f + web * dw * dw +
           top * dt * dt + bottom * db * db;
    // The parts are centred on the web's axis, so no shift terms are needed.
    g.Iy = ((h - hf - hf2) * b * b * b + hf * bf * bf * bf + hf2 * bf2 * bf2 * bf2) / 12.0f;
    return g;
}
