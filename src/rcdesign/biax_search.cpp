#include "rcdesign/biax_search.h"

#include <cmath>

namespace {

// Depth step of the re-bracketing between two searches, by shape.
float depth_step(int32_t shape)
{
    switch (shape) {
    case SHAPE_L_BR:
    case SHAPE_L_TL: return 40.0f;
    case SHAPE_L_BL:
    case SHAPE_L_TR: return 60.0f;
    default: return 30.0f;
    }
}

bool is_l_shape(int32_t shape) { return shape >= SHAPE_L_BR && shape <= SHAPE_L_TR; }

// The neutral-axis search of the shape; false when the code has none.
bool search_shape(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                  const NA_AREAS& areas, NA_STATE& st)
{
    switch (sec.shape) {
    case SHAPE_L_BR: NA_SEARCH_L3(load, sec, mat, areas, st); return true;
    case SHAPE_L_BL: NA_SEARCH_L4(load, sec, mat, areas, st); return true;
    case SHAPE_L_TL: NA_SEARCH_L5(load, sec, mat, areas, st); return true;
    case SHAPE_L_TR: NA_SEARCH_L6(load, sec, mat, areas, st); return true;
    case SHAPE_RECT:
    case SHAPE_T:
    case SHAPE_T_INV:
    case SHAPE_I:
    case SHAPE_CROSS: NA_SEARCH(load, sec, mat, areas, st); return true;
    default: return false;
    }
}

// The interpolation fraction |num/den|, or `fallback` when it is not a
// number (equal capacities of the two records).
float fraction(float num, float den, float fallback)
{
    const float t = std::fabs(num / den);
    return std::isfinite(t) ? t : fallback;
}

struct AreaSearch {
    const NA_LOAD& load;
    const BIAX_STEEL& steel;
    NA_AREAS& A;
    NA_STATE& st;
    const int32_t shape;
    const float step;
    float lower;  // the bracket of the area search,
    float upper;  //   renewed into st before every neutral-axis search
    NA_AREAS U{};  // last too-weak trial
    NA_AREAS O{};  // last too-strong trial; 0 while there is none
    float capU = 0.0f;
    float capO = 0.0f;

    float total() const
    {
        return static_cast<float>(steel.k1) * A.A1 + static_cast<float>(steel.k2) * A.A2 +
               static_cast<float>(steel.k3) * A.A3;
    }

    float demand_and_capacity(float& capacity) const
    {
        float demand = 0.0f;
        MAX_PAIR(load.Mx, load.My, st.Mxc, st.Myc, demand, capacity);
        return demand;
    }

    // More steel.  Returns false when the search is to end.
    bool increase()
    {
        if (total() > steel.AsMax) {
            st.status = biax_status::over_max;
            return false;
        }
        U = A;
        const float G = O.A1 - A.A1;
        if (std::fabs(G) < 1.0f) return false;
        const float demand = demand_and_capacity(capU);
        float q = demand / capU;
        if (!std::isfinite(q) || q > 4.0f) q = 3.0f;
        if (q < 0.0f) q = 2.0f;
        const float t = G < 2.0f ? 0.5f : std::fmin(fraction(demand - capU, capO - capU, 0.5f), 0.9f);
        grow(A.A1, U.A1, O.A1, 100.0f, q, t);
        grow(A.A2, U.A2, O.A2, 100.0f * steel.w2, q, t);
        grow(A.A3, U.A3, O.A3, 100.0f * steel.w3, q, t);
        if (shape != 10) {
            upper = st.d + step;
            lower -= 5.0f;
            st.d = 0.618f * upper + 0.382f * lower;
        }
        return true;
    }

    // One group's increase: by the demand ratio q without an over record,
    // toward the over record with one; the L shapes take the midpoint of
    // their two records once both exist.
    void grow(float& a, float u, float o, float base, float q, float t) const
    {
        if (o < 0.001f) {
            a += a > 0.0f ? (base * q + (q - 1.0f) * a) / 2.0f : base * q;
            return;
        }
        a += std::fmax(t * (o - a), 0.9f);
        if (is_l_shape(shape)) a = (o + u) / 2.0f;
    }

    // Less steel.  Returns false when the search is to end.
    bool decrease()
    {
        if (total() - steel.AsMin < 1.0f) return false;
        O = A;
        const float G = A.A1 - U.A1;
        if (G < 1.0f) return false;
        const float demand = demand_and_capacity(capO);
        float t = G < 4.0f ? 0.5f : fraction(demand - capU, capO - capU, 0.5f);
        if (t > 1.0f) t = 0.5f;
        A.A1 = U.A1 + t * (A.A1 - U.A1);
        A.A2 = std::fmax(U.A2 + t * (A.A2 - U.A2), 0.0f);
        A.A3 = std::fmax(U.A3 + t * (A.A3 - U.A3), 0.0f);
        if (shape != 10) {
            upper += 5.0f;
            lower = st.d - step;
            st.d = 0.618f * lower + 0.382f * upper;
        }
        return true;
    }
};

}  // namespace

void BIAX_SEARCH(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
                 const BIAX_STEEL& steel, NA_AREAS& areas, NA_STATE& st)
{
    AreaSearch s{load, steel, areas, st, sec.shape, depth_step(sec.shape), st.lower, st.upper};
    const float start = s.total();
    // The starting areas scaled to the least steel form the first under
    // record; a start without steel has nothing to scale.
    const float scale = start > 0.0f ? steel.AsMin / start : 0.0f;
    s.U = NA_AREAS{areas.A1 * scale, areas.A2 * scale, areas.A3 * scale};
    const float xc = st.xc;
    const float yc = st.yc;
    const int32_t entry_status = st.status;
    int32_t passes = 0;

    for (;;) {
        st.xc = xc;
        st.yc = yc;
        if (search_shape(load, sec, mat, areas, st)) {
            passes += st.passes;
        } else {
            // Without a search every round still counts, so that the pass
            // limit bounds the rounds an entry status can drive.
            st.status = entry_status;
            ++passes;
        }
        if (st.status == biax_status::inside || st.status == biax_status::limit) break;
        if (passes > BIAX_PASS_LIMIT) {
            st.status = biax_status::limit;
            break;
        }
        const bool go_on = st.status == biax_status::weak ? s.increase() : s.decrease();
        if (!go_on) break;
        if (s.shape != 10) {
            st.lower = s.lower;
            st.upper = s.upper;
        }
    }

    if (steel.k2 == 0) areas.A2 = 0.0f;
    if (steel.k3 == 0) areas.A3 = 0.0f;
    st.passes = passes;
}
