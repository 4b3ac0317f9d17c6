/*
 * Turns the head loads of one pile into moments and required steel along its length. PILE_MZ
 * locates the pile in the soil layers, lets the user edit grades and soil values through JSXX,
 * derives stiffness, deformation factor and head flexibilities, then steps down the pile filling
 * the CJSPARA tables. Its refusals come before the first table write, so a refused run leaves the
 * earlier tables standing with a point count of 0. The summary and the chart read those tables
 * back and must follow the loop. The soil values are kept between runs as starting values for the
 * next one.
 */
#include "geology/pile_mz.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "geology/charts/curve_chart.h"
#include "geology/data/dz_tables.h"
#include "geology/data/message.h"
#include "geology/pile/head_coefficients.h"
#include "geology/pile/m_values.h"
#include "geology/pile/pile_steel.h"
#include "geology/pile/series.h"
#include "geology/pile/strengths.h"
#include "geology/screens/jsxx.h"
#include "rt/edit_descriptors.h"
#include "rt/units.h"
#include "shared/cdetailpara.h"
#include "shared/cdzdata.h"
#include "shared/ckfdat.h"
#include "shared/model_cjspara.h"

namespace {

constexpr float kPi = 3.14159f;
// Caps alpha h for the spacing of the points; PILESPXS still gets the full length H.
constexpr float kDeepestAh = 4.0f;
constexpr int32_t kCastInPlace = 0;  // the analysis has no pile kind

// The soil values of the previous analysis in this run.
float previous_m = 0.0f, previous_m0 = 0.0f;
int computed_points = 0;

// The chart data: one series of the moment against the depth.
float chart_x[chart::kPoints * chart::kSeries], chart_y[chart::kPoints * chart::kSeries];
int32_t chart_count[chart::kSeries];

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Whether the tip stands in rock: soil codes of 82 and more, and 8.
bool rock(int32_t code) { return code >= 82 || code == 8; }

// Bottom condition of a tip in layer LBOT at level ZTIP.
int32_t bottom_condition(int32_t Lbot, float ztip, float size)
{
    // The range test stands before rock() because it guards the KSOIL index; a tip outside the
    // held layers counts as standing in soil.
    if (Lbot < 1 || Lbot > dz::layers_held() || !rock(CDZDATA.KSOIL[Lbot - 1])) return tip::kInSoil;
    // How far the tip lies below level LBOT. With a size of 0.8 the limit is 0.4: 0.3 counts as
    // resting on the rock, 0.5 as embedded in it.
    const float t = CKFDAT.LAYLEV.get(Lbot) - ztip;
    return t < size / 2.0f ? tip::kOnRock : tip::kInRock;
}

// The materials of the chosen grades, written to CDETAILPARA: fc, fcm and fy
// for the steel design, the modular ratio; false when a grade is refused.
struct Materials {
    float fc, fcm, ft, Ec, fy, fyc, Es;
};
bool materials(Materials& mat)
{
    // Both grades are looked up before PILEMATV is touched, so a refused steel grade does not
    // leave the new concrete values there. Slot 4, which PILE_MZ reads as the steel ratio, is not
    // set here.
    if (!SRG(CJSPARA.GRADE_C, mat.fc, mat.fcm, mat.ft, mat.Ec)) return false;
    if (!SRG1(CJSPARA.GRADE_S, mat.fy, mat.fyc, mat.Es)) return false;
    CDETAILPARA.PILEMATV.set(1, mat.Es);
    CDETAILPARA.PILEMATV.set(2, mat.Ec);
    CDETAILPARA.PILEMATV.set(3, mat.ft);
    return true;
}

void write(int32_t unit, const std::string& line) { rt::write_line(unit, line); }

void write_header(int32_t unit)
{
    write(unit, blanks(4) + "I" + blanks(11) + "深度Z(m)" + blanks(4) + "弯矩M(kN*m)" + blanks(3) +
                    "钢筋面积As(cm\xFD)");
}

void write_point(int32_t unit, int k)
{
    const auto f = [](float v) { return blanks(2) + rt::format_F(v, 12, 3); };
    write(unit, " " + rt::format_I(k, 4) + f(CJSPARA.ZDEPTH[k - 1]) + f(CJSPARA.ZMOM[k - 1]) + f(CJSPARA.ZAS[k - 1]));
}

// The summary of the peak moments; a run without points has none to show.
void write_summary(int32_t unit, int points)
{
    if (points == 0) {
        write(unit, blanks(2) + "NO POINT");
        return;
    }
    const auto peak = [&](const char* z, const char* m, int k) {
        write(unit, blanks(2) + z + rt::format_F(CJSPARA.ZDEPTH[k - 1], 12, 3) + "m");
        write(unit, blanks(2) + m + rt::format_F(CJSPARA.ZMOM[k - 1], 12, 4) + "kN*m");
    };
    peak("Z(MAX)", "M(MAX)", CJSPARA.KMAX);
    write(unit, "");
    peak("Z(MIN)", "M(MIN)", CJSPARA.KMIN);
    // The two signed extremes bound the other moments, so the larger magnitude is the design peak:
    // 120 and -150 give 150.
    const float mp0 = std::max(std::fabs(CJSPARA.ZMOM[CJSPARA.KMAX - 1]), std::fabs(CJSPARA.ZMOM[CJSPARA.KMIN - 1]));
    write(unit, blanks(2) + "MP0 =" + rt::format_F(mp0, 12, 3));
}

// Whether metre I of the pile is stepped every 0.1 m.
bool fine_metre(int i, float ah) { return static_cast<float>(i) < ah - 1.0f; }

void draw_chart(int points)
{
    std::fill(std::begin(chart_count), std::end(chart_count), 0);
    for (int k = 1; k <= points; ++k) {
        // The series are interleaved, hence the stride of kSeries; the first one is filled and the
        // counts of the others stay 0. Depth is negated so that the pile runs downwards.
        chart_x[(k - 1) * chart::kSeries] = CJSPARA.ZMOM[k - 1];
        chart_y[(k - 1) * chart::kSeries] = -CJSPARA.ZDEPTH[k - 1];
    }
    chart_count[0] = points;
    char name[chart::kNameLength];
    // The name is passed with its length and padded with blanks, without a terminating NUL.
    std::memset(name, ' ', sizeof name);
    std::memcpy(name, kPileChartName, std::strlen(kPileChartName));
    DRW_LINE(1, 1, chart_count, chart_x, chart_y, name, chart::kNameLength);
}

}  // namespace

