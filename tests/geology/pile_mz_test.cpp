// PILE_MZ: the point stepping, EFREE, a worked long pile against the m-method
// series summed independently here, the table on the unit, the bound on the
// point tables and a run without points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "geology/pile/strengths.h"
#include "geology/pile_mz.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "rt/units.h"
#include "shared/cdetailpara.h"
#include "shared/cdzdata.h"
#include "shared/cjsmethod.h"
#include "shared/ckfdat.h"
#include "shared/model_cjspara.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"

namespace {

// The stand-in host answering the single-pile screen with the soil's m and m0.
class SoilHost : public PlotHost {
public:
    float m = 10.0f, m0 = 100.0f;
    std::vector<float> shown;  // the m values the screen opened with
    void PARAMSCREEN(const int32_t& mode, const int32_t& nlines, const int32_t& a3, const int32_t& a4,
                     const int32_t& a5, const int32_t& nshow, const int32_t& width, const char* labels, int label_len,
                     float* values, int32_t& key) override
    {
        if (nlines == 5) {
            shown = {values[3], values[4]};
            values[3] = m;
            values[4] = m0;
            key = 0;
            return;
        }
        PlotHost::PARAMSCREEN(mode, nlines, a3, a4, a5, nshow, width, labels, label_len, values, key);
    }
};

// The series of y'''' = -z y with leading term z^r / r! (r = 0..3 for A to
// D), its second derivative at Z, summed in double precision.
double second_derivative(int r, double z)
{
    std::vector<double> a(80, 0.0);
    a[r] = 1.0 / std::tgamma(r + 1.0);
    for (int n = r; n + 5 < 80; n += 5) a[n + 5] = -a[n] / ((n + 5.0) * (n + 4.0) * (n + 3.0) * (n + 2.0));
    double sum = 0.0;
    for (int n = 2; n < 80; ++n) sum += n * (n - 1.0) * a[n] * std::pow(z, n - 2);
    return sum;
}

class PileMz : public TempFolderTest {
protected:
    SoilHost plot;
    RecordingHost host{&plot};
    ScopedHost installed{&host};
    static constexpr int kUnit = 31;

