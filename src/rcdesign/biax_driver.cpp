#include "rcdesign/biax_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "rcdesign/axial_steel.h"
#include "rcdesign/bar_select.h"
#include "rcdesign/biax_design.h"
#include "rcdesign/cbiaxres.h"
#include "rcdesign/eccentricity.h"
#include "rcdesign/materials.h"
#include "rcdesign/pair_sort.h"
#include "rcdesign/section_design.h"

namespace {

constexpr float QUARTER_TURN = 1.5708f;
constexpr float TWO_PI = 6.2831853f;
constexpr float STEEL_ROUNDING = 0.01f;  // mm^2

// The bar areas and mode of the bar selection, kept from one run to the
// next unless a run starts afresh.
RECT_BARS kept_bars;

// Materials of the designers by code.
struct Materials {
    float fy = 0.0f;  // bars, raised for a run of amplified strengths
    float Ec = 0.0f;
    float Es = 0.0f;
    float n = 2.0f;
    float eps0 = 0.002f;
    float epscu = 0.0033f;
    float alpha1 = 1.0f;
    float beta1 = 0.8f;
    float ft = 0.0f;
};

// Work tables of one run: keys and order of the sorted rows.
struct Order {
    std::array<float, BIAX_SORTED_ROWS> key;
    std::array<float, BIAX_SORTED_ROWS> second;
    std::array<int32_t, BIAX_SORTED_ROWS> rank;
    std::array<int32_t, BIAX_SORTED_ROWS> perm;
};

int32_t kind_of(const BIAX_ROW& r) { return static_cast<int32_t>(r.kind); }

bool is_aci(int32_t code) { return code == design_code::aci || code == design_code::aci2; }

// The bearing-capacity adjustment of a row (GB).
float gamma_of(const BIAX_DRIVER_IN& in, const BIAX_ROW& r)
{
    if (in.code != design_code::gb || kind_of(r) != combination_kind::seismic ||
        in.grade == kNotSeismic)
        return 1.0f;
    return r.N < 0.0f ? 0.85f : 0.8f;
}

// A flange narrower than the web or thinner than 1 mm is none.
void flange_rule(BIAX_SECTION& s)
{
    if (s.bf < s.b || s.hf < 1.0f) s.bf = s.b;
    if (s.bf2 < s.b || s.hf2 < 1.0f) s.bf2 = s.b;
}

float gross_area(const BIAX_SECTION& s)
{
    return s.b * s.h + (s.bf - s.b) * s.hf + (s.bf2 - s.b) * s.hf2;
}

ColumnSection column_of(const BIAX_SECTION& s)
{
    return ColumnSection{s.b, s.h, s.bf, s.hf, s.bf2, s.hf2};
}

// Step 2: code materials, strengths and ratio limits.
Materials set_up(const BIAX_DRIVER_IN& in, const BIAX_SECTION& sec, float A, BIAX_DRIVER_OUT& out)
{
    Materials m;
    m.fy = in.fy;
    out.reduction = 1.0f;
    if (in.code == design_code::gb) {
        const ConcreteGb c = CONC_GB(in.concrete);
        out.fc = c.fc;
        m.Ec = c.Ec;
        m.ft = c.ft;
        // A run whose first row asks for amplified strengths takes them.
        if (in.count > 0 && kind_of(in.rows[0]) == combination_kind::amplified) {
            out.fc *= 1.2f;
            m.fy = FY_AMPLIFY(in.fy);
        }
        out.fc0 = out.fc;
        if (std::max(sec.b, sec.h) < 300.0f) out.fc *= 0.8f;
        const SectionCoefGb k = COEF_GB(in.concrete, in.fy);
        m.Es = k.Es, m.n = k.n, m.eps0 = k.e0, m.epscu = k.ecu, m.alpha1 = k.alpha1, m.beta1 = k.beta1;
        const float N1 = in.count > 0 ? in.rows[0].N : 0.0f;
        out.muN = std::max(1000.0f * N1 / (out.fc * A), 0.0f);
        RatioLimits limits;
        RHO_LIMIT(in.corner == 1 ? member_kind::cornerColumn : member_kind::column,
                  member_class::compression, in.concrete, out.fc0, m.ft, in.fy, in.fy, in.grade,
                  out.muN, limits);
        out.rhoMax = limits.rhoMax;
        out.rhoMin = limits.rhoMin;
        return m;
    }
    const CodeParams p = in.code == design_code::bs ? CONC_BS(in.concrete, in.fy)
                                                    : CONC_ACI(in.concrete, in.fy, in.unitWeight);
    out.fc = out.fc0 = p.blockStress;
    m.Ec = p.Ec, m.Es = p.Es, m.n = p.n, m.eps0 = p.e0, m.epscu = p.ecu;
    m.alpha1 = p.blockStressFactor, m.beta1 = p.blockDepthFactor;
    out.rhoMax = in.code == design_code::bs ? 0.08f : 0.09f;
    out.rhoMin = in.code == design_code::bs ? 0.004f : 0.01f;
    return m;
}

// Step 6: the steel the largest axial force (N) needs alone.
float axial_steel(const BIAX_DRIVER_IN& in, const BIAX_SECTION& sec, const Materials& m, float A,
                  float Nmax, BIAX_DRIVER_OUT& out)
{
    if (in.code == design_code::gb) {
        const AxialSteel a = AXIAL_COMP(Nmax, out.fc, m.fy, m.fy, 0.0f, column_of(sec), in.l0x, in.l0y);
        out.phi = a.phi;
        return a.As;
    }
    if (in.code == design_code::bs) return (Nmax - 0.4f * A * in.concrete) / (0.75f * m.fy);
    return (Nmax / 0.7f / 0.8f - A * out.fc) / (m.fy - out.fc);
}

// The design moments of one row about the section's axes, with the
// eccentricity amplification: My with its lever along y, Mx along x.
struct RowMoments {
    float My = 0.0f;
    float Mx = 0.0f;
};

// Shape 0.  The moment N·η·ei/1000 is formed as η·(M + N·(ei - e0)/1000),
// so that a zero axial force keeps its moment.
RowMoments rectangle_moments(const BIAX_DRIVER_IN& in, const BIAX_SECTION& sec, float N, float Mx,
                             float My, float fc, BIAX_DRIVER_OUT& out)
{
    out.etax = out.etay = 1.0f;
    const float ex = 1000.0f * std::fabs(My) / (N + 1e-7f);
    const float ey = 1000.0f * std::fabs(Mx) / (N + 1e-7f);
    if (in.code != design_code::gb || (N <= 0.0f && in.tensionEta != 1))
        return RowMoments{std::fabs(My), std::fabs(Mx)};
    const Eccentricity e = ETA_ECC(column_of(sec), in.l0x, in.l0y, ex, ey, in.as, N * 1000.0f, fc);
    out.etax = e.etax;
    out.etay = e.etay;
    // An eccentricity below 0.1 mm is cleared by the amplification: no moment.
    const float my = e.eix > 0.0f ? std::fabs(My) + N * (e.eix - ex) / 1000.0f : 0.0f;
    const float mx = e.eiy > 0.0f ? std::fabs(Mx) + N * (e.eiy - ey) / 1000.0f : 0.0f;
    return RowMoments{e.etax * my, e.etay * mx};
}

// Flanged shapes: the accidental eccentricity 0.1·imin along the moment's
// direction and one amplification η from the slenderness in that
// direction.  A row without moment has no direction and keeps none; a row
// without compression is not amplified.
RowMoments flanged_moments(const BIAX_DRIVER_IN& in, const BIAX_SECTION& sec, float N, float Mx,
                           float My, BIAX_DRIVER_OUT& out)
{
    out.etax = out.etay = 1.0f;
    if (in.code != design_code::gb) return RowMoments{std::fabs(My), std::fabs(Mx)};
    const float M = std::sqrt(Mx * Mx + My * My);
    if (!(M > 0.0f)) return RowMoments{};
    float beta = std::atan2(My, Mx);
    if (beta < 0.0f) beta += TWO_PI;
    SECT_PROP_OUT p;
    SECT_PROP(sec, beta, p);
    const float ea = 0.1f * p.imin;
    float eta = 1.0f;
    const float r = in.l0x / p.ialpha;
    if (N > 0.0f && r > 28.0f) {
        const float ei = 1000.0f * M / N + ea;
        const float lambda = std::clamp(r, 28.0f, 70.0f);
        const float b = std::min(ei / p.ialpha, 2.4f);
        eta = 1.0f + (lambda * lambda / b) * (0.273f + 0.586f * b - 0.113f * b * b) / 6000.0f;
    }
    out.etax = out.etay = eta;
    // N·η·ei·(M_k/M)/1000 with ei = 1000·M/N + ea.
    const float f = eta * (1.0f + N * ea / (1000.0f * M));
    return RowMoments{My * f, Mx * f};
}

struct Run {
    const BIAX_DRIVER_IN& in;
    BIAX_SECTION& sec;
    BIAX_DRIVER_OUT& out;
    Materials m;
    SHAPE_DIMS dims;
    float A = 0.0f;
    float theta = 0.0f;
    float As0 = 0.0f;
    float T = 0.0f;

