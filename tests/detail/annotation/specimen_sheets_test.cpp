// Specimen sheets: a small drawing with each primitive, dimension and
// annotation routine, rendered by the stand-in host to SVG and PNG in the
// review folder specimens/ under the build's test folder, for a reviewer to
// look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "detail/annotation/axis_dimension.h"
#include "detail/annotation/axis_mark.h"
#include "detail/annotation/bar_labels.h"
#include "detail/annotation/break_lines.h"
#include "detail/annotation/legend_figure.h"
#include "detail/annotation/level_mark.h"
#include "detail/caps/cap_prep.h"
#include "detail/caps/cap_title.h"
#include "detail/caps/detail_shapes.h"
#include "draw/dash_patterns.h"
#include "draw/dimension_chain.h"
#include "draw/dimensions.h"
#include "draw/repeat_dimension.h"
#include "draw/text_by_line.h"
#include "host/ph.h"
#include "plothost/canvas.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/cdimvars.h"
#include "shared/cdrawstate.h"
#include "shared/ckfdat.h"
#include "shared/cproject.h"
#include "support/review_folder.h"

namespace {

namespace fs = std::filesystem;

// Handed to the dimension and annotation routines as their drawing scale, and used here to size
// text: a 7 unit height becomes 7 x 30 = 210 in drawing units.
constexpr float kScale = 30.0f;

// Each test calls start, draws through the global drawing routines, then calls finish. Those
// routines take no host argument, so scoped_ must live for the whole test.
class SpecimenSheet : public ::testing::Test {
protected:
    // Members are built in declaration order, so host_ has to stay declared before scoped_, which
    // takes its address; scoped_ is then also destroyed first.
    SpecimenSheet() : host_(options()), scoped_(&host_) {}

    // Static because the constructor calls it before any member exists. finish calls it again to
    // locate the files, so both calls must give the same folder.
    static PlotHostOptions options()
    {
        PlotHostOptions o;
        o.output_dir = review_folder("specimens");
        o.png = true;
        return o;
    }
    void SetUp() override
    {
        // Only these two shared blocks are reset for each test. Tests that fill CKFDAT or CPROJECT
        // must clear them themselves, before and after use.
        CDIMVARS = CDIMVARS_t{};
        CDRAWSTATE = CDRAWSTATE_t{};
    }

    // Starts the sheet NAME with the detail dash patterns and colour.
    void start(const std::string& name)
    {
        name_ = name;
        // The name applies to the next drawing, so it has to be given before the canvas is
        // started.
        host_.canvas().name_next_drawing(name);
        host_.canvas().start(name + ".T", std::nullopt);
        TYPE_LINEZ(kScale);
        PH_SETCOLOR(115);
    }
    // Finishes the sheet and checks that both files were written.
    void finish()
    {
        host_.canvas().finish();
        for (const char* ext : {".svg", ".png"}) {
            const fs::path file = options().output_dir / (name_ + ext);
            // A missing file ends finish here, before file_size could throw on it. It does not end
            // the calling test, whose later lines still run.
            ASSERT_TRUE(fs::exists(file)) << file;
            EXPECT_GT(fs::file_size(file), 1000u) << file;
        }
    }

    static void pen(int32_t layer, int32_t ltype, int32_t colour)
    {
        int32_t width = 250, tag = 0;
        PH_SETPEN(layer, ltype, width, colour, tag);
    }

    PlotHost host_;
    ScopedHost scoped_;
    std::string name_;
};

TEST_F(SpecimenSheet, Primitives)
{
    start("specimen-primitives");
    pen(1, 1, 7);
    DRWRECT(0, 0, 3000, 2000);
    DRWRECTR(4500, 1000, 1600, 800, 0.5236f);
    const struct {
        int32_t shape, lt;
    } piles[] = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}};
    for (int k = 0; k < 6; ++k) {
        // Three columns at x = 500, 1500 and 2500 in two rows: k = 4 lands at (1500, 500), inside
        // the 3000 x 2000 rectangle.
        const float x = 500.0f + 1000.0f * static_cast<float>(k % 3);
        const float y = k < 3 ? 1400.0f : 500.0f;
        DRWPILESYM(k + 1, piles[k].shape, x, y, 600, 0.3f, piles[k].lt, 6);
    }
    CKFDAT = CKFDAT_t{};
    CKFDAT.NJS1 = 3;
    // The number 5 occurs twice, so the titles show rows that share a number beside one that
    // stands alone.
    const int32_t numbers[3] = {5, 123, 5};
    for (int k = 1; k <= 3; ++k) {
        CKFDAT.CTNO.set(k, numbers[k - 1]);
        CKFDAT.CTNO.set(100 + k, k);
    }
    char title[80];
    int32_t nch = 0, num = 0, rank = 0;
    pen(2, 1, 7);
    for (int32_t row = 1; row <= 3; ++row) {
        CTTITLE(row, nch, title, sizeof title, num, rank);
        const float h = 7.0f * kScale;
        PH_TEXT(nch, title, sizeof title, 1500.0f * static_cast<float>(row - 1), -600, 0.7f * h, h, 3, 1, 0.0f);
    }
    // SetUp leaves this block alone, so the made-up rows would otherwise reach the next test.
    CKFDAT = CKFDAT_t{};
    finish();
}

