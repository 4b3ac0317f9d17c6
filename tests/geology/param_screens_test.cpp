// JSXX: which screens show for each kind, program kind and geology, the
// lines and values they show, and what is stored when the answers are
// accepted and when the screen is cancelled.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "geology/screens/jsxx.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "plothost/script.h"
#include "rt/text_field.h"
#include "shared/cdzdata.h"
#include "shared/cjsmethod.h"
#include "shared/model_cjspara.h"
#include "support/recording_host.h"

namespace {

// One screen as the host was given it.
struct Shown {
    // The position is the fourth argument of PARAMSCREEN, and the width is the number of GBK bytes
    // of a label that belong to its text; the rest is the type code.
    int lines = 0, position = 0, width = 0;
    std::vector<std::string> labels;  // GBK, 80 characters each as given
    std::vector<float> values;
};

// The stand-in host, noting every screen before it answers from the script.
class ScreenHost : public PlotHost {
public:
    std::vector<Shown> screens;
    int inits = 0;

    // Initialisation has to come before the first screen of a run, so a test that runs JSXX twice
    // must empty the list of screens in between.
    void SCREENSINIT(const int32_t& a, const int32_t& b) override
    {
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 0);
        EXPECT_TRUE(screens.empty());
        ++inits;
    }

    void PARAMSCREEN(const int32_t& mode, const int32_t& nlines, const int32_t& a3, const int32_t& a4,
                     const int32_t& a5, const int32_t& nshow, const int32_t& width, const char* labels, int label_len,
                     float* values, int32_t& key) override
    {
        EXPECT_EQ(mode, 1);
        EXPECT_EQ(a3, 10);
        EXPECT_EQ(a5, 1);
        EXPECT_EQ(nshow, nlines);
        EXPECT_EQ(label_len, 80);
        Shown s{nlines, a4, width, {}, {}};
        // Labels lie end to end, 80 bytes each with no terminator. Both labels and values are
        // copied before the base class answers, because an accepted answer overwrites the values
        // in place.
        for (int k = 0; k < nlines; ++k) {
            s.labels.emplace_back(labels + 80 * k, 80);
            s.values.push_back(values[k]);
        }
        screens.push_back(s);
        PlotHost::PARAMSCREEN(mode, nlines, a3, a4, a5, nshow, width, labels, label_len, values, key);
    }
};

class Screens : public ::testing::Test {
protected:
    // JSXX reads and writes shared globals, so each test starts from zeroed parameters and no
    // geology loaded. Tests set just the fields they depend on.
    void SetUp() override
    {
        CJSMETHOD = {};
        std::memset(&CJSPARA, 0, sizeof CJSPARA);
        CDZFILE.LOADED = 0;
    }
    void TearDown() override
    {
        CJSMETHOD = {};
        std::memset(&CJSPARA, 0, sizeof CJSPARA);
    }

    // Each answer serves one screen, in order, and a "values" answer gives one number per line,
    // headings included. Exactly one initialisation is expected even if no screen shows, so a
    // second run in the same test must first reset the counter.
    void run(int kind, std::initializer_list<const char*> answers)
    {
        for (const char* a : answers) host.script().push(a);
        JSXX(kind, 0);
        EXPECT_EQ(host.inits, 1);
    }

    // The label of line N (from 1) of screen S: its text and its type code,
    // read at the text width.
    std::string text(std::size_t s, int n) const
    {
        return std::string(rt::trim_trailing(label_part(s, n, true)));
    }
    std::string type(std::size_t s, int n) const { return std::string(rt::trim_trailing(label_part(s, n, false))); }

    // The host is declared before the object that installs it, so it is built first and outlives
    // the installation.
    ScreenHost host;
    ScopedHost installed{&host};

private:
    // The GBK label split at the screen's text width.
    std::string label_part(std::size_t s, int n, bool first) const
    {
        // The split is made on the GBK bytes, before conversion, because the width counts bytes
        // and a Chinese character takes two in GBK but usually three in UTF-8.
        const std::string& gbk = host.screens.at(s).labels.at(static_cast<std::size_t>(n - 1));
        const std::size_t w = static_cast<std::size_t>(host.screens[s].width);
        const std::string part = first ? gbk.substr(0, w) : gbk.substr(w);
        return gbk_to_utf8(part.data(), part.size());
    }
};