    void row(int32_t position, int32_t row_number, const BIAX_ROW& r);
    void rectangle(float N, const RowMoments& mo);
    void flanged(float N, const RowMoments& mo);
};

void Run::rectangle(float N, const RowMoments& mo)
{
    BAR_SELECT_IN s;
    s.B = sec.b, s.H = sec.h, s.c = in.as, s.My = mo.My, s.Mx = mo.Mx;
    s.fy = m.fy, s.fc = out.fc, s.Ec = m.Ec, s.Es = m.Es, s.alpha1 = m.alpha1, s.beta1 = m.beta1;
    s.epscu = m.epscu, s.AsMin = As0, s.rhoMin = out.rhoMin, s.rhoMax = out.rhoMax;
    BAR_SELECT_IO io;
    io.N = N;
    io.mode = out.start;
    io.bars = kept_bars;
    io.bars.q2 = out.n28;
    io.bars.q3 = out.n29;
    io.phi = out.reduction;
    BAR_SELECT(s, io);
    out.start = io.mode;
    out.reduction = io.phi;
    kept_bars = io.bars;
    out.n28 = io.bars.q2;
    out.n29 = io.bars.q3;
    out.As = io.As;
    out.ratio = io.percent;
    out.status = io.check.status;
    out.r25 = io.bars.a1;
    out.r26 = static_cast<float>(io.bars.q2) * io.bars.a2;
    out.r27 = static_cast<float>(io.bars.q3) * io.bars.a3;
}

void Run::flanged(float N, const RowMoments& mo)
{
    BIAX_DESIGN_IN d;
    d.N = N, d.fy = m.fy, d.fc = out.fc, d.B = sec.b, d.H = sec.h;
    d.dims = SECT_DIMS{dims.BF, dims.HF, dims.EF, sec.t, sec.bf2, sec.hf2, dims.EF2};
    d.cover = in.as, d.Ec = m.Ec, d.Es = m.Es, d.n = m.n, d.eps0 = m.eps0, d.epscu = m.epscu;
    d.AsMin = T, d.rhoMax = out.rhoMax, d.phi = out.reduction;
    BIAX_DESIGN_IO io;
    io.Mx = mo.Mx, io.My = mo.My, io.shape = out.shape;
    BIAX_DESIGN(d, io);
    out.status = io.status;
    out.r25 = 0.0f;
    out.r26 = io.a1;
    out.r27 = io.a2 + io.a3;
    out.n28 = io.k1;
    out.n29 = io.k2 + io.k3;
    out.As = io.a1 + io.a2 + io.a3;
}

void Run::row(int32_t position, int32_t row_number, const BIAX_ROW& r)
{
    out.gammaRE = gamma_of(in, r);
    const float c = std::cos(theta), s = std::sin(theta);
    const float Mx = c * r.M2 - s * r.M1;
    const float My = -(s * r.M2 + c * r.M1);
    // The axial-compression ratio of the force itself, as the section designers'.
    out.muN = std::max(1000.0f * r.N / (out.fc * A), 0.0f);
    const float N = r.N * out.gammaRE;
    if (out.shape == 0) {
        const RowMoments mo = rectangle_moments(in, sec, r.N, Mx, My, out.fc, out);
        rectangle(N, RowMoments{out.gammaRE * mo.My, out.gammaRE * mo.Mx});
    } else {
        const RowMoments mo = flanged_moments(in, sec, r.N, Mx, My, out);
        flanged(N, RowMoments{out.gammaRE * mo.My, out.gammaRE * mo.Mx});
    }

    CBIAXRES_t& res = CBIAXRES;
    if (out.r25 > res.largest25 + 0.1f) res.largest25 = out.r25;
    if (out.r26 > res.largest26 + 0.1f) res.largest26 = out.r26;
    if (out.r27 > res.largest27 + 0.1f) res.largest27 = out.r27;
    // The scaling to the least steel may leave it a rounding above T, which
    // is no more steel.
    if (out.As > T + STEEL_ROUNDING) {
        T = out.As;
        res.position = position;
        res.N = -r.N;
        res.M1 = r.M1;
        res.M2 = r.M2;
        res.kind = kind_of(r);
        out.governing = row_number;
    }
    out.ratio = out.As / A;
}

}  // namespace