TEST_F(SpecimenSheet, PreparedTwoStepCap)
{
    // A two-step cap 3000 x 2000 over 1600 x 1200 with a 400 x 400 column 230 off centre.
    CKFDAT = CKFDAT_t{};
    CPROJECT = CPROJECT_t{};
    const float row[] = {2, 2, 1500, -2.5f, 0, 0, 0, 0, 2012.15f, 2014.2f, 3000, 1600, 2000, 1200, 600, 400,
                         230, 0, 1, 4, 3, 2, 2, 600, 1800, 600, 800, 400, 400, 0,
                         -900, -400, 900, -400, -900, 400, 900, 400, 80, 100};
    // The array counts from 0 and the table columns from 1: row[10] = 3000 goes to column 11.
    for (int k = 0; k < static_cast<int>(std::size(row)); ++k) CKFDAT.CTP.set(1, k + 1, row[k]);
    // Fills the step setbacks, cap sizes and pile positions read below, so it must run after the
    // row is stored.
    ZCT_PREP(1, 0);
    start("specimen-prepared-cap");
    pen(1, 1, 7);
    // Plan: each step from the bottom one inwards by its setbacks, then the column.
    float x1 = -CPROJECT.CTW1 / 2, y1 = -CPROJECT.CTL1 / 2, x2 = -x1, y2 = -y1;
    // One pass more than there are steps: the setbacks of the last step lead in to the column
    // outline. The left edge starts at -1500 and moves by 800 to -700 for the second rectangle.
    for (int j = 1; j <= CPROJECT.NSTEP + 1; ++j) {
        DRWRECT(x1, y1, x2, y2);
        x1 += CPROJECT.SETL.get(j);
        x2 -= CPROJECT.SETR.get(j);
        y1 += CPROJECT.SETB.get(j);
        y2 -= CPROJECT.SETT.get(j);
    }
    for (int p = 1; p <= CKFDAT.NPILE; ++p) DRWPILESYM(p, 0, CKFDAT.PILEX.get(p), CKFDAT.PILEY.get(p), 600, 0, 2, 6);
    for (int j = 1; j <= CPROJECT.NSTEP; ++j) {
        const float y = -CPROJECT.CTL1 / 2 - 600.0f * static_cast<float>(j);
        const float left = -CPROJECT.CTW1 / 2;
        float from = left;
        // Each dimension starts where the earlier setbacks end, one row 600 lower per step: step 1
        // runs from -1500 to -700 at y = -1600, and step 2 starts at -700 at y = -2200.
        for (int k = 1; k < j; ++k) from += CPROJECT.SETL.get(k);
        DIM2(from, from + CPROJECT.SETL.get(j), y + 300, y, 30, 1, 0, kScale);
    }
    finish();
    EXPECT_EQ(CPROJECT.SETL.get(1), 800);
    EXPECT_EQ(CPROJECT.SETR.get(2), 500);
    CKFDAT = CKFDAT_t{};
    CPROJECT = CPROJECT_t{};
}

