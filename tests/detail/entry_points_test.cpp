// DRWSR and the entry points that reach it, seen through the host calls they
// make and the working values they leave.
#include <algorithm>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "detail/drawing_file_name.h"
#include "detail/entry_points.h"
#include "detail/setup/setup_fixture.h"
#include "host/kf_records.h"
#include "plothost/host_cell.h"
#include "rt/truth.h"
#include "shared/cdetailpara.h"
#include "shared/ckfdat.h"
#include "shared/cproject.h"
#include "support/recording_host.h"

namespace {

using Names = std::vector<std::string>;

// The order counts as well as the names: both dash patterns are defined before the colour is set.
const Names kCapCalls{"DEFLTYPE", "DEFLTYPE", "SETCOLOR"};
const Names kPileCalls{"SETCOLOR", "CLOSEFILE"};

// The dispatcher's own calls come before whatever the drawer then draws.
Names dispatcher_calls(const Names& all, const Names& own)
{
    // The smaller of the two sizes keeps the end iterator inside the log. If only two calls were
    // made where three are expected, the two come back and the comparison fails instead of reading
    // past the end.
    return Names(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), own.size())));
}

class Dispatch : public ::testing::Test {
protected:
    // The records are globals shared by the tests, so each test starts from zeroed ones. The
    // scales are set to 50 to differ from the fallback of 30, which lets a test tell which of the
    // two was used.
    void SetUp() override
    {
        std::memset(&CKFDAT, 0, sizeof CKFDAT);
        std::memset(&CPROJECT, 0, sizeof CPROJECT);
        std::memset(&CDETAILPARA, 0, sizeof CDETAILPARA);
        CDETAILPARA.DTCOLOR = 115;
        CDETAILPARA.SCALEPT = CDETAILPARA.SCALECT = 50.0f;
    }

    // A rectangular cap row of NS steps (shape 2, step field +NS) whose pile
    // count is NP, left as the cap preparation leaves it.
    static void cap_row(int row, int ns, float np)
    {
        CKFDAT.CTP.set(row, 1, 2.0f);
        CKFDAT.CTP.set(row, 2, static_cast<float>(ns));
        // The column moves on by three for each step, so a row of three steps would keep its pile
        // count in column 23.
        CKFDAT.CTP.set(row, 14 + 3 * ns, np);
        // CTKIND and NSTEP are single values, not one per row: after several calls they describe
        // the row set last, which has to be the one drawn.
        CPROJECT.CTKIND = 2;
        CPROJECT.NSTEP = ns;
    }

    void drwsr(int32_t nocheck, int32_t kind, int32_t idx, int32_t usescale)
    {
        DrawingFileName name = drawing_file_name("GRID");
        DRWSR(8, name.data(), static_cast<int>(name.size()), nocheck, kind, idx, usescale);
    }

    RecordingHost host;
    // Declared after host so that it is destroyed first, while the host it points to still exists.
    ScopedHost installed{&host};
};

TEST_F(Dispatch, CapDetailDefinesDashesSetsColourScaleAndPileCount)
{
    CKFDAT.NCT = 3;
    cap_row(2, 2, 4.0f);
    CDETAILPARA.DTCOLOR = 42;
    // Nonzero leftovers, so that the zeros checked at the end prove that the three values were
    // written anew.
    CPROJECT.COLOX = 7.0f;
    CPROJECT.COLOY = -7.0f;
    CPROJECT.COLANG = 30.0f;

    drwsr(0, 6, 2, 1);

    // Stops the test on a mismatch, because the lines below index into the recorded calls.
    ASSERT_EQ(dispatcher_calls(host.names(), kCapCalls), kCapCalls);
    // The lengths are 30, -3, 2 and -3 times the scale, here 50.
    EXPECT_EQ(host.of("DEFLTYPE")[0].array(2), (std::vector<double>{1500, -150, 100, -150}));
    EXPECT_EQ(host.of("SETCOLOR")[0].i(0), 42);
    EXPECT_EQ(CPROJECT.CTSCALE, 50.0f);
    EXPECT_EQ(CKFDAT.NPILE, 4);
    // The column values start from the table, which holds none for this row.
    EXPECT_EQ(CPROJECT.COLOX, 0.0f);
    EXPECT_EQ(CPROJECT.COLOY, 0.0f);
    EXPECT_EQ(CPROJECT.COLANG, 0.0f);
}

TEST_F(Dispatch, CapScaleBelowOneHundredthIsThirty)
{
    struct Case {
        int32_t usescale;
        float configured, used;
    };
    // The limit itself is kept and anything lower is replaced; the third case has a usable scale
    // that is switched off by usescale.
    for (const Case c : {Case{1, 0.005f, 30.0f}, Case{1, 0.01f, 0.01f}, Case{0, 50.0f, 30.0f}}) {
        // Without this, index 1 below would still find the DEFLTYPE call of the first round.
        host.clear();
        CKFDAT.NCT = 1;
        cap_row(1, 1, 2.0f);
        CDETAILPARA.SCALECT = c.configured;
        drwsr(0, 6, 1, c.usescale);
        ASSERT_EQ(dispatcher_calls(host.names(), kCapCalls), kCapCalls);
        EXPECT_EQ(CPROJECT.CTSCALE, c.used) << c.configured;
        // The second pattern starts with three times the scale: 90 for a scale of 30, and 0.03 for
        // 0.01.
        EXPECT_FLOAT_EQ(static_cast<float>(host.of("DEFLTYPE")[1].array(2)[0]), 3.0f * c.used);
    }
}