void BIAX_DRIVER(const BIAX_DRIVER_IN& in, BIAX_SECTION& sec, BIAX_DRIVER_OUT& out)
{
    if (in.code < design_code::gb || in.code > design_code::aci2) return;
    const int32_t count = in.rows == nullptr ? 0 : std::max(in.count, 0);
    BIAX_DRIVER_IN safe = in;
    safe.count = count;

    flange_rule(sec);
    Run run{safe, sec, out, {}, {}, gross_area(sec)};
    run.m = set_up(safe, sec, run.A, out);
    SHAPE_CLASS(sec, run.dims, out.shape);
    run.theta = in.theta;
    if (out.shape == shape_case::quarter_left) run.theta = in.theta - QUARTER_TURN;
    if (out.shape == shape_case::quarter_right) run.theta = in.theta + QUARTER_TURN;
    if (out.shape >= shape_case::quarter_left) out.shape = SHAPE_T_INV;

    CBIAXRES_t& res = CBIAXRES;
    res = CBIAXRES_t{1, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0};
    if (count > 0) {
        res.N = in.rows[0].N, res.M1 = in.rows[0].M1, res.M2 = in.rows[0].M2;
        res.kind = kind_of(in.rows[0]);
    }
    out.governing = 0;
    if (out.start == 0) {
        out.n28 = out.n29 = 0;
        out.As = 0.0f;
        kept_bars = RECT_BARS{};
    }

    // First pass: the largest compression and the sorting keys.
    const auto order = std::make_unique<Order>();
    const int32_t sorted = std::min(count, BIAX_SORTED_ROWS);
    float Nmax = 0.0f;
    out.reduction = is_aci(in.code) ? 0.7f : 1.0f;
    for (int32_t i = 0; i < count; ++i) {
        const BIAX_ROW& r = in.rows[i];
        if (is_aci(in.code) && kind_of(r) == combination_kind::seismic) out.rhoMax = 0.07f;
        const float force = 1000.0f * r.N * gamma_of(safe, r);
        if (force > Nmax) {
            Nmax = force;
            res.position = i + 1;
        }
        if (i < sorted) {
            order->key[i] = std::fabs(r.M1 - r.M2);
            order->second[i] = 0.0f;
        }
    }

    run.As0 = axial_steel(safe, sec, run.m, run.A, Nmax, out);
    out.AsMin = run.A * out.rhoMin;
    run.As0 = std::max(run.As0, out.AsMin);
    run.T = run.As0;

    int32_t flag = 0;
    SORT_PAIRS(sorted, order->key.data(), order->second.data(), order->rank.data(),
               order->perm.data(), flag);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t j = i <= sorted ? order->perm[i - 1] : i;
        run.row(i, j, in.rows[j - 1]);
    }
}