TEST_F(Screens, SinglePileAccepted)
{
    // Zero grades are shown as grade 2 steel and C20.
    CJSPARA.SOILM_H = 8.0f;
    run(jsxx_kind::single_pile, {"values 0 3 25 12.5 30"});
    ASSERT_EQ(host.screens.size(), 1u);
    const Shown& s = host.screens[0];
    EXPECT_EQ(s.lines, 5);
    EXPECT_EQ(s.position, 20);
    EXPECT_EQ(s.width, 34);
    // Only the two zero grades are replaced by defaults: the stored 8 shows as it is, and the
    // unset SOILM_V shows as 0.
    EXPECT_EQ(s.values, (std::vector<float>{0, 2, 20, 8, 0}));
    EXPECT_EQ(text(0, 1), utf8(u8"计  算  信  息"));
    EXPECT_EQ(type(0, 1), "T");
    EXPECT_EQ(text(0, 4), utf8(u8"桩周土水平 m(MN/m4)"));
    EXPECT_EQ(type(0, 4), "F");
    EXPECT_EQ(CJSPARA.GRADE_S, 3.0f);
    EXPECT_EQ(CJSPARA.GRADE_C, 25.0f);
    EXPECT_EQ(CJSPARA.SOILM_H, 12.5f);
    EXPECT_EQ(CJSPARA.SOILM_V, 30.0f);
}

TEST_F(Screens, SinglePileCancelledKeepsTheParameters)
{
    // Grades 3 and 30 differ from the defaults 2 and 20, so defaults written back on cancelling
    // would be noticed.
    CJSPARA.GRADE_S = 3.0f;
    CJSPARA.GRADE_C = 30.0f;
    CJSPARA.SOILM_H = 8.0f;
    CJSPARA.SOILM_V = 40.0f;
    run(jsxx_kind::single_pile, {"esc"});
    ASSERT_EQ(host.screens.size(), 1u);
    EXPECT_EQ(CJSPARA.GRADE_S, 3.0f);
    EXPECT_EQ(CJSPARA.GRADE_C, 30.0f);
    EXPECT_EQ(CJSPARA.SOILM_H, 8.0f);
    EXPECT_EQ(CJSPARA.SOILM_V, 40.0f);
}