TEST_F(Dispatch, CapPileCountColumnFollowsTheStepCount)
{
    // NS = 2 puts the pile count in column 20, NS = 1 in column 17.
    CKFDAT.NCT = 2;
    cap_row(1, 2, 9.0f);
    // A decoy in the column that a one-step row would use: reading it would give 5 instead of 9.
    CKFDAT.CTP.set(1, 17, 5.0f);
    drwsr(0, 6, 1, 1);
    EXPECT_EQ(CKFDAT.NPILE, 9);
}

TEST_F(Dispatch, CapStepCountBeyondTheWorkingAreaDrawsNothing)
{
    // A step field beyond what the extent lists hold (or past the integer
    // range) is refused before anything of the row is laid out or drawn.
    CKFDAT.NCT = 1;
    // The first value is the smallest refused here; the last exceeds 2147483647 and has no int32_t
    // equivalent, so the range has to be checked before any plain conversion.
    for (float steps : {6.0f, 60.0f, 1.0e9f, 3.0e9f}) {
        host.clear();
        // Lays out a valid one-step row with 3 piles in column 17; only its step field is then
        // overwritten.
        cap_row(1, 1, 3.0f);
        CKFDAT.CTP.set(1, 2, steps);
        CPROJECT.NSTEP = rt::NINT(steps);
        // A marker value: it changes if the pile count is taken from the row before the step count
        // is refused.
        CKFDAT.NPILE = 8;
        drwsr(0, 6, 1, 1);
        EXPECT_EQ(CKFDAT.NPILE, 8) << steps;
        EXPECT_TRUE(host.calls.empty()) << steps;
    }
}

TEST_F(Dispatch, NothingIsDrawnOutsideTheDecisionTable)
{
    struct Case {
        const char* what;
        int32_t nocheck, kind, idx;
    };
    // With both counts at 5, cap 6 and pile -6 lie just one row beyond.
    CKFDAT.NPT = 5;
    CKFDAT.NCT = 5;
    const Case cases[] = {
        {"cap number 0", 1, 6, 0},
        {"pile number 0", 1, 5, 0},
        {"cap -3, compared", 0, 6, -3},
        {"cap -3, not compared", 1, 6, -3},
        {"cap beyond the count", 0, 6, 6},
        {"pile beyond the count", 0, 5, -6},
        {"cap row 100 with NOCHECK", 1, 6, 100},
        {"pile row 100 with NOCHECK", 1, 5, -100},
        {"most negative pile number", 1, 5, std::numeric_limits<int32_t>::min()},
        {"kind 7", 1, 7, 1},
    };
    for (const auto& c : cases) {
        drwsr(c.nocheck, c.kind, c.idx, 1);
        EXPECT_TRUE(host.calls.empty()) << c.what;
        host.clear();
    }
    // Still zero from the set-up, so no refused cap got as far as setting the scale.
    EXPECT_EQ(CPROJECT.CTSCALE, 0.0f);
}

TEST_F(Dispatch, RowsBeyondTheCountAreDrawnWithNocheck)
{
    CKFDAT.NCT = 3;
    cap_row(50, 1, 1.0f);
    drwsr(1, 6, 50, 1);
    EXPECT_EQ(dispatcher_calls(host.names(), kCapCalls), kCapCalls);
    host.clear();
    CKFDAT.NPT = 3;
    // Row 99 is the last of the table and holds only zeros here, yet the dispatcher still makes
    // its own two calls.
    drwsr(1, 5, 99, 1);
    EXPECT_EQ(host.names(), kPileCalls);
}

TEST_F(Dispatch, PileDetailClosesUnitNineteenOnlyWithTheConfiguredScale)
{
    CKFDAT.NPT = 3;
    CKFDAT.PTP.set(2, 1, 302.0f);
    CDETAILPARA.DTCOLOR = 9;

    drwsr(0, 5, 2, 1);
    ASSERT_EQ(host.names(), kPileCalls);
    EXPECT_EQ(host.of("SETCOLOR")[0].i(0), 9);
    EXPECT_EQ(host.of("CLOSEFILE")[0].i(0), 19);

    host.clear();
    // The number -2 selects the same row as 2, so the missing CLOSEFILE comes from usescale being
    // 0 and not from another row.
    drwsr(0, 5, -2, 0);
    EXPECT_EQ(host.names(), Names{"SETCOLOR"});
}

