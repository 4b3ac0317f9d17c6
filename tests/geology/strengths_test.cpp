// SRG, SRG_N, SRG1, SRG1_N: every grade point of both editions, values between
// the points, the edition chosen by the pile-cap method, and grades outside
// the tables refused with a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geology/pile/strengths.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/cjsmethod.h"
#include "support/recording_host.h"

namespace {

// Checks the concrete and steel lookups against tables written out here by hand, one for each
// edition. The tests set CJSMETHOD.PCMETHOD, which picks the edition for SRG and SRG1, then
// compare the values handed back through the reference arguments. SRG_N and SRG1_N are held to the
// newer tables whatever the method. Refusals are seen in three ways: a false return, outputs left
// as they were, and a message caught by the recording host.
struct Concrete {
    float grade, fc, fcm, ft, Ec;
};

// The design values of each edition's table, grade by grade.
const std::vector<Concrete> kOlder = {
    {7.5f, 3.7f, 4.1f, 0.55f, 14500}, {10, 5.0f, 5.5f, 0.65f, 17500},   {15, 7.5f, 8.5f, 0.9f, 22000},
    {20, 10.0f, 11.0f, 1.1f, 25500},  {25, 12.5f, 13.5f, 1.3f, 28000},  {30, 15.0f, 16.5f, 1.5f, 30000},
    {35, 17.5f, 19.0f, 1.65f, 31500}, {40, 19.5f, 21.5f, 1.8f, 32500},  {45, 21.5f, 23.5f, 1.9f, 33500},
    {50, 23.5f, 26.0f, 2.0f, 34500},  {55, 25.0f, 27.5f, 2.1f, 35500},  {60, 26.5f, 29.0f, 2.2f, 36000},
};
// fcm above C60 rises on by 1.5 every five grades.
const std::vector<Concrete> kNewer = {
    {15, 7.2f, 8.5f, 0.91f, 22000},   {20, 9.6f, 11.0f, 1.10f, 25500},  {25, 11.9f, 13.5f, 1.27f, 28000},
    {30, 14.3f, 16.5f, 1.43f, 30000}, {35, 16.7f, 19.0f, 1.57f, 31500}, {40, 19.1f, 21.5f, 1.71f, 32500},
    {45, 21.1f, 23.5f, 1.80f, 33500}, {50, 23.1f, 26.0f, 1.89f, 34500}, {55, 25.3f, 27.5f, 1.96f, 35500},
    {60, 27.5f, 29.0f, 2.04f, 36000}, {65, 29.7f, 30.5f, 2.09f, 36500}, {70, 31.8f, 32.0f, 2.14f, 37000},
    {75, 33.8f, 33.5f, 2.18f, 37500}, {80, 35.9f, 35.0f, 2.22f, 38000},
};

class Strengths : public ::testing::Test {
protected:
    // The method is a global that the lookups read, so it is cleared before and after each test;
    // otherwise one test's edition would carry over into the next.
    void SetUp() override { CJSMETHOD = {}; }
    void TearDown() override { CJSMETHOD = {}; }

    std::vector<std::string> prompts() const
    {
        std::vector<std::string> out;
        for (const LoggedCall& c : host.of("PROMPT")) out.push_back(c.text(0));
        return out;
    }

