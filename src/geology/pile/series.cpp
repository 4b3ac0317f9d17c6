/*
 * Fills the shared table MCOEF for one reduced depth at a time, each entry being a leading power
 * differentiated exactly plus a series tail. ABCD1 names the entry to ZZ through ZZCELLS and reads
 * the tail back from there. Each run overwrites the table, so mcoef gives values of the latest
 * depth.
 */
#include "geology/pile/series.h"

#include <algorithm>
#include <cmath>

#include "shared/model_cjspara.h"

SeriesCells ZZCELLS;

namespace {

constexpr int kTerms = 20;
constexpr double kDeepest = 4.0;  // below it the pile behaves as a long pile

// n!
double factorial(int n)
{
    double f = 1.0;
    for (int k = 2; k <= n; ++k) f *= k;
    return f;
}

// The derivative of order D of z^P: P (P-1) ... (P-D+1) z^(P-D).
double power_derivative(int p, int d, double z)
{
    if (d > p) return 0.0;
    double factor = 1.0;
    for (int k = 0; k < d; ++k) factor *= p - k;
    return factor * std::pow(z, p - d);
}

} // namespace

void ZZ(const int32_t& p, const double& z)
{
    const int r = ZZCELLS.row, c = ZZCELLS.column;
    float sum = 0.0f;
    double ck = 1.0;
    for (int k = 1; k <= kTerms; ++k) {
        const double q = 5.0 * k + p;
        // ck builds up from term to term and leaves out the 1/(r-1)! that ABCD1 applies last. For
        // r = c = 1 and z = 1 the first term is -1/(5*4*3*2) = -1/120.
        ck *= 1.0 / (q * (q - 1.0) * (q - 2.0) * (q - 3.0));
        double g = 1.0;
        for (int j = 1; j < c; ++j) g *= 5.0 * k + r - j;
        const double sign = k % 2 == 0 ? 1.0 : -1.0;
        sum += static_cast<float>(sign * ck * g * std::pow(z, 5 * k + r - c));
    }
    ZZCELLS.part = sum;
}

void ABCD1(const float& z)
{
    const double zd = std::min(static_cast<double>(z), kDeepest);
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 4; ++c) {
            ZZCELLS.row = r;
            ZZCELLS.column = c;
            ZZ(r - 1, zd);
            const double t = power_derivative(r - 1, c - 1, zd);
            CJSPARA.MCOEF[c - 1][r - 1] = static_cast<float>((t + ZZCELLS.part) / factorial(r - 1));
        }
    }
}

float mcoef(int r, int c) { return r >= 1 && r <= 6 && c >= 1 && c <= 4 ? CJSPARA.MCOEF[c - 1][r - 1] : 0.0f; }