TEST_F(Dispatch, DrawCallsHandTheirNumberToDrwsr)
{
    // DRAWCTXT and DRAWPILEXT compare with no count: rows beyond it are drawn.
    CKFDAT.NCT = 0;
    CKFDAT.NPT = 0;
    cap_row(4, 1, 2.0f);
    DRAWCTXT(4);
    EXPECT_EQ(dispatcher_calls(host.names(), kCapCalls), kCapCalls);
    // The configured 50 and not 30, so DRAWCTXT asks for the configured scale.
    EXPECT_EQ(CPROJECT.CTSCALE, 50.0f);

    host.clear();
    DRAWPILEXT(-3);
    EXPECT_EQ(host.names(), kPileCalls);

    // One check after all four calls is enough, since a single host call from any of them would
    // leave the log filled.
    host.clear();
    DRAWCTXT(-3);
    DRAWCTXT(0);
    DRAWPILEXT(0);
    DRAWPILEXT(100);
    EXPECT_TRUE(host.calls.empty());
}

// dlsym looks names up as plain strings at run time, so a function with a C++ mangled name, or one
// not exported to the dynamic symbol table, gives null here although the test still links.
TEST(EntryPoints, ExportedUnderTheirPlainNames)
{
    for (const char* name : {"INITPILECTXT", "INITPILECTXT_TEXT", "GETPILEXTNUM", "GETCTXTNUM", "DRAWCTXT",
                             "DRAWPILEXT", "DRWSR", "MYTEST", "FILESIZE", "NULLSUB7"})
        EXPECT_NE(dlsym(RTLD_DEFAULT, name), nullptr) << name;
}

TEST(DrawingFileName, SheetOneInAFortyCharacterField)
{
    struct Case {
        const char* stem;
        const char* name;
    };
    for (const Case c : {Case{"GRID", "GRID01.T"}, Case{"PILE", "PILE01.T"}}) {
        const DrawingFileName field = drawing_file_name(c.stem);
        std::string expected = c.name;
        // Appended as a character, because the string literal "\0" would add nothing. GRID01.T
        // takes 8 characters and this zero byte is the ninth; blanks fill the rest.
        expected += '\0';
        expected.append(kDrawingFileNameLength - expected.size(), ' ');
        // Built from pointer and size so that the zero byte and the blanks behind it are compared
        // too; a plain C string would end at the zero.
        EXPECT_EQ(std::string(field.data(), field.size()), expected);
    }
}

// The set-up runs in a folder of its own (it leaves NV1.CHK in the current
// folder), on cleared records.
class Setup : public SetupTest {};

TEST_F(Setup, WritesTheDefaults)
{
    // The paper's scale has to be in place before the set-up, which takes both detail scales from
    // it.
    CPAPERPARA.scale = 25.0f;

    INITPILECTXT();

    EXPECT_EQ(CDETAILPARA.DTCOLOR, 115);
    EXPECT_EQ(CDETAILPARA.LTCOL, 1);
    EXPECT_EQ(CDETAILPARA.LTPILE, 1);
    EXPECT_EQ(CDETAILPARA.LTBAR, 1);
    EXPECT_EQ(CDETAILPARA.SCALEPT, 25.0f);
    EXPECT_EQ(CDETAILPARA.SCALECT, 25.0f);
    EXPECT_EQ(CDETAILPARA.PILEMATV.get(1), 186300.0f);
    EXPECT_EQ(CDETAILPARA.PILEMATV.get(2), 23000.0f);
    EXPECT_EQ(CDETAILPARA.PILEMATV.get(3), 1.1f);
    EXPECT_EQ(CDETAILPARA.PILEMATV.get(4), 0.004f);
    EXPECT_EQ(CKFDAT.DZSWITCH, 1);
    EXPECT_EQ(CKFDAT.PTDUMP, 1);
    EXPECT_EQ(CKFDAT.CTDUMP, 1);
    // Puts the shared paper scale back for later tests. The checks above are EXPECTs, which do not
    // leave the test, so this line is reached even when one fails.
    CPAPERPARA.scale = 0.0f;
}

TEST_F(Setup, CountQueriesReportTheCounts)
{
    // Two different counts, so that queries reading each other's field would fail.
    CKFDAT.NPT = 12;
    CKFDAT.NCT = 3;
    int32_t piles = 0, caps = 0;
    GETPILEXTNUM(piles);
    GETCTXTNUM(caps);
    EXPECT_EQ(piles, 12);
    EXPECT_EQ(caps, 3);
}

TEST_F(Setup, TextSetupChangesNothing)
{
    RecordingHost host;
    ScopedHost installed(&host);
    // Nonzero values in two places make a clearing of the record show up; on zeroed data it would
    // go unnoticed. The byte copy then covers every field at once.
    CKFDAT.NPT = 5;
    CKFDAT.CTP.set(3, 3, 1.5f);
    std::vector<unsigned char> before(sizeof CKFDAT);
    std::memcpy(before.data(), &CKFDAT, sizeof CKFDAT);

    INITPILECTXT_TEXT();

    EXPECT_EQ(std::memcmp(before.data(), &CKFDAT, sizeof CKFDAT), 0);
    EXPECT_TRUE(host.calls.empty());
}

}  // namespace