TEST_F(Screens, SettlementOfPileFoundationsChoosesTheMethod)
{
    CJSMETHOD.JSKIND = 1;
    CJSMETHOD.PCMETHOD = 1;
    CJSMETHOD.SETTLEK = 1.0f;
    // The first method item chosen; the pile-cap screen that follows is
    // cancelled (the script runs out).
    run(jsxx_kind::settlement, {"values 0 6 -1.5 0.9 1 1 1 0 0 0 0 0 0"});
    ASSERT_EQ(host.screens.size(), 2u);
    const Shown& s = host.screens[0];
    EXPECT_EQ(s.lines, 13);
    EXPECT_EQ(s.position, 1);
    EXPECT_EQ(s.width, 40);
    // PCMETHOD 1 shows the sixth item set.
    EXPECT_EQ(s.values, (std::vector<float>{0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(text(0, 6), utf8(u8"桩承台计算方法"));
    EXPECT_EQ(type(0, 6), "G");
    EXPECT_EQ(text(0, 7), utf8(u8" 1、新桩基规范(JGJ94-2008)-Mindlin 法"));
    EXPECT_EQ(type(0, 12), "R");
    EXPECT_EQ(type(0, 13), "E");
    EXPECT_EQ(type(0, 5), "T");  // no raft to offer
    EXPECT_EQ(text(0, 5), "");
    EXPECT_EQ(CJSMETHOD.PCMETHOD, 6);
    EXPECT_EQ(CJSMETHOD.DISTINF, 6.0f);
    EXPECT_EQ(CJSMETHOD.BACKFILL, -1.5f);
    EXPECT_EQ(CJSMETHOD.SETTLEK, 0.9f);
    EXPECT_EQ(CJSPARA.RAFTSET, 1);
    EXPECT_EQ(host.screens[1].width, 43);
}

TEST_F(Screens, SettlementOfFootingsShowsOnlyItsScreen)
{
    CJSMETHOD.JSKIND = 2;
    CJSMETHOD.DJMETHOD = 0;
    CJSPARA.RAFTCNT = 2;
    run(jsxx_kind::settlement, {"values 0 1 2 3 2.7 4 0 1 0"});
    ASSERT_EQ(host.screens.size(), 1u);
    EXPECT_EQ(host.screens[0].lines, 9);
    EXPECT_EQ(host.screens[0].values[6], 1.0f);  // GB50007 set for DJMETHOD 0
    EXPECT_EQ(text(0, 5), utf8(u8"沉降计算是否考虑筏板影响"));
    EXPECT_EQ(type(0, 5), "C");
    EXPECT_EQ(text(0, 8), utf8(u8" 2、上海规范DBJ08-11-1999"));
    EXPECT_EQ(CJSMETHOD.DJMETHOD, 4);
    EXPECT_EQ(CJSPARA.RAFTSET, 2);  // the integer part of 2.7
    // The pile-cap screens do not show for footings alone.
    host.screens.clear();
    // SetUp does not run again here, so the counter is cleared by hand along with the screens;
    // otherwise the second initialisation would fail the checks.
    host.inits = 0;
    run(2, {});
    EXPECT_TRUE(host.screens.empty());
}

TEST_F(Screens, SettlementOfBothKeepsTheMethodWhenNoItemIsSet)
{
    CJSMETHOD.JSKIND = 3;
    CJSMETHOD.PCMETHOD = 4;
    CJSMETHOD.DJMETHOD = 4;
    run(jsxx_kind::settlement, {"values 0 1 2 3 0 0 0 1 0 0 0 0 0 0 0 0 0"});
    // Screens may follow the accepted one, so the count is only a lower bound.
    ASSERT_GE(host.screens.size(), 1u);
    EXPECT_EQ(host.screens[0].lines, 17);
    EXPECT_EQ(host.screens[0].values[8 - 1], 1.0f);   // DJMETHOD 4: the second footing item
    EXPECT_EQ(host.screens[0].values[17 - 4 - 1], 1.0f);  // line 17 - PCMETHOD
    EXPECT_EQ(type(0, 10), "G");
    EXPECT_EQ(CJSMETHOD.PCMETHOD, 4);
    EXPECT_EQ(CJSMETHOD.DJMETHOD, 4);
}

TEST_F(Screens, PileCapWithoutGeologyIsHingedAndFollowedByCapAndSoil)
{
    CJSMETHOD.JSKIND = 1;
    CJSPARA.PCLINK = 1;
    CJSPARA.TIPCOND = 5.0f;  // outside 1 to 3: shown as 1
    CJSPARA.CAPMU = 0.3f;
    run(2, {"values 0 2 3 25 30 50 0.15 200 2.7 0 0", "values 0 100 -1 30 5 6 7 8 0.25 3 0 0 1 0"});
    ASSERT_EQ(host.screens.size(), 2u);
    EXPECT_EQ(host.screens[0].lines, 11);
    EXPECT_EQ(text(0, 11), utf8(u8"桩与承台连接为铰接"));
    EXPECT_EQ(type(0, 11), "T");
    EXPECT_EQ(CJSPARA.GRADE_S, 2.0f);
    EXPECT_EQ(CJSPARA.CGRADE_S, 3.0f);
    EXPECT_EQ(CJSPARA.GRADE_C, 25.0f);
    EXPECT_EQ(CJSPARA.CGRADE_C, 30.0f);
    EXPECT_EQ(CJSPARA.CAPCOVER, 50.0f);
    EXPECT_EQ(CJSPARA.CAPRHOMIN, 0.15f);
    EXPECT_EQ(CJSPARA.CAPQU, 200.0f);
    EXPECT_EQ(CJSPARA.JOINTADJ, 2);
    // Without geology the connection is a fixed text, so accepting the screen turns the stored 1
    // into 0.
    EXPECT_EQ(CJSPARA.PCLINK, 0);
    const Shown& soil = host.screens[1];
    EXPECT_EQ(soil.lines, 14);
    EXPECT_EQ(soil.width, 34);
    EXPECT_EQ(soil.values[10], 1.0f);  // tip condition 1 set
    EXPECT_EQ(soil.values[8], 0.3f);
    EXPECT_EQ(text(1, 2), utf8(u8"承台及土自重 (kN):"));
    EXPECT_EQ(text(1, 9), utf8(u8"承台底与土的摩擦系数:"));
    EXPECT_EQ(CJSPARA.TIPCOND, 3.0f);
    EXPECT_EQ(CJSPARA.CAPWT, 100.0f);
    EXPECT_EQ(CJSPARA.GROUNDLV, -1.0f);
    EXPECT_EQ(CJSPARA.SOILM_H, 7.0f);
    EXPECT_EQ(CJSPARA.SOILM_V, 8.0f);
    EXPECT_EQ(CJSPARA.CAPMU, 0.25f);
}

TEST_F(Screens, PileCapWithGeologyOffersTheConnection)
{
    CDZFILE.LOADED = 1;
    CJSMETHOD.JSKIND = 1;
    run(2, {"values 0 2 2 20 20 40 0 0 0 1 0 0 1 0 2.7 0.35"});
    ASSERT_EQ(host.screens.size(), 1u);  // no cap-and-soil screen with geology
    EXPECT_EQ(host.screens[0].lines, 16);
    EXPECT_EQ(type(0, 11), "G");
    EXPECT_EQ(text(0, 12), utf8(u8"铰接"));
    EXPECT_EQ(host.screens[0].values[11], 1.0f);  // hinged set
    // A type code can carry a number format, here seven characters wide with four decimals.
    EXPECT_EQ(type(0, 16), "08(F7.4)");
    EXPECT_EQ(CJSPARA.PCLINK, 1);
    EXPECT_EQ(CJSPARA.MERGESEP, 1);
    EXPECT_EQ(CJSPARA.AUTOENDR, 2);
    EXPECT_EQ(CJSPARA.ENDRATIO, 0.35f);
    // TearDown leaves this flag alone, so the test clears it itself.
    CDZFILE.LOADED = 0;
}

TEST_F(Screens, CancelledPileCapScreenKeepsEverythingAndEndsTheSeries)
{
    CJSMETHOD.JSKIND = 1;
    // Accepting this screen without geology would set PCLINK to 0, so a 1 that survives shows that
    // cancelling skips that step too.
    CJSPARA.PCLINK = 1;
    CJSPARA.GRADE_S = 3.0f;
    CJSPARA.CAPQU = 150.0f;
    CJSPARA.TIPCOND = 2.0f;
    run(2, {"cancel"});
    // The cap-and-soil screen, which follows an accepted cap screen when no geology is loaded,
    // must not appear after a cancel.
    EXPECT_EQ(host.screens.size(), 1u);
    EXPECT_EQ(CJSPARA.PCLINK, 1);
    EXPECT_EQ(CJSPARA.GRADE_S, 3.0f);
    EXPECT_EQ(CJSPARA.CAPQU, 150.0f);
    EXPECT_EQ(CJSPARA.TIPCOND, 2.0f);
}

TEST_F(Screens, CancelledSettlementScreenKeepsTheMethods)
{
    CJSMETHOD.JSKIND = 3;
    CJSMETHOD.PCMETHOD = 0;  // never chosen: no item set
    CJSMETHOD.DJMETHOD = 4;
    CJSMETHOD.DISTINF = 12.0f;
    CJSPARA.RAFTSET = 1;
    // With no answers in the script the first screen is cancelled, and the pile-cap screen that an
    // accepted one leads to does not follow.
    run(jsxx_kind::settlement, {});
    EXPECT_EQ(host.screens.size(), 1u);
    EXPECT_EQ(CJSMETHOD.PCMETHOD, 0);
    EXPECT_EQ(CJSMETHOD.DJMETHOD, 4);
    EXPECT_EQ(CJSMETHOD.DISTINF, 12.0f);
    EXPECT_EQ(CJSPARA.RAFTSET, 1);
}

} // namespace
