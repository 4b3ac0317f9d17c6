/*
 * Looks a grid line up in two steps, through CJAN.index to a place in CJAN.arc, where a negative
 * value marks an arc and the next value is its centre.
 */
#include "model/topology/arc_data.h"

#include "shared/model_cjan.h"
#include "shared/model_limits.h"

namespace {

// A(m), 0 outside the arc data.
int32_t ArcValue(int32_t m) { return m >= 1 && m <= model_limits::kArcData ? CJAN.arc[m - 1] : 0; }

}  // namespace

void ARCDATA_NOARC_I0(const int32_t& G, int32_t& V, int32_t& C, int32_t& ARC)
{
    const int32_t ix = G >= 1 && G <= model_limits::kLineIndex ? CJAN.index[G - 1] : 0;
    V = ArcValue(ix);
    ARC = V < 0 ? 1 : 0;
    // ArcValue checks ix + 1 too, so an arc at the table's last place gives centre 0.
    C = V < 0 ? ArcValue(ix + 1) : 0;
}

int32_t ArcCentre(int32_t G)
{
    int32_t v = 0, c = 0, arc = 0;
    ARCDATA_NOARC_I0(G, v, c, arc);
    return c;
}
