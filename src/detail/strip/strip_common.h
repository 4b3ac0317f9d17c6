// What the drawers of the strip-footing section detail share: the shape
// record WA of the section (Part of the section library, values from 1, with
// room for the half width of a kind-3 brick part behind the fifteen), the
// drawing scale, the dimension sizes and the ring-beam rows.
//
// Section frame: x across the footing, 0 on the wall axis; y upward, 0 at
// the footing bottom; millimetres.  The bottom level BOT = WA(3) (mm) ties it
// to levels: the level L lies at y = L - BOT.
#pragma once

#include <cstdint>

#include "host/kf_records.h"
#include "model/registry/forcallc_sections.h"
#include "rt/truth.h"
#include "shared/ctjdimsize.h"

namespace strip {

// Values a shape record holds: WA(1..15) and WA(16).
inline constexpr int kShapeRecord = 16;

// WA(k), k from 1.
inline float at(const float* wa, int k) { return wa[k - 1]; }
inline int32_t kind_of(const float* wa) { return rt::NINT(at(wa, 4)); }

// The drawing scale s of the detail.
inline float scale() { return CPAPERPARA.scale; }

inline bool concrete_kind(int32_t k) { return k == 3 || k == 4 || k == 7; }

// A ring-beam row of the section library; its level is the level of its top.
struct RingBeam {
    int32_t width = 0, height = 0, bars = 0, stirrups = 0;
    float level = 0.0f;  // m

    float top_mm() const { return 1000.0f * level; }
};

inline RingBeam ring_beam(int32_t row)
{
    RingBeam r;
    GETQBEAMDATA(row, r.width, r.height, r.bars, r.stirrups, r.level);
    return r;
}

}  // namespace strip
