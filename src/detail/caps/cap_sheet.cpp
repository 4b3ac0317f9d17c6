/*
 * Supplies the common pieces of a pile-cap sheet, some as numbers (pile size and shape, projected
 * column widths) and the others as lines, dimensions and text. The column, step height and socket
 * depth come from CPROJECT and the pile from CKFDAT, so both have to be filled before a call;
 * nothing is written back to them. Only the title and the socket select a pen here, so the caller
 * sets the pen before asking for the break mark.
 */
#include "detail/caps/cap_sheet.h"

#include <cmath>
#include <initializer_list>

#include "detail/annotation/axis_dimension.h"
#include "detail/annotation/break_lines.h"
#include "detail/annotation/detail_pen.h"
#include "detail/annotation/level_mark.h"
#include "detail/caps/cap_title.h"
#include "detail/caps/detail_shapes.h"
#include "host/ph.h"
#include "rt/truth.h"
#include "shared/ckfdat.h"
#include "shared/cproject.h"

namespace {

void line(float x1, float y1, float x2, float y2) { PH_LINE(x1, y1, x2, y2); }

}  // namespace

CapPileShape cap_pile_shape()
{
    const int32_t row = CKFDAT.CTPILE;
    if (row <= 0) return {std::fabs(static_cast<float>(row)), 0};
    // The shape is what remains of the first column once whole hundreds are dropped, so 201 gives
    // shape 1.
    return {std::fabs(CKFDAT.PTP.get(row, 2)), rt::NINT(std::fmod(CKFDAT.PTP.get(row, 1), 100.0f))};
}

ColumnProjection column_projection()
{
    // Adding the absolute cosine and sine parts gives the box around the turned column, whatever
    // the sign of the angle: 400 by 600 turned by 90 degrees gives about 600 by 400.
    const float a = CPROJECT.COLANG * 3.1415925f / 180.0f;
    const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    return {CPROJECT.COLSX * c + CPROJECT.COLSY * s, CPROJECT.COLSY * c + CPROJECT.COLSX * s};
}

void draw_cap_title(int32_t icap, float ylow, float s)
{
    set_pen(kTitlePen);
    char title[80];
    int32_t nch = 0, num = 0, rank = 0;
    CTTITLE(icap, nch, title, sizeof title, num, rank);
    // Keeps the title clear of the dimensions under the plan. DRW_ZCT1 runs its axis lines down to
    // 1310 + 3s below the plan; with s = 20 that is 1370, and the underline lies at 1800.
    const float yt = ylow - 1300.0f - 25.0f * s;
    line(-500.0f, yt, 500.0f, yt);
    const float x = 0.0f, y = yt + 20.0f, w = 80.0f, h = 100.0f, angle = 0.0f;
    const int32_t centred = 2, base = 1;
    PH_TEXT(nch, title, sizeof title, x, y, w, h, centred, base, angle);
}

void pile_break_mark(float x, float r, float y)
{
    line(x - r - 100.0f, y, x - 50.0f, y);
    line(x - 50.0f, y, x - 25.0f, y + 50.0f);
    line(x - 25.0f, y + 50.0f, x + 25.0f, y - 50.0f);
    line(x + 25.0f, y - 50.0f, x + 50.0f, y);
    line(x + r + 100.0f, y, x + 50.0f, y);
}

void dim_above_steps(float xd, float xd2, float ytop, float height, float s)
{
    const int32_t i5 = 100, i6 = 1, vertical = 90;
    // Height is 0 when the steps make up the whole cap, as ZCT_PREP arranges for negative kinds;
    // the line below then closes the section at YTOP.
    if (height > 1.0f) DIM2(xd, xd2, ytop, ytop + height, i5, i6, vertical, s);
    line(xd, ytop + height, xd2 + 100.0f, ytop + height);
}

void draw_cap_levels(float xd2, float yb, float htot, float top_mm, float bottom_mm, float s)
{
    const float x = xd2 + 8.5f * s;
    const int32_t right = 1;
    DRW_ELEV(x, yb + htot, top_mm, right, s);
    DRW_ELEV(x, yb, bottom_mm, right, s);
    line(xd2 + 2.0f * s, yb + htot, xd2 + 10.0f * s, yb + htot);
    line(xd2 + 2.0f * s, yb, xd2 + 10.0f * s, yb);
}

void draw_socket(const SocketSection& sk, float s)
{
    constexpr float kTopGap = 75.0f, kFloorGap = 50.0f;
    const int32_t i5 = 70, i6 = 1, horizontal = 0, vertical = 90;
    set_pen(kCapOutlinePen);
    // Depth is measured down from the top of the steps: steps of 900 with a socket of 600 leave a
    // floor 300 above the underside.
    const float t = sk.yb + CPROJECT.CTHSTEPS;
    const float floor = t - CPROJECT.SOCKETD;
    const float cl = CPROJECT.COLOX - CPROJECT.COLSX / 2.0f, cr = CPROJECT.COLOX + CPROJECT.COLSX / 2.0f;
    const int32_t four = 4;
    {
        const float x[4] = {cl - kTopGap, cl - kFloorGap, cr + kFloorGap, cr + kTopGap};
        const float y[4] = {t, floor, floor, t};
        PH_POLYLINE(four, x, y);
    }
    // The top face is drawn in two pieces so that the mouth of the socket stays open.
    line(cl - kTopGap, t, sk.top_left, t);
    line(cr + kTopGap, t, sk.top_left + sk.top_width, t);

    const float c1 = sk.column_left, c2 = c1 + CPROJECT.COLSX;
    // The stub is cut two column widths above the steps, and its foot stays 50 above the socket
    // floor.
    const float stub_top = sk.steps_top + 2.0f * CPROJECT.COLSX;
    {
        const float x[4] = {c1, c1, c2, c2};
        const float y[4] = {stub_top, floor + 50.0f, floor + 50.0f, stub_top};
        PH_POLYLINE(four, x, y);
    }
    PDXIAN(c1, c2, stub_top, s);

    DIM2(cl - kTopGap, c1, t + 100.0f, t + 200.0f, i5, i6, horizontal, s);
    DIM2(c2, cr + kTopGap, t + 100.0f, t + 200.0f, i5, i6, horizontal, s);
    DIM2(cl - kFloorGap, c1, floor - 150.0f, floor - 250.0f, i5, i6, horizontal, s);
    DIM2(c2, cr + kFloorGap, floor - 150.0f, floor - 250.0f, i5, i6, horizontal, s);
    DIM2(c2 + 200.0f, c2 + 300.0f, floor + 50.0f, floor, i5, i6, vertical, s);
    DIM2(c2 + 200.0f, c2 + 300.0f, floor, sk.yb, i5, i6, vertical, s);

    // In plan as the section shows it: the socket's rim 75 and its floor 50
    // outside the column, and the column standing in it.
    set_pen(kCapOutlinePen);
    const float q = CPROJECT.COLANG * 3.1415925f / 180.0f;
    // The last gap, 0, draws the column itself; a 400 column gives sides of 550, 500 and 400.
    for (const float gap : {kTopGap, kFloorGap, 0.0f})
        DRWRECTR(CPROJECT.COLOX, CPROJECT.COLOY, CPROJECT.COLSX + 2.0f * gap, CPROJECT.COLSY + 2.0f * gap, q);
}
