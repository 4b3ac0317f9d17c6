/*
 * Draws line charts on linear axes, and provides a frame with a logarithmic x axis. DRW_LINE finds
 * the data's extent, lets HTXX change the settings on a screen, has QAMP choose axis steps, opens
 * the drawing, and then draws the frame through XYT and the scaled points over it. XYT and LOGT
 * share Frame for marks and numbers, and Frame ends with DRWAXIS. Frame coordinates start at the
 * lower left corner of the chart, so the window and origin are set before anything is drawn.
 */
#include "geology/charts/curve_chart.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "geology/contours/smooth_curve.h"
#include "geology/screens/param_screen.h"
#include "geology/text/number_text.h"
#include "host/ph.h"
#include "rt/units.h"

namespace {

constexpr int32_t kNumberColour = 15, kAxisColour = 212, kMarkColour = 112, kCurveColour = 214;
constexpr int32_t kDrawingKind = 6, kChartCommand = 80800;
constexpr int kOldFileUnit = 99;
constexpr float kSmoothTolerance = 1.0f;  // longest step of a smooth curve, drawing units

// The chart settings of the chart being drawn.
struct Settings {
    // The size of the code selects ticks (1) or grid lines (2), and a negative sign mirrors the
    // chart to the left of the y axis.
    int32_t code = -2;
    float FX = 13.0f, FY = 20.0f, XMAX = 0.0f, YMAX = 0.0f;
    int32_t smooth = 0;
};

long long nint(float v) { return static_cast<long long>(std::round(static_cast<double>(v))); }

// Whether the x numbers stand along the top edge: the data run downward.
bool numbers_on_top(float y0, float y1) { return std::fabs(y1) <= std::fabs(y0); }

// Deletes any old file of the drawing's name.
void delete_old_file(std::string_view name)
{
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.remove_suffix(1);
    if (name.empty()) return;
    // The file is opened just so that closing can delete it. If it cannot be opened, nothing
    // happens.
    if (rt::open_unit(kOldFileUnit, name, {}) == rt::IoStat{}) rt::close_unit(kOldFileUnit, rt::Disposition::Delete);
}

// Series and point count from 1, and the values of all series for one point lie together: series 2
// of point 3 is at 2 * kSeries + 1.
float at(const float* t, int s, int p) { return t[(p - 1) * chart::kSeries + (s - 1)]; }

// The arrowhead at the end (X, Y) of an axis pointing along (UX, UY).
void arrowhead(float x, float y, float ux, float uy, float a)
{
    // The base lies 3a behind the tip and is 2a wide: a tip at (10, 0) pointing right with a = 1
    // has its base corners at (7, 1) and (7, -1).
    const float bx = x - 3.0f * a * ux, by = y - 3.0f * a * uy;
    const float px = -uy * a, py = ux * a;
    const float ox[4] = {x, bx + px, bx - px, x}, oy[4] = {y, by + py, by - py, y};
    PH_POLYLINE(4, ox, oy);
    PH_FILLPOLY(3, ox, oy, 1);
}

// The frame of a chart: the x marks along the edge where the numbers
// stand, and the y axis with its marks and numbers.
struct Frame {
    Frame(int32_t code, float y0, float y1, float FX, float FY)
        : code(code), FX(FX), FY(FY), t(0.02f * FX), top(numbers_on_top(y0, y1))
    {
    }

    // A tick of LENGTH from the edge inward (a grid line on grid paper) at
    // PX, with its number when NUMBER; mirrored left with a negative code.
    void x_mark(float px, float length, bool number, float value) const
    {
        // From the top edge the ticks must run downward to stay inside the frame, hence the
        // negative length.
        const float edge = top ? FY : 0.0f, inward = top ? -length : length;
        const int32_t va = top ? 1 : 3;
        for (const float side : {1.0f, -1.0f}) {
            if (side < 0.0f && code >= 0) break;
            const float x = side * px;
            if (std::abs(code) == 1) PH_LINE(x, edge, x, edge + inward);
            if (std::abs(code) == 2) PH_LINE(x, 0.0f, x, FY);
            if (number) DRAWSZ(kNumberColour, value, x, edge, t, t, 2, va, 0.0f);
        }
    }