    void SetUp() override
    {
        TempFolderTest::SetUp();
        std::memset(&CJSPARA, 0, sizeof CJSPARA);
        std::memset(&CKFDAT, 0, sizeof CKFDAT);
        std::memset(&CDZDATA, 0, sizeof CDZDATA);
        CJSMETHOD.PCMETHOD = 1;
        CDETAILPARA.PILEMATV.set(4, cdetailpara::kSteelRatio);
        CJSPARA.HF0 = 100.0f;
        CJSPARA.MOM0 = 50.0f;
        CJSPARA.NF0 = 1000.0f;
        ASSERT_EQ(rt::open_unit(kUnit, path("pile.out"), {}), rt::IoStat{});
    }
    void TearDown() override
    {
        rt::close_unit(kUnit);
        TempFolderTest::TearDown();
    }
    std::vector<std::string> table()
    {
        rt::close_unit(kUnit);
        std::istringstream in(file_bytes("pile.out"));
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
};

TEST(PilePoints, FineMetresFollowAlphaH)
{
    // alpha h = 2: the first metre in ten points, every later metre one; 10.5 m
    // runs i = 0 to 10.  alpha h = 4: three fine metres, then one a metre.
    EXPECT_EQ(pile_point_count(10.5f, 2.0f), 10 + 10);
    EXPECT_EQ(pile_point_count(20.0f, 4.0f), 30 + 18);
    EXPECT_EQ(pile_point_count(20.0f, 9.0f), 30 + 18);  // capped at 4
    EXPECT_EQ(pile_point_count(122.0f, 4.0f), 150);
    EXPECT_EQ(pile_point_count(123.0f, 4.0f), 151);
    EXPECT_EQ(pile_point_count(-1.0f, 4.0f), 0);
}

TEST_F(PileMz, WorkedLongPileMatchesTheSeries)
{
    ASSERT_TRUE(PILE_MZ(0.8f, 20.0f, 0.0f, 0.05f, kUnit));
    // Hand values: C20 and grade 2 of the older edition give Ec = 25500 and
    // Es = 200000 N/mm^2; d0 = 0.7 m; W0 = pi d/32 (d^2 + 2 (aE - 1) rho d0^2);
    // I0 = W0 d / 2; EI = 0.85 Ec I0 (MN m^2); b0 = 0.9 (1.5 d + 0.5) = 1.53.
    const double Ec = 25500.0, Es = 200000.0, aE = Es / Ec;
    const double W0 = 3.14159 * 0.8 / 32.0 * (0.64 + 2.0 * (aE - 1.0) * 0.004 * 0.49);
    const double EI = 0.85 * Ec * W0 * 0.4;
    const double alpha = std::pow(10.0 * 1.53 / EI, 0.2);
    ASSERT_GT(alpha * 20.0, 4.0);
    EXPECT_FLOAT_EQ(CDETAILPARA.PILEMATV.get(1), 200000.0f);
    EXPECT_FLOAT_EQ(CDETAILPARA.PILEMATV.get(2), 25500.0f);
    EXPECT_FLOAT_EQ(CDETAILPARA.PILEMATV.get(3), 1.1f);
    // A long pile with a free head: the classical head coefficients 2.441,
    // 1.625 and 1.751 of alpha h = 4.
    const double H = 100.0, M0 = 50.0;
    const double x0 = H * 2.441 / (alpha * alpha * alpha * EI) + M0 * 1.625 / (alpha * alpha * EI);
    const double phi0 = -(H * 1.625 / (alpha * alpha * EI) + M0 * 1.751 / (alpha * EI));
    const auto moment = [&](double z) {
        const double az = alpha * z;
        return alpha * alpha * EI * x0 * second_derivative(0, az) + alpha * EI * phi0 * second_derivative(1, az) +
               M0 * second_derivative(2, az) + H / alpha * second_derivative(3, az);
    };
    // 30 fine points over three metres, then one a metre to 20 m.
    ASSERT_NEAR(CJSPARA.ZDEPTH[29], 2.9, 1e-5);
    ASSERT_NEAR(CJSPARA.ZDEPTH[30], 3.0, 1e-5);
    ASSERT_NEAR(CJSPARA.ZDEPTH[47], 20.0, 1e-5);
    EXPECT_NEAR(CJSPARA.ZMOM[0], 50.0, 0.01);  // the head moment
    // Down to alpha z of about 2 the moments follow the series to within the
    // rounding of the tabled head coefficients; below alpha z = 4 the series
    // is taken at 4, where the moment of a long pile has died away.
    for (int k : {5, 12, 25, 31}) {
        ASSERT_LE(alpha * CJSPARA.ZDEPTH[k], 2.5);
        EXPECT_NEAR(CJSPARA.ZMOM[k], moment(CJSPARA.ZDEPTH[k]), 0.01 * std::fabs(moment(CJSPARA.ZDEPTH[k])) + 0.05)
            << k;
    }
    for (int k : {40, 47}) EXPECT_LT(std::fabs(CJSPARA.ZMOM[k]), 0.5) << k;
    // The peak: the largest of the moments, at its depth.
    int peak = 0;
    for (int k = 0; k < 48; ++k)
        if (CJSPARA.ZMOM[k] > CJSPARA.ZMOM[peak]) peak = k;
    EXPECT_EQ(CJSPARA.KMAX, peak + 1);
    EXPECT_GT(CJSPARA.ZMOM[peak], 50.0);
    EXPECT_NEAR(CJSPARA.ZMOM[peak], moment(CJSPARA.ZDEPTH[peak]), 0.01 * CJSPARA.ZMOM[peak]);
    // Steel follows the moment under the same axial force: the most at the
    // peak moment, none negative.
    for (int k = 0; k < 48; ++k) {
        EXPECT_GE(CJSPARA.ZAS[k], 0.0f);
        EXPECT_LE(CJSPARA.ZAS[k], CJSPARA.ZAS[peak] + 1e-4f) << k;
    }
    EXPECT_EQ(CJSPARA.EFREE, 0.0f);

    const auto lines = table();
    ASSERT_EQ(lines.size(), 1u + 48u + 6u);
    EXPECT_EQ(lines[0].substr(0, 5), "    I");
    EXPECT_EQ(lines[0].back(), ')');
    EXPECT_EQ(lines[0][lines[0].size() - 2], '\xFD');
    EXPECT_EQ(lines[1].substr(0, 5), "    1");
    EXPECT_EQ(lines[1].size(), 5u + 3u * 14u);
    EXPECT_EQ(lines[1].substr(5, 14), "         0.000");
    EXPECT_EQ(lines[49].substr(0, 8), "  Z(MAX)");
    EXPECT_EQ(lines[51], "");
    EXPECT_EQ(lines[54].substr(0, 7), "  MP0 =");
}

TEST_F(PileMz, TopAboveGroundAddsTheFreeLength)
{
    // The top 1 m above the ground (level 0): EFREE 1, depths start at 1 and
    // the moment at the ground line is MOM0 + HF0.
    ASSERT_TRUE(PILE_MZ(0.8f, 20.0f, 1.0f, 0.05f, kUnit));
    EXPECT_FLOAT_EQ(CJSPARA.EFREE, 1.0f);
    EXPECT_FLOAT_EQ(CJSPARA.ZDEPTH[0], 1.0f);
    EXPECT_NEAR(CJSPARA.ZMOM[0], 150.0, 0.01);
}

TEST_F(PileMz, WithoutGeologyTheScreenOpensWithThePreviousM)
{
    plot.m = 12.0f;
    plot.m0 = 80.0f;
    ASSERT_TRUE(PILE_MZ(0.8f, 20.0f, 0.0f, 0.05f, kUnit));
    ASSERT_TRUE(PILE_MZ(0.8f, 20.0f, 0.0f, 0.05f, kUnit));
    ASSERT_EQ(plot.shown.size(), 2u);
    EXPECT_EQ(plot.shown[0], 12.0f);
    EXPECT_EQ(plot.shown[1], 80.0f);
}

TEST_F(PileMz, TooManyPointsAreRefusedAndNoPointReadsNothing)
{
    CJSPARA.ZMOM[0] = 7.0f;
    CJSPARA.ZMOM[149] = 9.0f;
    // 123 m at alpha h = 4 needs 151 points: refused with a message.
    EXPECT_FALSE(PILE_MZ(0.8f, 123.0f, 0.0f, 0.05f, kUnit));
    EXPECT_EQ(CJSPARA.ZMOM[0], 7.0f);
    EXPECT_EQ(CJSPARA.ZMOM[149], 9.0f);
    EXPECT_FALSE(host.of("PROMPT").empty());
    // A length of -1 m computes no point: tables kept, no chart drawn, and
    // the summary does not read a peak (KMAX and KMIN far outside).
    CJSPARA.KMAX = 100000;
    CJSPARA.KMIN = -100000;
    host.clear();
    EXPECT_TRUE(PILE_MZ(0.8f, -1.0f, 0.0f, 0.05f, kUnit));
    EXPECT_EQ(CJSPARA.ZMOM[0], 7.0f);
    EXPECT_TRUE(host.of("OPENDRAW").empty());
    const auto lines = table();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "  NO POINT");
}

}  // namespace
