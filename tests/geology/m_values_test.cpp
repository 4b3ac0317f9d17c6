// COECM, JLAY_H, JCM and JFAI over a three-layer site worked by hand: the m
// table class by class, the layers of the influence depth, the equivalent m
// and the averages over the pile length.
#include <gtest/gtest.h>

#include <cstring>

#include "geology/pile/m_values.h"
#include "shared/cdzdata.h"
#include "shared/ckfdat.h"

namespace {

// Layer l has soil code CODE[l] and state value STATE[l] (AVG(5,l)).
void set_layers(std::initializer_list<int> codes, std::initializer_list<float> states)
{
    std::memset(&CDZDATA, 0, sizeof CDZDATA);
    int l = 0;
    for (int c : codes) CDZDATA.KSOIL[l++] = c;
    CDZDATA.NL = l;
    l = 0;
    for (float s : states) CDZDATA.AVG[l++][4] = s;
}

struct MCase {
    int code;
    float state;
    float precast_lo, precast_hi, cast_lo, cast_hi;
};

TEST(MValues, EachSoilFallsInItsClass)
{
    const MCase cases[] = {
        {2, 0.0f, 2.0f, 4.5f, 2.5f, 6.0f},        // mud: class 1
        {3, 5.0f, 2.0f, 4.5f, 2.5f, 6.0f},        // muddy soil: class 1 whatever its state
        {1, 1.0f, 4.5f, 6.0f, 6.0f, 14.0f},       // fill with state code 1: class 2
        {1, 1.5f, 10.0f, 22.0f, 35.0f, 100.0f},   // other fill: class 4
        {4, 0.8f, 4.5f, 6.0f, 6.0f, 14.0f},       // soft cohesive soil: class 2
        {4, 0.5f, 6.0f, 10.0f, 14.0f, 35.0f},     // IL 0.5: class 3
        {4, 0.1f, 10.0f, 22.0f, 35.0f, 100.0f},   // IL 0.1: class 4
        {6, 0.95f, 4.5f, 6.0f, 6.0f, 14.0f},      // loose silt: class 2
        {6, 0.8f, 6.0f, 10.0f, 14.0f, 35.0f},     // e 0.8: class 3
        {6, 0.6f, 10.0f, 22.0f, 35.0f, 100.0f},   // dense silt: class 4
        {71, 15.0f, 4.5f, 6.0f, 6.0f, 14.0f},     // silty sand N 15: class 2
        {72, 18.0f, 6.0f, 10.0f, 14.0f, 35.0f},   // fine sand N 18: class 3
        {74, 25.0f, 10.0f, 22.0f, 35.0f, 100.0f}, // coarse sand N 25: class 4
        {77, 30.0f, 22.0f, 22.0f, 100.0f, 300.0f},// rounded gravel N 30: class 5
        {77, 12.0f, 20.0f, 20.0f, 20.0f, 20.0f},  // the same gravel with N 12: the other value
        {5, 40.0f, 20.0f, 20.0f, 20.0f, 20.0f},   // red clay
        {83, 30.0f, 20.0f, 20.0f, 20.0f, 20.0f},  // rock
    };
    for (const MCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " state " << c.state);
        set_layers({c.code}, {c.state});
        float lo = 0, hi = 0;
        COECM(1, kPrecastPile, lo, hi);
        EXPECT_EQ(lo, c.precast_lo);
        EXPECT_EQ(hi, c.precast_hi);
        COECM(1, 0, lo, hi);
        EXPECT_EQ(lo, c.cast_lo);
        EXPECT_EQ(hi, c.cast_hi);
        EXPECT_EQ(mean_m(1, 0), (c.cast_lo + c.cast_hi) / 2);
        EXPECT_GE(mean_m(1, kPrecastPile), 2.0f);
    }
}

// Ground at 0.0, layer bottoms at -2, -5 and -12 m: fill of state 0.5 (cast-
// in-place m 6 to 14, mean 10), cohesive soil of IL 0.5 (14 to 35, mean
// 24.5), medium sand of N 25 (35 to 100, mean 67.5).
class Site : public ::testing::Test {
protected:
    void SetUp() override
    {
        set_layers({1, 4, 73}, {0.5f, 0.5f, 25.0f});
        std::memset(&CKFDAT.LAYLEV, 0, sizeof CKFDAT.LAYLEV);
        const float levels[] = {0.0f, -2.0f, -5.0f, -12.0f};
        for (int i = 0; i < 4; ++i) CKFDAT.LAYLEV.set(i + 1, levels[i]);
        const float avg3[] = {10, 20, 30}, avg1[] = {3000, 5000, 8000};
        for (int l = 0; l < 3; ++l) CDZDATA.AVG[l][2] = avg3[l], CDZDATA.AVG[l][0] = avg1[l];
    }

    struct Layers {
        int32_t top = -1, l1 = -1, l2 = -1, bottom = -1;
        float z1 = -99;
    };
    static Layers layers(float ztop, float zbot, float d)
    {
        Layers r;
        JLAY_H(ztop, zbot, 0, d, r.top, r.l1, r.z1, r.l2, r.bottom);
        return r;
    }
};