    // The y ticks or grid lines with their numbers, then the two axes.
    void y_axis(float y0, float y1, int32_t ny) const
    {
        // With ny = 0 there is no division and the loop below still draws one mark, at y0.
        const float dy = ny > 0 ? FY / static_cast<float>(ny) : FY;
        const float dvy = ny > 0 ? (y1 - y0) / static_cast<float>(ny) : 0.0f;
        const int32_t ha = 1, va = code < 1 ? 1 : 2;
        const float reach = std::abs(code) == 1 ? t : FX;
        for (int j = 0; j <= ny; ++j) {
            const float py = static_cast<float>(j) * dy;
            if (std::abs(code) == 1 || std::abs(code) == 2) {
                PH_LINE(0.0f, py, reach, py);
                if (code < 0) PH_LINE(0.0f, py, -reach, py);
            }
            // With y0 = 0, y1 = 50, ny = 5 and FY = 20, mark 2 stands at height 8 and reads 20.
            DRAWSZ(kNumberColour, y0 + static_cast<float>(j) * dvy, 0.0f, py, t, t, ha, va, 0.0f);
        }
        // Drawn after the marks, because it switches the pen colour that their lines take from the
        // caller.
        DRWAXIS(code, y0, y1, FX, FY, t);
    }

    int32_t code;
    float FX, FY, t;
    bool top;
};

}  // namespace

void HTXX(int32_t& code, float& FX, float& FY, float& XMAX, float& YMAX, int32_t& smooth)
{
    using namespace line_type;
    ParamScreen s{24};
    s.add("  图形及坐标系信息", title);
    s.add("坐标系(1/2)    C       :", field, static_cast<float>(code));
    s.add("  1:标准坐标系", title);
    s.add("  2:方格坐标纸", title);
    s.add("图形X向宽度    FX      :", field, FX);
    s.add("    Y向高度    FY      :", field, FY);
    s.add("坐标系X最大值  XMAX    :", field, XMAX);
    s.add("      Y最大值  YMAX    :", field, YMAX);
    s.add("  曲线光滑", check, static_cast<float>(smooth));
    s.show(20);
    // Rows count from 1 in the order they were added, titles included, so C is row 2 and FX row 5.
    // A row inserted above shifts all these numbers.
    code = s.integer(2);
    FX = s.value(5);
    FY = s.value(6);
    XMAX = s.value(7);
    YMAX = s.value(8);
    smooth = s.integer(9);
}

void QAMP(const float& L, const float& vmax, const float& vmin_top, float& top, float& step, float& scale)
{
    // The negated test also catches NaN. Infinity must be kept out because dividing it by 10 would
    // never end the loop below.
    if (!(vmax > 0.0f) || !std::isfinite(vmax)) {
        // No positive extent to scale (every value equal): the axis runs 0 to 1.
        top = std::max(1.0f, vmin_top);
        step = top / 10.0f;
        scale = std::fabs(L / top);
        return;
    }
    float m = vmax;
    int p = 0;
    while (m <= 1.0f || m > 10.0f) {
        while (m <= 1.0f) m *= 10.0f, --p;
        while (m > 10.0f) m /= 10.0f, ++p;
    }
    // Rounds up to the next whole leading unit: 37 gives m = 3.7, p = 1, units = 4 and top = 40.
    // An exact power of ten still gets headroom, as 100 gives m = 10 and top = 110.
    const float units = std::floor(m + 1.0f);
    top = units * static_cast<float>(std::pow(10.0, p));
    if (top < vmin_top) top = vmin_top;
    float n = units;
    // Doubles the divisions until there are at least 6: 4 units become 8, so a top of 40 has a
    // step of 5. If vmin_top has raised the top, the number of divisions stays and the step grows.
    for (int k = 0; k < 3 && n < 6.0f; ++k) n *= 2.0f;
    step = top / n;
    scale = std::fabs(L / top);
}

