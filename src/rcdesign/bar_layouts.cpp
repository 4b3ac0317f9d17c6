#include "rcdesign/bar_layouts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace {

// Truncation toward zero, held within the 32-bit range.
int32_t trunc_int(float v)
{
    if (!(v > -2147483520.0f)) return std::isnan(v) ? 0 : std::numeric_limits<int32_t>::min();
    if (!(v < 2147483520.0f)) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

enum class Along { x, y };

// Fills a layout group by group, refusing any bar past a group's table.
class BarWriter {
public:
    BarWriter(BAR_LAYOUT& bars, int32_t spacing) : bars_(bars), spacing_(spacing)
    {
        bars_.g1.count = bars_.g2.count = bars_.g3.count = 0;
    }

    void corners(std::initializer_list<std::pair<float, float>> points)
    {
        for (const auto& [x, y] : points) add(bars_.g1, x, y);
    }

    // Bars between two corner bars on the lines at `first` and `second`:
    // k = L div s of them (one less when s divides L), pitch L div (k + 1),
    // from `start` in direction `dir` (+1 or -1); along x into group 2,
    // along y into group 3.
    void segment(Along along, float start, float dir, float length, float first, float second)
    {
        if (spacing_ <= 0) return;
        const int32_t L = trunc_int(length);
        int32_t k = L / spacing_;
        if (L % spacing_ == 0) --k;
        if (k <= 0) return;
        const int32_t pitch = L / (k + 1);
        for (const float line : {first, second}) {
            for (int32_t i = 1; i <= k && ok_; ++i) {
                const float at = start + dir * static_cast<float>(i * pitch);
                if (along == Along::x) add(bars_.g2, at, line);
                else add(bars_.g3, line, at);
            }
        }
    }

    // Bars at a real pitch, for the rectangle: n on each of two lines.
    void row(Along along, float start, float pitch, int32_t n, float first, float second)
    {
        for (const float line : {first, second}) {
            for (int32_t i = 1; i <= n && ok_; ++i) {
                const float at = start + static_cast<float>(i) * pitch;
                if (along == Along::x) add(bars_.g2, at, line);
                else add(bars_.g3, line, at);
            }
        }
    }

    // True when every bar found room; otherwise the layout is left empty.
    bool finish()
    {
        if (!ok_) bars_.g1.count = bars_.g2.count = bars_.g3.count = 0;
        return ok_;
    }

private:
    template <int32_t Capacity>
    void add(BAR_GROUP<Capacity>& group, float x, float y)
    {
        if (!ok_ || group.count >= Capacity) {
            ok_ = false;
            return;
        }
        group.x[group.count] = x;
        group.y[group.count] = y;
        ++group.count;
    }

    BAR_LAYOUT& bars_;
    int32_t spacing_;
    bool ok_ = true;
};

// Bars per face of the rectangle: half a preset count, else the bars that
// fit along the face less the two corner bars; at most what the group holds.
int32_t face_count(int32_t preset, float face, int32_t d)
{
    if (preset != 0) return preset / 2;
    int32_t fit = 0;
    BAR_FIT_COUNT(face, d, fit);
    return std::max(fit - 2, 0);
}

}  // namespace

bool BARS_RECT(const float& B, const float& H, const float& c, const int32_t& d, BAR_LAYOUT& bars)
{
    const int32_t n = face_count(bars.g2.count, B, d);
    const int32_t m = face_count(bars.g3.count, H, d);
    BarWriter w(bars, 0);
    w.corners({{c, c}, {B - c, c}, {c, H - c}, {B - c, H - c}});
    // Along the bottom and top from 35 mm at both ends, along the sides from
    // the cover.
    w.row(Along::x, 35.0f, (B - 70.0f) / static_cast<float>(n + 1), n, c, H - c);
    w.row(Along::y, c, (H - 2.0f * c) / static_cast<float>(m + 1), m, 35.0f, B - 35.0f);
    return w.finish();
}

bool BARS_T(const float& B, const float& H, const float& BF, const float& HF, const float& EF,
            const float& c, const int32_t& s, BAR_LAYOUT& bars)
{
    BarWriter w(bars, s);
    w.corners({{EF + c, c}, {EF + B - c, c}, {c, H - c}, {EF + c, H - c}, {EF + B - c, H - c},
               {BF - c, H - c}, {c, H - HF + c}, {EF + c, H - HF + c}, {EF + B - c, H - HF + c},
               {BF - c, H - HF + c}});
    w.segment(Along::x, c, 1.0f, EF, H - c, H - HF + c);
    w.segment(Along::x, BF - c, -1.0f, BF - EF - B, H - c, H - HF + c);
    w.segment(Along::y, c, 1.0f, H - HF, EF + c, EF + B - c);
    return w.finish();
}

bool BARS_T_INV(const float& B, const float& H, const float& BF, const float& HF, const float& EF,
                const float& c, const int32_t& s, BAR_LAYOUT& bars)
{
    BarWriter w(bars, s);
    w.corners({{EF + c, H - c}, {EF + B - c, H - c}, {c, c}, {EF + c, c}, {EF + B - c, c},
               {BF - c, c}, {c, HF - c}, {EF + c, HF - c}, {EF + B - c, HF - c}, {BF - c, HF - c}});
    w.segment(Along::x, c, 1.0f, EF, c, HF - c);
    w.segment(Along::x, BF - c, -1.0f, BF - EF - B, c, HF - c);
    w.segment(Along::y, H - c, -1.0f, H - HF, EF + c, EF + B - c);
    return w.finish();
}

