/*
 * Adds the dimensions and level marks to a section detail. DIMPOLYSECTION chains the steps of one
 * outline; DIM_DCFJWALL sets a column of heights at x = TW and a row below the footing;
 * DRAW_BIAOGAO places level marks beside that column. The last two share TW, I1 and TOPY and ask
 * WALLCUTLENGTH with the same arguments, so the buried height and the ground level agree.
 * Positions are as drawn, and where the wall is cut the printed values have the cut length added
 * back.
 */
#include "detail/strip/strip_dimensions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "detail/strip/strip_common.h"
#include "detail/strip/strip_symbols.h"
#include "detail/strip/strip_wall.h"
#include "draw/dimensions.h"
#include "draw/repeat_dimension.h"
#include "host/current_pen.h"
#include "host/draw_style.h"
#include "host/ph.h"
#include "model/sections/tj_section_data.h"
#include "model/sections/tj_wall_width.h"

namespace {

using strip::at;

constexpr float kHalfPi = 1.5707964f;

// Spans of a chain: the differences whose magnitude exceeds 1.0, at most as
// many as one chain holds.
class Spans {
public:
    void add(float d)
    {
        // A riser has no width and a tread no height, so this filter drops the outline sides that
        // add nothing to the chain's direction.
        if (std::fabs(d) > 1.0f && static_cast<int32_t>(v_.size()) < kRepeatSpans) v_.push_back(d);
    }
    // One chain from (x0, y0) in direction A, the gap to the side given as a
    // copy so that DIMREPEAT's rewriting of it leaves CTJDIMSIZE alone.
    void draw(float x0, float y0, float a, float gap, float s)
    {
        if (v_.empty()) return;
        int32_t n = static_cast<int32_t>(v_.size());
        float ext = CTJDIMSIZE.D2;
        DIMREPEAT(x0, y0, n, v_.data(), a, gap, ext, CTJDIMSIZE.D3, s);
    }

private:
    std::vector<float> v_;
};

// A height dimension at x = TW with overshoot -D1.
void height(float tw, float y1, float y2, int32_t iend, int32_t ipos, float s)
{
    const CTJDIMSIZE_t& d = CTJDIMSIZE;
    DIM(tw, y1, tw, y2, -d.D1, d.D2, d.D3, iend, ipos, s);
}

// Y(k), k from 1.
float yk(const float* y, int32_t k) { return y[k - 1]; }

}  // namespace

void DIMPOLYSECTION(const int32_t& N, const float* X, const float* Y, const float& S)
{
    if (N < 2) return;
    const PenKeeper keep;
    const float ymax = *std::max_element(Y, Y + N);
    bool symmetric = true;
    // Points i and N + 1 - i must mirror each other about the wall axis, as -300 and 300 do,
    // within 0.1. Only x is compared. The right-hand chains are then left out because they would
    // repeat the left ones.
    for (int32_t i = 1; i <= N / 2; ++i)
        if (std::fabs(X[i - 1] + X[N - i]) > 0.1f) symmetric = false;
    int32_t i1 = 0, i2 = 0, l = 0;
    GETPOLYTOPNO(N, Y, i1, i2);
    GETPOLYLEFTNO(N, X, l);
    const float d1 = CTJDIMSIZE.D1;

    Spans left_widths;
    // The left chains cover points 1 to l, the right widths points l + 1 to N.
    for (int32_t i = 1; i <= l - 1; ++i) left_widths.add(X[i] - X[i - 1]);
    left_widths.draw(X[0], ymax, 0.0f, -d1, S);
    if (!symmetric) {
        Spans right_widths;
        for (int32_t i = N; i >= l + 2; --i) right_widths.add(X[i - 1] - X[i - 2]);
        right_widths.draw(X[l], ymax, 0.0f, -d1, S);
    }
    Spans left_heights;
    for (int32_t i = 1; i <= l - 1; ++i) left_heights.add(Y[i] - Y[i - 1]);
    left_heights.draw(X[0], Y[0], kHalfPi, -d1, S);
    if (!symmetric) {
        Spans right_heights;
        // Runs from the last point back to the right top point i2, so that a rising side gives
        // positive spans; the gap has the opposite sign to the left chain's.
        for (int32_t i = N; i >= i2 + 1; --i) right_heights.add(Y[i - 2] - Y[i - 1]);
        right_heights.draw(X[N - 1], Y[N - 1], kHalfPi, d1, S);
    }
}

