/*
 * Takes one load combination from signed moments to group steel totals. The signs pick a quadrant,
 * and the section is mirrored so that the later steps see non-negative moments only. The geometry
 * step fills the shared tables and the bar counts, the search adjusts the areas per bar, and the
 * last step multiplies them by the counts. The order matters: offsets are centred before the
 * mirroring, and the counts are stored before the search and the totals read them.
 */
#include "rcdesign/biax_design.h"

#include <cmath>
#include <memory>
#include <utility>

#include "rcdesign/biax_search.h"
#include "rcdesign/fiber_geometry.h"
#include "rcdesign/section_shapes.h"

namespace {

constexpr float HALF_PI = 1.5707964f;

// The working tables of the design, rebuilt by every call.
struct Tables {
    FIBERS fibers;
    BAR_LAYOUT bars;
    OUTLINE outline;
};

Tables& tables()
{
    // Allocated on first use and reused afterwards, so two designs must not run at the same time.
    static const std::unique_ptr<Tables> t = std::make_unique<Tables>();
    return *t;
}

// Zero counts as positive: Mx = 0, My = -5 gives 4, and Mx = -5, My = 0 gives 2.
int32_t quadrant_of(float Mx, float My)
{
    if (Mx >= 0.0f) return My >= 0.0f ? 1 : 4;
    return My >= 0.0f ? 2 : 3;
}

float gross_area(int32_t shape, float B, float H, const SECT_DIMS& g)
{
    if (shape == SHAPE_RECT) return B * H;
    if (shape == SHAPE_I) return g.BF2 * g.HF2 + B * (H - g.HF - g.HF2) + g.BF * g.HF;
    return g.BF * g.HF + B * (H - g.HF);
}

// The L shape mirrored: quadrants 2, 3 and 4 of shapes 3 to 6.
int32_t mirrored_l(int32_t shape, int32_t quadrant)
{
    // Rows follow the shape code from SHAPE_L_BR, columns are quadrants 2 to 4. The four L codes
    // must stay consecutive and in this order.
    static constexpr int32_t table[4][3] = {{4, 5, 6}, {3, 6, 5}, {6, 3, 4}, {5, 4, 3}};
    return table[shape - SHAPE_L_BR][quadrant - 2];
}

// Group totals from the per-bar areas, raised together to the least steel.
void group_totals(float AsMin, BIAX_DESIGN_IO& io, const NA_AREAS& a)
{
    io.a1 = a.A1 * static_cast<float>(io.k1);
    io.a2 = a.A2 * static_cast<float>(io.k2);
    io.a3 = a.A3 * static_cast<float>(io.k3);
    const float sum = io.a1 + io.a2 + io.a3;
    if (!(sum < AsMin)) return;
    if (sum > 0.0f) {
        // One factor keeps the proportions: totals 400, 200 and 0 against a least steel of 900
        // give 1.5, hence 600, 300 and 0.
        const float f = AsMin / sum;
        io.a1 *= f;
        io.a2 *= f;
        io.a3 *= f;
        return;
    }
    // Nothing to scale: the least steel shared alike among the bars.
    const float bars = static_cast<float>(io.k1 + io.k2 + io.k3);
    if (!(bars > 0.0f)) return;
    io.a1 = AsMin * static_cast<float>(io.k1) / bars;
    io.a2 = AsMin * static_cast<float>(io.k2) / bars;
    io.a3 = AsMin * static_cast<float>(io.k3) / bars;
}

}  // namespace

void QUADRANT_FOLD(int32_t& shape, const int32_t& quadrant, const float& B, const float& H,
                   const SECT_DIMS& in, SECT_DIMS& out)
{
    out = in;
    if (quadrant < 2 || quadrant > 4) return;
    // The web offset measured from the flange's other end: BF 600, B 200, EF 100 gives 300.
    const float mirrorEF = in.BF - B - in.EF;
    switch (shape) {
    case SHAPE_T:
    case SHAPE_T_INV:
        // Quadrants 2 and 3 mirror in x, 3 and 4 in y; the two tests here and in the cross case
        // select these pairs.
        if (quadrant != 4) out.EF = mirrorEF;
        // Mirroring in y turns the flange from top to bottom.
        if (quadrant != 2) shape = shape == SHAPE_T ? SHAPE_T_INV : SHAPE_T;
        break;
    case SHAPE_L_BR:
    case SHAPE_L_BL:
    case SHAPE_L_TL:
    case SHAPE_L_TR: shape = mirrored_l(shape, quadrant); break;
    case SHAPE_I:
        if (quadrant == 2) {
            out.EF = mirrorEF;
            out.EF2 = in.BF2 - in.EF2 - B;
        } else {
            // Mirroring in y swaps the flanges, so each offset below comes from the opposite
            // flange, mirrored as well in quadrant 3.
            out.BF = in.BF2, out.BF2 = in.BF;
            out.HF = in.HF2, out.HF2 = in.HF;
            out.EF = quadrant == 3 ? in.BF2 - in.EF2 - B : in.EF2;
            out.EF2 = quadrant == 3 ? mirrorEF : in.EF;
        }
        break;
    case SHAPE_CROSS:
        if (quadrant != 4) out.EF = mirrorEF;
        if (quadrant != 2) out.DF = H - in.DF - in.HF;
        break;
    default: break;
    }
}