bool BARS_L_BR(const float& B, const float& H, const float& BF, const float& HF, const float& c,
               const int32_t& s, BAR_LAYOUT& bars)
{
    BarWriter w(bars, s);
    w.corners({{c, c}, {B - c, c}, {BF - c, c}, {c, HF - c}, {B - c, HF - c}, {BF - c, HF - c},
               {c, H - c}, {B - c, H - c}});
    w.segment(Along::x, BF - c, -1.0f, BF - B, c, HF - c);
    w.segment(Along::y, H - c, -1.0f, H - HF, c, B - c);
    return w.finish();
}

bool BARS_L_BL(const float& B, const float& H, const float& BF, const float& HF, const float& c,
               const int32_t& s, BAR_LAYOUT& bars)
{
    BarWriter w(bars, s);
    const float web = BF - B;  // left face of the web
    w.corners({{c, c}, {web + c, c}, {BF - c, c}, {c, HF - c}, {web + c, HF - c}, {BF - c, HF - c},
               {web + c, H - c}, {BF - c, H - c}});
    w.segment(Along::x, c, 1.0f, BF - B, c, HF - c);
    w.segment(Along::y, H - c, -1.0f, H - HF, web + c, BF - c);
    return w.finish();
}

bool BARS_L_TL(const float& B, const float& H, const float& BF, const float& HF, const float& c,
               const int32_t& s, BAR_LAYOUT& bars)
{
    BarWriter w(bars, s);
    const float web = BF - B;
    w.corners({{web + c, c}, {BF - c, c}, {c, H - HF + c}, {web + c, H - HF + c},
               {BF - c, H - HF + c}, {c, H - c}, {web + c, H - c}, {BF - c, H - c}});
    w.segment(Along::x, c, 1.0f, BF - B, H - c, H - HF + c);
    w.segment(Along::y, c, 1.0f, H - HF, web + c, BF - c);
    return w.finish();
}

bool BARS_L_TR(const float& B, const float& H, const float& BF, const float& HF, const float& c,
               const int32_t& s, BAR_LAYOUT& bars)
{
    BarWriter w(bars, s);
    w.corners({{c, c}, {B - c, c}, {c, H - HF + c}, {B - c, H - HF + c}, {BF - c, H - HF + c},
               {c, H - c}, {B - c, H - c}, {BF - c, H - c}});
    w.segment(Along::x, BF - c, -1.0f, BF - B, H - c, H - HF + c);
    w.segment(Along::y, c, 1.0f, H - HF, c, B - c);
    return w.finish();
}

bool BARS_I(const float& B, const float& H, const float& BF, const float& HF, const float& EF,
            const float& BF2, const float& HF2, const float& EF2, const float& c, const int32_t& s,
            BAR_LAYOUT& bars)
{
    BarWriter w(bars, s);
    const float m = std::max(EF, EF2);
    w.corners({{m + c, c}, {m + B - c, c}, {m + c, HF2 - c}, {m + B - c, HF2 - c}, {m + c, H - c},
               {m + B - c, H - c}, {m + c, H - HF + c}, {m + B - c, H - HF + c}});

    // The flange overhangs: bottom left, bottom right, top left, top right.
    struct Overhang {
        float length;
        float end;  // x of the corner bar at the overhang's outer end
        float dir;  // toward the web
        float first;
        float second;
    };
    const Overhang overhangs[] = {
        {EF2, m - EF2 + c, 1.0f, c, HF2 - c},
        {BF2 - EF2 - B, m - EF2 + BF2 - c, -1.0f, c, HF2 - c},
        {EF, m - EF + c, 1.0f, H - c, H - HF + c},
        {BF - EF - B, m - EF + BF - c, -1.0f, H - c, H - HF + c},
    };
    for (const Overhang& o : overhangs)
        if (o.length > 0.0f) w.corners({{o.end, o.first}, {o.end, o.second}});
    for (const Overhang& o : overhangs)
        if (o.length > 0.0f) w.segment(Along::x, o.end, o.dir, o.length, o.first, o.second);
    // The web between the flange faces.
    w.segment(Along::y, HF2, 1.0f, H - HF - HF2, m + c, m + B - c);
    return w.finish();
}

bool BARS_CROSS(const float& B, const float& H, const float& BF, const float& HF, const float& EF,
                const float& DF, const float& c, const int32_t& s, BAR_LAYOUT& bars)
{
    BarWriter w(bars, s);
    const float lower = H - DF - HF + c;  // bar line above the flange's bottom face
    const float upper = H - DF - c;       // bar line below its top face
    w.corners({{EF + c, c}, {EF + B - c, c}, {EF + c, H - c}, {EF + B - c, H - c}, {c, lower},
               {EF + c, lower}, {EF + B - c, lower}, {BF - c, lower}, {c, upper}, {EF + c, upper},
               {EF + B - c, upper}, {BF - c, upper}});
    w.segment(Along::x, c, 1.0f, EF, upper, lower);
    w.segment(Along::x, BF - c, -1.0f, BF - EF - B, upper, lower);
    w.segment(Along::y, H - c, -1.0f, DF, EF + c, EF + B - c);
    w.segment(Along::y, c, 1.0f, H - DF - HF, EF + c, EF + B - c);
    return w.finish();
}

void BAR_FIT_COUNT(const float& L, const int32_t& d, int32_t& count)
{
    count = d > -50 ? trunc_int((L - 50.0f) / (static_cast<float>(d) + 50.0f)) : 0;
}