void DRWAXIS(const int32_t& code, const float& y0, const float& y1, const float& FX, const float& FY, const float& t)
{
    // Just code 1 lets the axes run 2t past the frame to make room for arrowheads. With other
    // codes they end at its edge.
    const float a = code == 1 ? t : 0.0f;
    const bool top = numbers_on_top(y0, y1);
    const float e = top ? FY : 0.0f;
    const float f = top ? -2.0f * a : FY + 2.0f * a;
    PH_SETCOLOR(kAxisColour);
    PH_LINE(0.0f, e, FX + 2.0f * a, e);
    PH_LINE(0.0f, e, 0.0f, f);
    if (code == 2) return;
    PH_SETCOLOR(kMarkColour);
    arrowhead(FX + 2.0f * a, e, 1.0f, 0.0f, a);
    arrowhead(0.0f, f, 0.0f, top ? -1.0f : 1.0f, a);
}

void XYT(const int32_t& code, const float& x0, const float& x1, const float& y0, const float& y1, const int32_t& nx,
         const int32_t& ny, const float& FX, const float& FY)
{
    const Frame frame(code, y0, y1, FX, FY);
    const float dx = nx > 0 ? FX / static_cast<float>(nx) : FX;
    const float dvx = nx > 0 ? (x1 - x0) / static_cast<float>(nx) : 0.0f;
    // The marks set no colour for their lines, so it has to be chosen before the loop.
    PH_SETCOLOR(kNumberColour);
    for (int i = 0; i <= nx; ++i) frame.x_mark(static_cast<float>(i) * dx, frame.t, true, x0 + static_cast<float>(i) * dvx);
    frame.y_axis(y0, y1, ny);
}

void LOGT(const int32_t& code, const float& tmin, const float& tmax, const float& y0, const float& y1,
          const int32_t& ny, const float& FX, const float& FY, float& dxdec, float& dir)
{
    const Frame frame(code, y0, y1, FX, FY);
    int ndec = 0;
    // Rounded to whole decades, so 1 to 500 (2.7 decades) is drawn as 3. Ends that are not
    // positive have no logarithm and fall through to one decade.
    if (tmin > 0.0f && tmax > 0.0f) ndec = static_cast<int>(nint(std::fabs(std::log10(tmax / tmin))));
    // Equal ends give no decade to divide by: the axis spans one.
    ndec = std::max(ndec, 1);
    dxdec = FX / static_cast<float>(ndec);
    dir = tmin < tmax ? 1.0f : -1.0f;
    PH_SETCOLOR(kNumberColour);
    for (int k = ndec; k >= 0; --k) {
        const float px = static_cast<float>(k) * dxdec;
        // Values falling from 1000 to 1 give dir = -1, so k = 0 is 1000 and k = 3 is 1.
        const float decade = tmin * static_cast<float>(std::pow(10.0, k * dir));
        frame.x_mark(px, 2.0f * frame.t, true, decade);
        // The finer ticks run from a decade mark toward larger values. At the mark of the largest
        // value they would leave the frame.
        if ((k == 0 && dir < 0.0f) || (k == ndec && dir > 0.0f)) continue;
        for (int m = 1; m <= 10; ++m) {
            const float at = px + dir * dxdec * std::log10(static_cast<float>(m));
            // Tick 2 stands 0.301 of a decade from its mark. From four decades on, the numbers at
            // 2 and 5 are left out.
            frame.x_mark(at, frame.t, ndec < 4 && (m == 2 || m == 5), static_cast<float>(m) * decade);
        }
    }
    frame.y_axis(y0, y1, ny);
}