void BIAX_DESIGN(const BIAX_DESIGN_IN& in, BIAX_DESIGN_IO& io)
{
    const float A0 = gross_area(io.shape, in.B, in.H, in.dims);
    const float AsMax = A0 * in.rhoMax;
    const float P0 = 0.01f * in.fc * A0;  // compared with N in kN as it stands

    // Zero offsets stand for centred ones; centring them first lets the
    // mirror work on the real offsets.
    SECT_DIMS given = in.dims;
    CENTRE_OFFSETS(io.shape, in.B, in.H, given);
    // Must read the signs before they are dropped below.
    const int32_t quadrant = quadrant_of(io.Mx, io.My);
    io.Mx = std::fabs(io.Mx);
    io.My = std::fabs(io.My);
    SECT_DIMS dims;
    QUADRANT_FOLD(io.shape, quadrant, in.B, in.H, given, dims);
    // With both moments non-negative the angle stays between 0 and a quarter turn; a vanishing Mx
    // takes the limit instead of a division by zero.
    const float theta = io.Mx <= 0.001f ? HALF_PI : std::atan(io.My / io.Mx);

    Tables& t = tables();
    t.bars.g2.count = io.shape == SHAPE_RECT ? io.k2 : 0;
    t.bars.g3.count = io.shape == SHAPE_RECT ? io.k3 : 0;
    float AsMin = in.AsMin;
    // The search and group_totals multiply these by the bar counts, so from there on they are
    // areas per bar.
    NA_AREAS a{io.a1, io.a2, io.a3};
    int32_t sw = 0;
    SECT_GEOM_OUT geom;
    const bool built = SECT_GEOM(io.shape, in.B, in.H, dims, in.cover, t.bars, t.fibers, t.outline,
                                 sw, a.A1, a.A2, a.A3, AsMin, in.r2, in.r3, in.fy, in.Es,
                                 in.diameter, in.spacing, geom);
    io.k1 = t.bars.g1.count;
    io.k2 = t.bars.g2.count;
    io.k3 = t.bars.g3.count;
    if (!built) {
        // The moments and shape are already folded here, while d, psi and the capacities keep the
        // caller's values.
        io.a1 = io.a2 = io.a3 = 0.0f;
        io.status = biax_status::limit;
        return;
    }

    NA_STATE st;
    st.lower = in.N < P0 ? (io.shape == SHAPE_L_BL ? -100.0f : 0.0f) : geom.lowest;
    st.upper = geom.R;
    // The search starts at mid-bracket: 0 and 600 give 300, -100 and 600 give 250.
    st.d = (st.lower + st.upper) / 2.0f;
    st.xc = geom.xc;
    st.yc = geom.yc;
    const NA_LOAD load{in.N, io.Mx, io.My, theta};
    const NA_SECTION sec{t.fibers, t.outline, t.bars, io.shape, geom.A, geom.diag};
    const FIBER_MATERIAL mat{in.fc, in.fy, in.n, in.eps0, in.epscu, in.Es, in.phi};
    const BIAX_STEEL steel{io.k1, io.k2, io.k3, AsMin, AsMax, in.r2, in.r3};
    BIAX_SEARCH(load, sec, mat, steel, a, st);

    io.d = st.d;
    io.psi = st.psi;
    io.Nc = st.Nc;
    io.Mxc = st.Mxc;
    io.Myc = st.Myc;
    io.status = st.status;
    // Runs whatever status the search ended with, so reaching the least steel does not mean the
    // design succeeded.
    group_totals(AsMin, io, a);
}