    // The order of these members matters: host takes the address of plot and installed that of
    // host, and destruction runs in reverse, so the installed host goes first.
    PlotHost plot;
    RecordingHost host{&plot};
    ScopedHost installed{&host};
};

// The tolerances follow the size of the values: ft is near 1 and gets the tightest, Ec is in the
// tens of thousands and gets 0.01.
void expect_concrete(const Concrete& want, float fc, float fcm, float ft, float Ec)
{
    SCOPED_TRACE("grade " + std::to_string(want.grade));
    EXPECT_NEAR(fc, want.fc, 1e-5f);
    EXPECT_NEAR(fcm, want.fcm, 1e-5f);
    EXPECT_NEAR(ft, want.ft, 1e-6f);
    EXPECT_NEAR(Ec, want.Ec, 0.01f);
}

TEST_F(Strengths, EveryGradeOfTheOlderEdition)
{
    // Methods 0 to 2 select the older edition and 3 upwards the newer, so the two loops over
    // methods meet at the switch between 2 and 3.
    for (const int method : {0, 1, 2}) {
        CJSMETHOD.PCMETHOD = method;
        for (const Concrete& c : kOlder) {
            float fc = 0, fcm = 0, ft = 0, Ec = 0;
            ASSERT_TRUE(SRG(c.grade, fc, fcm, ft, Ec));
            expect_concrete(c, fc, fcm, ft, Ec);
        }
    }
    EXPECT_TRUE(prompts().empty());
}

TEST_F(Strengths, EveryGradeOfTheNewerEditionBySrgAndSrgN)
{
    for (const int method : {3, 4, 5, 6}) {
        CJSMETHOD.PCMETHOD = method;
        for (const Concrete& c : kNewer) {
            float fc = 0, fcm = 0, ft = 0, Ec = 0;
            ASSERT_TRUE(SRG(c.grade, fc, fcm, ft, Ec));
            expect_concrete(c, fc, fcm, ft, Ec);
        }
    }
    CJSMETHOD.PCMETHOD = 1;  // SRG_N does not look at the method
    for (const Concrete& c : kNewer) {
        float fc = 0, ft = 0, Ec = 0;
        ASSERT_TRUE(SRG_N(c.grade, fc, ft, Ec));
        // SRG_N hands back no fcm, so the wanted value is passed as its own result and that
        // comparison holds trivially.
        expect_concrete(c, fc, c.fcm, ft, Ec);
    }
}

TEST_F(Strengths, GradesBetweenThePointsAreInterpolated)
{
    // Half-way between C20 and C25 of the newer edition: fc (9.6 + 11.9) / 2,
    // ft (1.10 + 1.27) / 2, Ec (25500 + 28000) / 2.
    CJSMETHOD.PCMETHOD = 4;
    float fc = 0, fcm = 0, ft = 0, Ec = 0;
    ASSERT_TRUE(SRG(22.5f, fc, fcm, ft, Ec));
    EXPECT_NEAR(fc, 10.75f, 1e-5f);
    EXPECT_NEAR(fcm, 12.25f, 1e-5f);
    EXPECT_NEAR(ft, 1.185f, 1e-6f);
    EXPECT_NEAR(Ec, 26750.0f, 0.01f);
    float fc_n = 0, ft_n = 0, Ec_n = 0;
    ASSERT_TRUE(SRG_N(22.5f, fc_n, ft_n, Ec_n));
    // Exact equality, not a tolerance: both routines must reach the same float for the same grade.
    EXPECT_EQ(fc_n, fc);
    EXPECT_EQ(ft_n, ft);
    // A quarter of the way from C7.5 to C10 of the older edition: fc 3.7 +
    // 0.25 x 1.3.
    CJSMETHOD.PCMETHOD = 1;
    ASSERT_TRUE(SRG(8.125f, fc, fcm, ft, Ec));
    EXPECT_NEAR(fc, 4.025f, 1e-5f);
    // 14500 + 0.25 x 3000, from the C7.5 and C10 rows.
    EXPECT_NEAR(Ec, 15250.0f, 0.01f);
}

TEST_F(Strengths, ConcreteOutsideTheTableIsRefusedAndNothingWritten)
{
    struct Case {
        int method;
        float grade;
    };
    // 60.5 and 7.4 lie just past the ends of the older table, 80.5 just past the top of the newer.
    // 12 is within the older table but below C15, where the newer one starts.
    for (const Case c : {Case{1, 60.5f}, Case{1, 7.4f}, Case{4, 12.0f}, Case{4, 80.5f}, Case{0, -20.0f}}) {
        SCOPED_TRACE(c.grade);
        CJSMETHOD.PCMETHOD = c.method;
        host.clear();
        // Four different marks that no grade yields, so a write to an output, even of zero, would
        // show.
        float fc = -1, fcm = -2, ft = -3, Ec = -4;
        EXPECT_FALSE(SRG(c.grade, fc, fcm, ft, Ec));
        EXPECT_EQ(fc, -1.0f);
        EXPECT_EQ(fcm, -2.0f);
        EXPECT_EQ(ft, -3.0f);
        EXPECT_EQ(Ec, -4.0f);
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_NE(prompts()[0].find(utf8(u8"超出强度表范围")), std::string::npos);
        EXPECT_EQ(host.of("WAITKEY").size(), 1u);
    }
    host.clear();
    float fc = -1, ft = -3, Ec = -4;
    // C10 is a grade of the older edition only, and the method left by the last case above is 0,
    // so the refusal also shows that SRG_N keeps to the newer table.
    EXPECT_FALSE(SRG_N(10.0f, fc, ft, Ec));
    EXPECT_EQ(fc, -1.0f);
    EXPECT_EQ(prompts(), std::vector<std::string>{utf8(u8"混凝土强度等级 C10 超出强度表范围 \\")});
}

struct Steel {
    float grade, fy, fyc, Es;
};

TEST_F(Strengths, SteelOfBothEditions)
{
    const std::vector<Steel> older = {{1, 210, 210, 210000}, {2, 310, 310, 200000}, {3, 340, 340, 200000},
                                      {4, 500, 400, 200000}};
    // The first four rows are grade numbers, the last three name grades 1 to 3 by strength and
    // repeat their values: 335 gives the same 300 as grade 2.
    const std::vector<Steel> newer = {{1, 210, 210, 210000}, {2, 300, 300, 200000}, {3, 360, 360, 200000},
                                      {4, 500, 400, 200000}, {235, 210, 210, 210000}, {335, 300, 300, 200000},
                                      {400, 360, 360, 200000}};
    const auto check = [](auto lookup, const Steel& s) {
        SCOPED_TRACE(s.grade);
        float fy = 0, fyc = 0, Es = 0;
        // A failed assertion here leaves only the lambda, so the remaining grades are still
        // checked.
        ASSERT_TRUE(lookup(s.grade, fy, fyc, Es));
        EXPECT_EQ(fy, s.fy);
        EXPECT_EQ(fyc, s.fyc);
        EXPECT_EQ(Es, s.Es);
    };
    CJSMETHOD.PCMETHOD = 2;
    for (const Steel& s : older) check(SRG1, s);
    for (const Steel& s : newer) check(SRG1_N, s);
    CJSMETHOD.PCMETHOD = 3;
    // Only the four numbered grades, since SRG1 refuses the strengths even in the newer edition.
    for (std::size_t k = 0; k < 4; ++k) check(SRG1, newer[k]);
    EXPECT_TRUE(prompts().empty());
}

TEST_F(Strengths, SteelOutsideTheTableIsRefusedAndNothingWritten)
{
    // The strengths 235, 335 and 400 name grades for SRG1_N only.
    for (const int method : {1, 4}) {
        CJSMETHOD.PCMETHOD = method;
        // 0 and 5 are the neighbours of the range 1 to 4. 2.5 shows that steel, unlike concrete,
        // is not interpolated between grades.
        for (const float grade : {335.0f, 0.0f, 5.0f, 2.5f}) {
            host.clear();
            float fy = -1, fyc = -2, Es = -3;
            EXPECT_FALSE(SRG1(grade, fy, fyc, Es)) << grade;
            EXPECT_EQ(fy, -1.0f);
            EXPECT_EQ(fyc, -2.0f);
            EXPECT_EQ(Es, -3.0f);
            EXPECT_EQ(prompts().size(), 1u);
        }
    }
    host.clear();
    float fy = -1, fyc = -2, Es = -3;
    // 300 lies between the accepted strengths 235 and 335 and is also the fy of grade 2, yet it
    // names no grade.
    EXPECT_FALSE(SRG1_N(300.0f, fy, fyc, Es));
    EXPECT_EQ(fy, -1.0f);
    EXPECT_EQ(prompts(), std::vector<std::string>{utf8(u8"钢筋级别 300 不在强度表内 \\")});
}

} // namespace