void DRW_LINE(const int32_t& smooth, const int32_t& nser, const int32_t* npts, const float* x, const float* y,
              const char* name, int name_len)
{
    const int series = std::clamp(nser, 0, chart::kSeries);
    const auto count = [&](int s) { return std::clamp(npts[s - 1], 0, chart::kPoints); };
    // The x range starts from 0 and so includes it, while the y range starts from the first value,
    // so y must hold at least one.
    float xmax = 0.0f, xmin = 0.0f, ymax = y[0], ymin = y[0];
    for (int s = 1; s <= series; ++s)
        for (int p = 1; p <= count(s); ++p) {
            xmax = std::max(xmax, at(x, s, p)), xmin = std::min(xmin, at(x, s, p));
            ymax = std::max(ymax, at(y, s, p)), ymin = std::min(ymin, at(y, s, p));
        }
    Settings set;
    set.smooth = smooth;
    // A small negative reach keeps the right half alone: -0.5 against 10 gives code 2. With -4 the
    // code stays -2, and the half width becomes the larger of the two reaches.
    if (xmin >= -0.1f * xmax) set.code = 2;
    else xmax = std::max(xmax, std::fabs(xmin));
    set.XMAX = xmax;
    set.YMAX = ymax - ymin;
    HTXX(set.code, set.FX, set.FY, set.XMAX, set.YMAX, set.smooth);
    const float FX = set.FX, FY = set.FY;

    float y1 = 0.0f, stepy = 0.0f, scale = 0.0f;
    QAMP(FY, ymax - ymin, set.YMAX, y1, stepy, scale);
    // Just the step is kept from QAMP. Adding 0.499 before rounding acts as rounding up, and
    // subtracting it as rounding down: 12 to 49 with step 5 gives an axis from 10 to 50 and ny =
    // 8.
    y1 = static_cast<float>(nint(ymax / stepy + 0.499f)) * stepy;
    const float y0 = static_cast<float>(nint(ymin / stepy - 0.499f)) * stepy;
    const int32_t ny = static_cast<int32_t>(nint((y1 - y0) / stepy));

    const int len = std::clamp(name_len, 0, chart::kNameLength);
    delete_old_file(std::string_view(name, static_cast<std::size_t>(len)));
    PH_OPENDRAW(name, len, kDrawingKind);
    PH_SETCMDID(kChartCommand);
    // The frame takes 0.2 to 1.2 of a width of 1.3, leaving space on the left for the y numbers.
    PH_SETWINDOW(1.3f * FX, std::max(1.3f * FY, 0.975f * FX), 1000, 1.0f);
    PH_SETORIGIN(0.2f * FX, 0.2f * FY);

    float x1 = 0.0f, stepx = 0.0f;
    QAMP(FX, xmax, set.XMAX, x1, stepx, scale);
    const float x0 = 0.0f;
    const int32_t nx = static_cast<int32_t>(x1 / stepx);
    XYT(set.code, x0, x1, y0, y1, nx, ny, FX, FY);

    for (int s = 1; s <= series; ++s) {
        // Points beyond the limit for the chosen kind of curve are left out.
        const int n = std::min(count(s), set.smooth == 1 ? chart::kSmoothPoints : chart::kPoints);
        float px[chart::kPoints], py[chart::kPoints];
        for (int p = 1; p <= n; ++p) {
            px[p - 1] = (at(x, s, p) - x0) * FX / (x1 - x0);
            py[p - 1] = (at(y, s, p) - y0) * FY / (y1 - y0);
            PH_SETCOLOR(kMarkColour);
            PH_CIRCLE(px[p - 1], py[p - 1], FX / 200.0f);
            // Straight pieces join each point to the one before it, so the first point gets its
            // circle alone. A smooth curve is drawn after the loop, once all its points are
            // scaled.
            if (p > 1 && set.smooth != 1) {
                PH_SETCOLOR(kCurveColour);
                PH_LINE(px[p - 2], py[p - 2], px[p - 1], py[p - 1]);
            }
        }
        if (set.smooth == 1 && n > 1) {
            // The curve routine works in places n + 1 to n + 4 as well.
            PH_SETCOLOR(kCurveColour);
            DG3(n, px, py, 0, 0.0f, 0.0f, 0.0f, 0.0f, kSmoothTolerance, 1);
        }
    }
    PH_ENDCHART();
    PH_CLOSEDRAW();
}
