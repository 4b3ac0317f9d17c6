/*
 * Reduces the layered soil at a pile to the single m value of the m method. JLAY_H finds the
 * layers that the influence depth covers, and JCM takes its L1, z1 and L2 and weights each layer's
 * mean m by depth. JFAI stands apart and averages over the whole pile length. Both paths read the
 * shared layer levels and soil tables, which have to be filled beforehand.
 */
#include "geology/pile/m_values.h"

#include <algorithm>

#include "geology/data/dz_tables.h"
#include "shared/ckfdat.h"

namespace {

float LEV(int i) { return CKFDAT.LAYLEV.get(i); }

struct MRange {
    float lo, hi;
};

// The pile code's m table: the precast and the cast-in-place range of each
// class, and the value taken for every other soil.
constexpr MRange kPrecast[] = {{2.0f, 4.5f}, {4.5f, 6.0f}, {6.0f, 10.0f}, {10.0f, 22.0f}, {22.0f, 22.0f}};
constexpr MRange kCastInPlace[] = {{2.5f, 6.0f}, {6.0f, 14.0f}, {14.0f, 35.0f}, {35.0f, 100.0f}, {100.0f, 300.0f}};
constexpr MRange kOtherSoil{20.0f, 20.0f};

// The class 1 to 5 of a layer with soil code C and state value S, 0 for
// every other soil: the first rule that holds.
int soil_class(int c, float s)
{
    const bool sand = c >= 71 && c <= 74;
    if (c == 2 || c == 3) return 1;
    // The order of the rules matters: code 4 stops here as class 2 at state 0.8, but goes on to
    // class 3 at 0.5 and class 4 at 0.1.
    if ((c == 1 && s <= 1.001f) || (sand && s <= 15.0f) || (c == 4 && s > 0.75f) || (c == 6 && s > 0.9f)) return 2;
    if ((c == 6 && s > 0.7f) || (c == 4 && s > 0.25f) || (sand && s <= 20.0f)) return 3;
    if (c == 1 || c == 4 || c == 6 || (sand && s > 20.0f)) return 4;
    // Codes 71 to 74 above 20 have already returned 4, so only 75 to 79 get class 5.
    if (c >= 71 && c <= 79 && s > 20.0f) return 5;
    return 0;
}

int layers() { return dz::layers_held(); }

// The first layer i from FIRST up to NL whose bottom lies below LEVEL (LEVEL >
// LEV(i + 1)); the last layer when none does.
int32_t layer_holding(float level, int first)
{
    // The comparison is strict, so a level exactly on a boundary counts in the layer below it.
    for (int i = first; i <= layers(); ++i)
        if (level > LEV(i + 1)) return i;
    return layers();
}

} // namespace

void COECM(const int32_t& layer, const int32_t& kind, float& mlo, float& mhi)
{
    const int k = soil_class(dz::soil_code(layer), dz::avg(5, layer));
    const MRange r = k == 0 ? kOtherSoil : (kind == kPrecastPile ? kPrecast : kCastInPlace)[k - 1];
    mlo = r.lo;
    mhi = r.hi;
}

float mean_m(int32_t layer, int32_t kind)
{
    float lo = 0.0f, hi = 0.0f;
    COECM(layer, kind, lo, hi);
    return (lo + hi) / 2.0f;
}

float influence_depth(float d) { return 2.0f * (d + 1.0f); }

void JLAY_H(const float& ztop, const float& zbot, const int32_t& /*kind*/, const float& d, int32_t& Ltop, int32_t& L1,
            float& z1, int32_t& L2, int32_t& Lbot)
{
    const float hm = influence_depth(d);
    Ltop = layer_holding(ztop, 0);
    if (ztop < LEV(1)) {
        L1 = Ltop;
        z1 = ztop;
    } else {
        L1 = 1;
        z1 = LEV(1);
    }
    L2 = layers() + 1;
    for (int i = L1; i <= layers(); ++i) {
        if (z1 - LEV(i + 1) > hm) {
            L2 = i;
            break;
        }
    }
    Lbot = layer_holding(zbot, 1);
    // This also replaces the NL + 1 set above when no layer ends the influence depth. JCM then
    // stretches the tip's layer over the rest of that depth.
    if (Lbot < L2) L2 = Lbot;
}

void JCM(const int32_t& kind, const float& d, const int32_t& L1, const float& z1, const int32_t& L2, float& m)
{
    const float hm = influence_depth(d);
    float sum = 0.0f;
    for (int i = L1; i <= L2; ++i) {
        float h = 0.0f;
        if (i == L1)
            h = L1 == 0 ? 0.0f : (L1 == L2 ? hm : z1 - LEV(i + 1));
        else if (i == L2)
            h = hm - (z1 - LEV(i));
        else
            h = LEV(i) - LEV(i + 1);
        const float t = std::max(0.0f, z1 - LEV(i));
        // (2t + h) h is (t + h)^2 - t^2, so the weights add up to hm^2. With d = 1, hm is 4:
        // layers of 1 m and 3 m weigh 1 and 15, and means of 10 and 20 give 310 / 16 = 19.375.
        sum += (2.0f * t + h) * mean_m(i, kind) * h;
    }
    m = sum / (hm * hm);
}

void JFAI(const float& ztop, const float& zbot, float& avg3, float& avg1)
{
    const float L = ztop - zbot;
    const int32_t first = layer_holding(ztop, 0);
    const int32_t last = layer_holding(zbot, 1);
    if (L != 0.0f) {
        float sum3 = 0.0f, sum1 = 0.0f;
        for (int i = first; i <= last; ++i) {
            float h = 0.0f;
            if (i == first)
                h = first == 0 ? 0.0f : (first == last ? L : ztop - LEV(i + 1));
            else if (i == last)
                h = LEV(i) - zbot;
            else
                h = LEV(i) - LEV(i + 1);
            // A pile part above the ground adds nothing here but still counts in L, which lowers
            // the average.
            sum3 += h * dz::avg(3, i);
            sum1 += h * dz::avg(1, i);
        }
        avg3 = sum3 / L;
        avg1 = sum1 / L;
    }
    if (avg3 < 0.001f) avg3 = 20.0f;
    if (avg1 < 0.001f) avg1 = 2000.0f;
}
