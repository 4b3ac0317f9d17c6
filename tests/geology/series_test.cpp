// ABCD1 and ZZ: the table of the six series functions against an independent
// Runge-Kutta solution of the equations they solve, and its cap at z = 4.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "geology/pile/series.h"
#include "shared/model_cjspara.h"

namespace {

using State = std::array<double, 4>;  // y, y', y'', y'''

// Integrates y'''' = load(z) - z y from 0 to Z with classical fourth-order
// Runge-Kutta steps.  A to D solve it with load 0 and a unit value, slope,
// curvature or third derivative at 0; E with load 1 and F with load z, both
// from rest.
State solve(State y, int row, double z_end)
{
    const auto load = [row](double z) { return row == 5 ? 1.0 : (row == 6 ? z : 0.0); };
    const auto f = [&](double z, const State& s) { return State{s[1], s[2], s[3], load(z) - z * s[0]}; };
    const int steps = 4000;
    const double h = z_end / steps;
    double z = 0.0;
    for (int n = 0; n < steps; ++n) {
        const State k1 = f(z, y);
        State t;
        for (int i = 0; i < 4; ++i) t[i] = y[i] + h / 2 * k1[i];
        const State k2 = f(z + h / 2, t);
        for (int i = 0; i < 4; ++i) t[i] = y[i] + h / 2 * k2[i];
        const State k3 = f(z + h / 2, t);
        for (int i = 0; i < 4; ++i) t[i] = y[i] + h * k3[i];
        const State k4 = f(z + h, t);
        for (int i = 0; i < 4; ++i) y[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
        z += h;
    }
    return y;
}

State start_of(int row)
{
    State s{};
    if (row <= 4) s[static_cast<std::size_t>(row - 1)] = 1.0;
    return s;
}

TEST(Series, TableAtZeroIsTheUnitStart)
{
    ABCD1(0.0f);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(mcoef(r, c), r <= 4 && r == c ? 1.0f : 0.0f) << r << "," << c;
}

TEST(Series, EveryEntryMatchesTheSolvedEquation)
{
    for (const float z : {0.5f, 1.0f, 2.0f, 2.7f, 3.5f, 4.0f}) {
        ABCD1(z);
        for (int r = 1; r <= 6; ++r) {
            const State y = solve(start_of(r), r, z);
            for (int c = 1; c <= 4; ++c) {
                const double want = y[static_cast<std::size_t>(c - 1)];
                EXPECT_NEAR(mcoef(r, c), want, 2e-5 * (1.0 + std::abs(want))) << "z " << z << " row " << r << " col " << c;
            }
        }
    }
}

TEST(Series, DepthsBelowFourTakeTheTableAtFour)
{
    ABCD1(4.0f);
    float at_four[4][6];
    std::memcpy(at_four, CJSPARA.MCOEF, sizeof at_four);
    ABCD1(6.0f);
    EXPECT_EQ(std::memcmp(at_four, CJSPARA.MCOEF, sizeof at_four), 0);
}

TEST(Series, FirstTermsOfTheSeriesPart)
{
    // Row 1, column 1: -z^5/120 + z^10/604800 - ...; at z = 1 the first two
    // terms give -0.0083317, the rest lies below 1e-9.
    ZZCELLS.row = 1;
    ZZCELLS.column = 1;
    ZZ(0, 1.0);
    EXPECT_NEAR(ZZCELLS.part, -1.0 / 120 + 1.0 / 604800, 1e-8);
    // Row 2, column 2 (B'): d/dz of -z^6/360 = -z^5/60 at z = 1.
    ZZCELLS.row = 2;
    ZZCELLS.column = 2;
    ZZ(1, 1.0);
    EXPECT_NEAR(ZZCELLS.part, -1.0 / 60 + 11.0 / (360 * 11 * 10 * 9 * 8), 1e-8);
}

} // namespace