int pile_mz_points() { return computed_points; }

// Must follow the same stepping as the loop in PILE_MZ, since the table limit is checked against
// this count. For h = 10.6 and ah = 4, metres 0 to 2 give 10 points each and metres 3 to 10 one
// each, 38 in all; the fraction of a metre adds none.
int pile_point_count(float h, float ah)
{
    const int metres = static_cast<int>(h);
    int n = 0;
    for (int i = 0; i <= metres; ++i) n += fine_metre(i, std::min(ah, kDeepestAh)) ? 10 : 1;
    return n;
}

bool PILE_MZ(const float& d, const float& h, const float& ztop, const float& cover, const int32_t& unit)
{
    computed_points = 0;
    const float size = std::fabs(d);
    const float ztip = ztop - h;
    int32_t Ltop = 0, L1 = 0, L2 = 0, Lbot = 0;
    float z1 = ztop;
    JLAY_H(ztop, ztip, kCastInPlace, size, Ltop, L1, z1, L2, Lbot);
    // Free length between the pile top and the level z1 that JLAY_H hands back.
    CJSPARA.EFREE = ztop - z1;

    float m = previous_m, m0 = previous_m0;
    // With the switch off, the values of the previous run stand, which are 0 before the first run.
    if (CKFDAT.DZSWITCH == 1) {
        JCM(kCastInPlace, size, L1, z1, L2, m);
        m0 = mean_m(Lbot, kCastInPlace);
    }
    CJSPARA.SOILM_H = m;
    CJSPARA.SOILM_V = m0;
    JSXX(jsxx_kind::single_pile, 0);
    // Read back after the screen so that the user's edits count, and kept at once, so they survive
    // even if this run is refused further down.
    m = previous_m = CJSPARA.SOILM_H;
    m0 = previous_m0 = CJSPARA.SOILM_V;

    Materials mat{};
    if (!materials(mat)) return false;
    const float aE = mat.Es / mat.Ec;
    const float rho = CDETAILPARA.PILEMATV.get(4);
    const float d0 = size - 2.0f * cover;
    // Section modulus of the transformed round section. The bars count aE - 1 times because their
    // area is already included once as concrete. Size 1.0, cover 0.05, aE 7 and rho 0.005 give d0
    // = 0.9 and W0 of about 0.103. Squaring d drops the sign that marks a square pile.
    const float W0 = kPi * size / 32.0f * (d * d + 2.0f * (aE - 1.0f) * rho * d0 * d0);
    const float I0 = W0 * size / 2.0f;
    // Ec in N/mm^2 equals MN/m^2, so EI comes out in MN*m^2 and agrees with m in MN/m^4. The
    // factor 0.85 lowers the stiffness of the concrete section.
    const float EI = 0.85f * mat.Ec * I0;

    float alpha = 0.0f;
    if (!deformation_factor(m, calculation_width(d), EI, alpha)) return false;
    const float ah = std::min(alpha * h, kDeepestAh);
    const int points = pile_point_count(h, ah);
    // Has to precede the loop, which writes to the tables without a bounds check of its own.
    if (points > jspara::kPoints) {
        show_problem("桩太长, 计算点超过 150 个, 请缩短桩长 \\");
        return false;
    }

    const int32_t ic = bottom_condition(Lbot, ztip, size);
    float kh = 0.0f, dHH = 0.0f, dMH = 0.0f, dHM = 0.0f, dMM = 0.0f;
    if (!PILESPXS(ic, alpha, m0, EI, d, h, kh, dHH, dMH, dHM, dMM)) return false;

    const float H = CJSPARA.HF0;
    // Moves the head loads down the free length to z1, where the soil starts to act: H = 50, MOM0
    // = 30 and EFREE = 2 give M0 = 130.
    const float M0 = CJSPARA.MOM0 + H * CJSPARA.EFREE;
    const float x0 = H * dHH + M0 * dMH;
    const float phi0 = -(H * dMH + M0 * dMM);
    write_header(unit);

    const float a2EI = alpha * alpha * EI;
    float mmax = -1000000.0f, mmin = 1000000.0f;
    int k = 0;
    for (int i = 0; i <= static_cast<int>(h) && points > 0; ++i) {
        const int steps = fine_metre(i, ah) ? 10 : 1;
        for (int j = 0; j < steps; ++j) {
            const float z = static_cast<float>(i) + 0.1f * static_cast<float>(j);
            // Sets the coefficients for this depth; mcoef takes no depth, so this call must come
            // before the moment is formed.
            ABCD1(alpha * z);
            ++k;
            CJSPARA.ZDEPTH[k - 1] = CJSPARA.EFREE + z;
            // Moment of the m method from displacement, rotation, moment and shear at z1. At z = 0
            // the third coefficient is 1 and the other three are 0, which leaves M0.
            CJSPARA.ZMOM[k - 1] = a2EI * (x0 * mcoef(1, 3) + phi0 / alpha * mcoef(2, 3) + M0 / a2EI * mcoef(3, 3) +
                                          H / (a2EI * alpha) * mcoef(4, 3));
            const float l0 = (h - CJSPARA.ZDEPTH[k - 1]) / 2.0f;
            float A = 0.0f, fy = mat.fy / 10.0f, Asmin = 0.0f, As = 0.0f;
            char text[6];
            // Concrete strengths go in as kN/m^2 (times 1000) and fy as kN/cm^2 (300 N/mm^2
            // becomes 30), so the steel area comes out in cm^2.
            RFTC(size / 2.0f, CJSPARA.ZMOM[k - 1], CJSPARA.NF0, 4, 1.0f, l0, l0, A, mat.fcm * 1000.0f, fy,
                 mat.fc * 1000.0f, 2, Asmin, As, 1.0f, text, sizeof text, 0);
            CJSPARA.ZAS[k - 1] = As;
            write_point(unit, k);
            // The strict comparison keeps the shallowest point when moments are equal. KMAX and
            // KMIN count from 1, like k.
            if (CJSPARA.ZMOM[k - 1] > mmax) mmax = CJSPARA.ZMOM[k - 1], CJSPARA.KMAX = k;
            if (CJSPARA.ZMOM[k - 1] < mmin) mmin = CJSPARA.ZMOM[k - 1], CJSPARA.KMIN = k;
        }
    }
    computed_points = k;
    write_summary(unit, k);
    if (k > 0) draw_chart(k);
    return true;
}