void DIM_DCFJWALL(const float& TW, const float* Y, const int32_t& I1, const float* WA, const float& XA,
                  const float& TOPY, const int32_t* RB)
{
    const PenKeeper keep;
    const int32_t k = strip::kind_of(WA);
    const float h = at(WA, 5), bot = at(WA, 3), s = strip::scale();
    float w = 0.0f, ec = 0.0f;
    const int32_t flag = rt::kTrue;
    GETWALLWIDTHEC(WA, w, ec, flag);
    const float xl = ec - at(WA, 2) / 2.0f, xr = ec + at(WA, 2) / 2.0f;
    const CTJDIMSIZE_t& d = CTJDIMSIZE;
    // The section's top as the last step of the column reaches it.
    float t = 0.0f;
    if (k == 5 || k == 7) {
        // I1 is the left top point, counted from 1, and the heights end at the point after it, so
        // the outline must hold at least I1 + 1 points.
        height(TW, yk(Y, 1), yk(Y, I1 + 1), 0, 0, s);
        t = yk(Y, I1 + 1);
    }
    if (k == 4) {
        height(TW, -100.0f, 0.0f, 1, -1, s);
        height(TW, 0.0f, h, 1, 2, s);
        height(TW, h, at(WA, 8), 0, 0, s);
        t = at(WA, 8);
    }
    if (k == 3 || k == 7) {
        height(TW, -100.0f, 0.0f, 1, -1, s);
        const float hr = at(WA, 14);
        // WA(14) splits the height h: 250 of 400 gives spans of 250 and 150. When it comes within
        // 1 of h or exceeds it, one span covers the whole.
        if (hr <= h - 1.0f) {
            height(TW, 0.0f, hr, 1, 0, s);
            height(TW, hr, h, 1, 0, s);
        } else {
            height(TW, 0.0f, h, 1, 0, s);
        }
        // The brick part stands on the concrete, so 360 of brick over h = 300 gives 660. Kind 7
        // keeps the top that the rubble branch has set.
        if (k == 3) t = yk(Y, I1) - yk(Y, 1) + h;
    }
    if (k == 1 || k == 2 || k == 6) {
        // Follows DRAW_DIANCENG: a thin base lies below y = 0, a thicker one above it.
        if (h < 200.0f) {
            height(TW, -h, 0.0f, 1, -1, s);
            height(TW, 0.0f, yk(Y, I1 + 1), 1, 0, s);
        } else {
            // Runs downward, unlike the other heights, hence the positive D1.
            DIM(TW, h, TW, 0.0f, d.D1, d.D2, d.D3, 0, 0, s);
            if (w > 0.1f) height(TW, h, yk(Y, I1 + 1), 2, 0, s);
        }
        t = yk(Y, I1 + 1);
    }

    // Kinds 3, 4 and 7 start below their cushion. DRAWAXIS sets its own row D2 + D3 lower than
    // this one, so the two heights must change together.
    const float yd = strip::concrete_kind(k) ? -200.0f : -100.0f;
    const int32_t row = 2;
    DIM(-w / 2.0f, yd, xl, yd, d.D1, d.D2, d.D3, 0, row, s);
    DIM(XA, yd, -w / 2.0f, yd, d.D1, d.D2, d.D3, 2, row, s);
    DIM(XA, yd, w / 2.0f, yd, -d.D1, d.D2, d.D3, 2, row, s);
    DIM(w / 2.0f, yd, xr, yd, -d.D1, d.D2, d.D3, 0, row, s);

    // The wall buried below the ground: its true height on a dimension
    // shortened by the cut.
    if (w > 0.1f && t <= std::fabs(bot) + 100.0f) {
        const float c = WALLCUTLENGTH(bot, TOPY, k, RB);
        // With BOT = -2000, t = 600 and a cut of 500, the dimension is drawn from 600 to 1500, a
        // length of 900, but prints 1400.
        const float v = -(bot + t);
        DIMDAT(TW, t, TW, -(c + bot), -d.D1, d.D2, d.D3, 0, 0, s, v);
    }
}

void DRAW_BIAOGAO(const float& TW, const float* Y, const int32_t& I1, const float* WA, const float& YTOP,
                  const float& TOPY, const int32_t* RB)
{
    const PenKeeper keep;
    SETLAYERPEN("基础标高");
    const int32_t k = strip::kind_of(WA);
    // The top of a kind-4 section is its rib height WA(8); the other kinds use WA(5).
    const float h = k == 4 ? at(WA, 8) : at(WA, 5);
    const float bot = at(WA, 3), s = strip::scale();
    const CTJDIMSIZE_t& d = CTJDIMSIZE;
    // Clears the height dimensions drawn at TW.
    const float xm = TW + d.D1 + d.D2 + d.D3;
    auto mark = [&](float y, float level) {
        PH_LINE(xm, y, xm + d.D2, y);
        HEIGHT(xm + 3.0f * s, y, level, 1, s, 0.0f);
    };
    mark(0.0f, bot);
    if (k == 1 || k == 2) {
        // A base of 200 or more is marked at its own top, a thinner one at the top of the steps.
        const float y = h >= 200.0f ? h : yk(Y, I1 + 1);
        mark(y, bot + y);
    } else if (k == 3 || k == 4) {
        mark(h, bot + h);
    } else if (k == 5) {
        // Kinds 6 and 7 match no branch and get only the bottom and ground marks.
        mark(yk(Y, I1 + 1), bot + yk(Y, I1 + 1));
    }
    const float c = WALLCUTLENGTH(bot, TOPY, k, RB);
    // YTOP lies 200 above the drawn ground. With BOT = -2000, ground = 1500 and a cut of 500, the
    // mark reads level 0.
    const float ground = YTOP - 200.0f;
    mark(ground, bot + ground + c);
}