TEST_F(Site, InfluenceDepthFromTheGround)
{
    // d = 1.0: hm = 4.0; the top at the ground lies in layer 1; layer 2's
    // bottom is the first more than 4 m down, so L2 = 2.
    const Layers r = layers(0.0f, -10.0f, 1.0f);
    EXPECT_EQ(r.top, 1);
    EXPECT_EQ(r.l1, 1);
    EXPECT_EQ(r.z1, 0.0f);
    EXPECT_EQ(r.l2, 2);
    EXPECT_EQ(r.bottom, 3);
    // m = [(0 + 2) 10 x 2 + (2 x 2 + 2) 24.5 x 2] / 4^2 = (40 + 294) / 16.
    float m = 0;
    JCM(0, 1.0f, r.l1, r.z1, r.l2, m);
    EXPECT_FLOAT_EQ(m, 334.0f / 16.0f);
}

TEST_F(Site, PileTopAboveTheGroundStartsAtTheGround)
{
    const Layers r = layers(1.0f, -3.0f, 1.0f);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.l1, 1);
    EXPECT_EQ(r.z1, 0.0f);
    // The tip in layer 2 ends the influence depth there.
    EXPECT_EQ(r.bottom, 2);
    EXPECT_EQ(r.l2, 2);
}

TEST_F(Site, PileTopInsideALayer)
{
    // Top at -3 m in layer 2, d = 0.5: hm = 3.0; layer 3 reaches 9 m below.
    // m = [(0 + 2) 24.5 x 2 + (2 x 2 + 1) 67.5 x 1] / 3^2 = (98 + 337.5) / 9.
    const Layers r = layers(-3.0f, -10.0f, 0.5f);
    EXPECT_EQ(r.top, 2);
    EXPECT_EQ(r.l1, 2);
    EXPECT_EQ(r.z1, -3.0f);
    EXPECT_EQ(r.l2, 3);
    EXPECT_EQ(r.bottom, 3);
    float m = 0;
    JCM(0, 0.5f, r.l1, r.z1, r.l2, m);
    EXPECT_FLOAT_EQ(m, 435.5f / 9.0f);
}

TEST_F(Site, OneLayerThickerThanTheInfluenceDepthGivesItsMean)
{
    // Top at -5.5 m in layer 3, d = 0.4: hm = 2.8 lies inside layer 3.
    const Layers r = layers(-5.5f, -11.0f, 0.4f);
    EXPECT_EQ(r.l1, 3);
    EXPECT_EQ(r.l2, 3);
    float m = 0;
    JCM(0, 0.4f, r.l1, r.z1, r.l2, m);
    EXPECT_FLOAT_EQ(m, 67.5f);
}

TEST_F(Site, TipBelowTheLastLayerUsesTheLastLayer)
{
    // The tip at -20 m lies below the site's last bottom (-12 m).
    const Layers r = layers(0.0f, -20.0f, 1.0f);
    EXPECT_EQ(r.bottom, 3);
    EXPECT_EQ(mean_m(r.bottom, 0), 67.5f);
    // A top below every layer, with a thin pile: the influence depth reaches
    // past the site, and the last layer alone counts.
    const Layers deep = layers(-14.0f, -20.0f, 0.2f);
    EXPECT_EQ(deep.top, 3);
    EXPECT_EQ(deep.l1, 3);
    EXPECT_EQ(deep.l2, 3);
    float m = 0;
    JCM(0, 0.2f, deep.l1, deep.z1, deep.l2, m);
    EXPECT_FLOAT_EQ(m, 67.5f);
}

TEST_F(Site, AveragesOverThePileLength)
{
    // 0 to -8 m: 2 m of layer 1, 3 m of layer 2, 3 m of layer 3.
    float avg3 = 0, avg1 = 0;
    JFAI(0.0f, -8.0f, avg3, avg1);
    EXPECT_FLOAT_EQ(avg3, (2 * 10 + 3 * 20 + 3 * 30) / 8.0f);
    EXPECT_FLOAT_EQ(avg1, (2 * 3000 + 3 * 5000 + 3 * 8000) / 8.0f);
    // A pile inside layer 2 takes layer 2's values.
    JFAI(-2.5f, -4.5f, avg3, avg1);
    EXPECT_FLOAT_EQ(avg3, 20.0f);
    EXPECT_FLOAT_EQ(avg1, 5000.0f);
}

TEST_F(Site, AveragesOfNothingTakeTheDefaults)
{
    // A zero length leaves what the caller passed, then the defaults apply.
    float avg3 = 7.0f, avg1 = 0.0f;
    JFAI(-1.0f, -1.0f, avg3, avg1);
    EXPECT_EQ(avg3, 7.0f);
    EXPECT_EQ(avg1, 2000.0f);
    for (int l = 0; l < 3; ++l) CDZDATA.AVG[l][2] = 0.0f;
    JFAI(0.0f, -8.0f, avg3, avg1);
    EXPECT_EQ(avg3, 20.0f);
}

} // namespace