TEST_F(SpecimenSheet, Dimensions)
{
    start("specimen-dimensions");
    pen(1, 1, 7);
    PH_LINE(0, 0, 6000, 0);
    DIM(0, 0, 2500, 0, 150, 900, 0, 0, 0, kScale);
    const char text[] = "L=3500";
    // The text replaces a measured value, so it has to agree with the span by hand: 6000 - 2500 =
    // 3500. Its 6 characters are counted by hand too.
    DIMA(2500, 0, 6000, 0, 150, 900, 0, 0, 0, kScale, text, 6, 6);
    DIMDAT(0, 0, 6000, 0, 150, 1800, 0, 0, 0, kScale, 6000);
    // The last span is only 150 long, a tenth of the others, to show how a figure is placed where
    // there is little room.
    const float x1[3] = {0, 1500, 3000}, y1[3] = {0, 0, 0}, x2[3] = {1500, 3000, 3150}, y2[3] = {0, 0, 0};
    int32_t iend = 0;
    DIMN(3, x1, y1, x2, y2, -150, 900, 0, iend, 0, kScale);
    // Parallel to a sloped edge, the reference line 600 off it.
    PH_LINE(0, 3000, 3000, 5000);
    // The edge runs along (3000, 2000), so 600 square to it is about (-333, 499); added to both
    // ends this gives (-333, 3499) and (2667, 5499).
    DIM2GZ(0, 3000, 3000, 5000, -333, 3499, 2667, 5499, 0, 0, 0, 0, 0, kScale);
    // A chain of projected points with slashes, and one with dots.
    const float px[5] = {4000, 4800, 6200, 5300, 7400}, py[5] = {3000, 3200, 3100, 3050, 3000};
    DIMMP(5, px, py, 0.0f, 4000, 4000, 4000, 3000, 150, 1, kScale);
    DIMMP(5, px, py, 0.0f, 4000, 4800, 4000, 3000, 150, 2, kScale);
    // Repeated spans along a vertical chain.
    const float spans[8] = {100, 100, 100, 50, 70, 50, 70, 200};
    int32_t n = 8;
    float gap = 300, ext = 150;
    PH_LINE(-500, 0, -500, 740);
    DIMREPEAT(-500, 0, n, spans, 1.5707963f, gap, ext, 0, kScale);
    finish();
}

TEST_F(SpecimenSheet, TextAlongLines)
{
    start("specimen-text-along-lines");
    pen(1, 1, 7);
    for (int k = 0; k < 12; ++k) {
        // Steps of 30 degrees go right round the circle, so the text is tried on lines of every
        // quadrant and on both axes. For k = 4 the line ends near (-1000, 1732) and is labelled
        // 120.
        const float a = static_cast<float>(k) * 3.1415926f / 6.0f;
        const float x = 2000.0f * std::cos(a), y = 2000.0f * std::sin(a);
        PH_LINE(0, 0, x, y);
        char text[8];
        std::snprintf(text, sizeof text, "%d", k * 30);
        const int32_t len = static_cast<int32_t>(std::strlen(text));
        DRAWZFBYLINE(len, text, len, 63, 90, 0, 0, x, y);
    }
    finish();
}

TEST_F(SpecimenSheet, Annotation)
{
    start("specimen-annotation");
    pen(1, 1, 7);
    PH_LINE(-1000, 0, 3000, 0);
    DRW_ELEV(0, 0, -2500, 1, kScale);
    // 9999.6 rounds up to 10000 in whole units, which adds a digit; the marks around it cover a
    // negative level and zero.
    DRW_ELEV(2000, 0, 9999.6f, -1, kScale);
    DRW_ELEV(0, -1500, 0, 1, kScale);
    TXT_BARSP(12, 150, 500, 1200, 0, 2, kScale);
    TXT_BARSP(8, 125, 2500, 1200, 90, 1, kScale);
    TXT_BARN(12, 25, 500, 2000, 3, 0, kScale);
    TXT_BARN(6, 8, 1500, 2000, 4, 0, kScale);
    // Set again so that the rectangle does not depend on whatever pen the label routines leave
    // behind.
    pen(1, 1, 7);
    DRWRECT(-1000, -3000, 1000, -2000);
    DIM2(-1000, 1000, -3000, -3600, 30, 1, 0, kScale);
    DIM2(1000, 1600, -2000, -3000, 30, 1, 90, kScale);
    DRW_AXMARK(4000, -3000, 4000, 1000, 3, 4, 12, 0.0f, kScale);
    pen(39, 1, 7);
    // The two break lines span the rectangle's width and height, one below it at y = -4500 and one
    // to its right at x = 2500.
    PDXIAN(-1000, 1000, -4500, kScale);
    PDXIAN90(-3000, -2000, 2500, kScale);
    finish();
}

// The legend figure, drawn in its own units after the host's placement.
TEST_F(SpecimenSheet, LegendFigure)
{
    start("specimen-legend-figure");
    // No pen is set beforehand, unlike on the other sheets, so the figure begins with only the
    // state that start leaves.
    DRW_ZKZG(0, 0, 0, 0);
    finish();
}

}  // namespace
