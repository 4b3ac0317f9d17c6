/*
 * Computes pile head flexibilities and free-pile coefficients from the rows of MCOEF. PILESPXS and
 * PILFREE each call ABCD1 for their depth before reading the rows, so another ABCD1 call in
 * between would change what they read. PILFREE works in two stages that share CPILEFREE: mode 0
 * leaves twelve factors in FREEK, and other modes combine them into FREECOEF, so mode 0 has to run
 * first.
 */
#include "geology/pile/head_coefficients.h"

#include <algorithm>
#include <cmath>

#include "geology/data/message.h"
#include "geology/pile/series.h"
#include "shared/cjsmethod.h"

namespace {

constexpr float kPi = 3.1415925f;
constexpr float kDeepest = 4.0f;

// Rows A, B, C, D, E, F of MCOEF by their letter, column c from 1.
double A(int c) { return mcoef(1, c); }
double B(int c) { return mcoef(2, c); }
double C(int c) { return mcoef(3, c); }
double D(int c) { return mcoef(4, c); }
double E(int c) { return mcoef(5, c); }
double F(int c) { return mcoef(6, c); }

// X(i) Y(j) - X(j) Y(i) for two rows X and Y.
template <class X, class Y>
double cross(X x, Y y, int i, int j)
{
    return x(i) * y(j) - x(j) * y(i);
}

} // namespace

bool PILESPXS(const int32_t& ic, const float& alpha, const float& m0, const float& EI, const float& d, const float& h,
              float& kh, float& dHH, float& dMH, float& dHM, float& dMM)
{
    // Also turns away a NaN. Every return of false leaves the caller's results untouched.
    if (!(EI * alpha > 0.0f)) return false;
    const float ah = alpha * h;
    // The table is evaluated no deeper than 4: alpha 0.5 and h 12 give 6, which is cut to 4. The
    // length test below uses the uncut 6.
    ABCD1(std::min(ah, kDeepest));
    // For an IC outside the three cases, the values passed in are kept and merely scaled below.
    double hh = dHH, mh = dMH, mm = dMM;
    if (ic == tip::kInSoil || ic == tip::kOnRock) {
        const bool long_pile = ic == tip::kInSoil ? ah > 2.5f : ah > 3.5f;
        // Second moment of area of a solid circle of diameter D.
        const float i0 = kPi * d * d * d * d / 64.0f;
        // For a long pile K is 0, so only the terms of rows 3 and 4 remain in the quotients.
        const double k = long_pile ? 0.0 : m0 * h * i0 / EI / alpha;
        const double n = cross(A, B, 2, 4) * k + cross(A, B, 3, 4);
        if (n == 0.0) return false;
        kh = static_cast<float>(k);
        hh = (cross(B, D, 2, 4) * k + cross(B, D, 3, 4)) / n;
        mh = (cross(A, D, 2, 4) * k + cross(A, D, 3, 4)) / n;
        mm = (cross(A, C, 2, 4) * k + cross(A, C, 3, 4)) / n;
    } else if (ic == tip::kInRock) {
        const double n = cross(A, B, 2, 1);
        if (n == 0.0) return false;
        hh = cross(B, D, 2, 1) / n;
        mh = cross(A, D, 2, 1) / n;
        mm = cross(A, C, 2, 1) / n;
    }
    const double ei = EI;
    dHH = static_cast<float>(hh / (ei * alpha * alpha * alpha));
    dMH = static_cast<float>(mh / (ei * alpha * alpha));
    dMM = static_cast<float>(mm / (ei * alpha));
    // The two cross flexibilities are equal by reciprocity, so one is computed and copied.
    dHM = dMH;
    return true;
}

void PILFREE(const float& z, const int32_t& mode)
{
    ABCD1(z);
    float* K = CPILEFREE.FREEK;
    if (mode == 0) {
        const double delta = cross(A, B, 3, 4);
        // Solved so that columns 3 and 4 take set values at this depth: the combinations with D,
        // C, E and F vanish in both, while K[4], K[5] give 0 and 1 and K[6], K[7] give 1 and 0.
        const double k[12] = {cross(B, D, 3, 4), -cross(A, D, 3, 4), cross(B, C, 3, 4), -cross(A, C, 3, 4),
                              -B(3),             A(3),               B(4),              -A(4),
                              cross(B, E, 3, 4), -cross(A, E, 3, 4), cross(B, F, 3, 4), -cross(A, F, 3, 4)};
        for (int i = 0; i < 12; ++i) K[i] = static_cast<float>(k[i] / delta);
        return;
    }
    // Uses the factors from mode 0 with the rows at the present Z.
    for (int j = 1; j <= 4; ++j) {
        float* out = CPILEFREE.FREECOEF[j - 1];
        out[0] = static_cast<float>(K[0] * A(j) + K[1] * B(j) + D(j));
        out[1] = static_cast<float>(K[2] * A(j) + K[3] * B(j) + C(j));
        out[2] = static_cast<float>(K[4] * A(j) + K[5] * B(j));
        out[3] = static_cast<float>(K[6] * A(j) + K[7] * B(j));
        out[4] = static_cast<float>(K[8] * A(j) + K[9] * B(j) + E(j));
        out[5] = static_cast<float>(K[10] * A(j) + K[11] * B(j) + F(j));
    }
}

float calculation_width(float d)
{
    const float s = std::fabs(d);
    // The sign of D only selects the formula: 0.8 gives 0.9 * 1.7 = 1.53, and -0.8 gives 1.7. Both
    // branches meet at 1, where the bracket is 2.
    if (d >= 0.0f) return s <= 1.0f ? 0.9f * (1.5f * s + 0.5f) : 0.9f * (s + 1.0f);
    return s <= 1.0f ? 1.5f * s + 0.5f : s + 1.0f;
}

bool deformation_factor(float m, float b0, float EI, float& alpha)
{
    if (!(m > 0.0f)) {
        show_problem("桩周土水平 m 不大于 0, 不能计算桩的变形系数 \\");
        return false;
    }
    if (!(EI > 0.0f) || !(b0 > 0.0f)) {
        show_problem("桩的刚度或计算宽度不大于 0, 不能计算桩的变形系数 \\");
        return false;
    }
    // Fifth root of a quotient that the checks above keep positive: m 10, b0 1.6 and EI 50000 give
    // 0.00032 and alpha 0.2.
    alpha = std::pow(m * b0 / EI, 0.2f);
    return true;
}
