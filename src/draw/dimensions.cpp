/*
 * Builds the host's dimension call from two points, the style sizes and a few codes, and leaves
 * the drawing to PH_DIMLINE. The style sizes sit in the shared CDIMVARS; a dimension scales them
 * into a ten-slot record, finds its length and text, and packs the text placement into one code.
 * DIM and DIM2GZ make their text from the length, DIMSCAL hands a scaled value to DIMDAT, which
 * turns it into text for DIMA, and DIMN repeats DIM.
 */
#include "draw/dimensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "host/draw_style.h"
#include "host/ph.h"
#include "rt/truth.h"
#include "shared/cdimvars.h"

namespace {

constexpr float kDegrees = 57.29578f;
constexpr int kValueField = 20;
constexpr int kIntField = 80;
constexpr int32_t kPlacementBase = 1000001000;
constexpr int32_t kOpenFirst = -3;
constexpr int32_t kOpenSecond = -1;
constexpr int32_t kNoShift = 3;   // DIMA's text-position code that never moves the text

using Sizes = std::array<float, 10>;

void refresh_sizes()
{
    // A text height below 0.005 counts as not yet read. Once it is larger, a change of style
    // reaches the sizes only through another call of RDDIMVARS.
    if (std::fabs(CDIMVARS.COMPH) < 0.005f) RDDIMVARS();
}

// A style size times the scale's magnitude, when the size is positive.
float scaled(float v, float s) { return v > 0.0f ? v * s : v; }

// The size record with the text, tick and end slots filled; the extension
// slot 4 and the clearance slots 5 and 8 are the caller's.
Sizes base_sizes(int32_t iend, float scale)
{
    // The sign of scale only tells how the second point is given, so the sizes use its magnitude.
    const float s = std::fabs(scale);
    const float ext = scaled(CDIMVARS.EXTEND, s);
    Sizes r{};
    r[0] = scaled(CDIMVARS.COMPW, s);
    r[1] = scaled(CDIMVARS.COMPH, s);
    r[2] = scaled(CDIMVARS.TICK, s) * 0.7071f;
    // An open end gets -1 instead of the extension. Any other iend, including one that carries a
    // number, leaves both ends with ext.
    r[5] = iend == kOpenFirst ? -1.0f : ext;
    r[8] = iend == kOpenSecond ? -1.0f : ext;
    return r;
}

Sizes dim_sizes(float over, float reach, int32_t iend, float scale)
{
    Sizes r = base_sizes(iend, scale);
    // over = 2 with reach = 10 gives -12 in slot 3, over = -2 gives 12: the sign of over picks the
    // side and that of reach is dropped.
    const float length = std::fabs(reach) + std::fabs(over);
    r[3] = over > 0.0f ? -length : length;
    r[4] = r[7] = std::fabs(over);
    return r;
}

// The second measured point: given, or at distance X2 in direction Y2 when
// the scale is negative.
void second_point(float x1, float y1, float x2, float y2, float scale, float& px, float& py)
{
    px = x2;
    py = y2;
    if (scale < 0.0f) PH_POLARPT(x1, y1, y2, x2, px, py);
}

// The placement code: the text moves (by IPOS) only when it is wider than
// the dimension's length.
int32_t placement(int32_t ipos, int32_t nch, float char_width, float length, bool fixed_text, int32_t alignment)
{
    // A text that fits adds no shift. A wide one with ipos 2 and alignment 1 gives 1000001000 +
    // 400 + 1 = 1000001401. Code 3 keeps the shift at 0 only with fixed_text; otherwise it falls
    // to 200.
    int32_t shift = 0;
    if (static_cast<float>(nch) * char_width > length) {
        if (ipos == -1)
            shift = 100;
        else if (ipos == 0 || ipos == 1)
            shift = 800;
        else if (ipos == 2)
            shift = 400;
        else if (!(fixed_text && ipos == kNoShift))
            shift = 200;
    }
    return kPlacementBase + shift + alignment;
}

// The number a dimension shows: IEND / 10 above 10, else the length rounded
// to a whole unit and then to the rounding step of CDIMVARS.
int32_t shown_value(int32_t iend, float length)
{
    // iend = 12345 shows 1234, whatever the length, and skips the rounding step.
    if (iend > 10) return iend / 10;
    int32_t v = rt::NINT(length);
    const int32_t m = CDIMVARS.ROUNDSTEP;
    if (m > 0) {
        // With m = 5, 1233 leaves r = 3 and goes up to 1235, while 1232 goes down to 1230; an
        // exact half goes up.
        const int32_t r = v % m;
        v = 2 * r >= m ? v - r + m : v - r;
    }
    return v;
}

// The host's text of a whole number in a field of 20.
struct ValueText {
    char text[kValueField];
    int32_t n = 0;
    explicit ValueText(int32_t v)
    {
        std::memset(text, ' ', sizeof text);
        PH_REAL2STR(v, text, kValueField, n);
        // The count comes from the host; holding it to the field keeps later reads of text within
        // its 20 characters.
        n = std::clamp(n, 0, kValueField);
    }
};

// The measured points of DIM and DIMA with their size record and length,
// after the style sizes are refreshed and the dimension layer's pen set.
struct Measured {
    float x2 = 0.0f, y2 = 0.0f;
    Sizes sizes{};
    float length = 0.0f;
};

Measured measure(float x1, float y1, float x2, float y2, float over, float reach, int32_t iend, float scale)
{
    // Has to precede dim_sizes, which reads CDIMVARS.
    refresh_sizes();
    SETLAYERPEN("基础标注尺寸");
    Measured m;
    second_point(x1, y1, x2, y2, scale, m.x2, m.y2);
    m.sizes = dim_sizes(over, reach, iend, scale);
    // Uses the resolved second point, since with a negative scale x2 and y2 are a distance and a
    // direction.
    m.length = std::hypot(m.x2 - x1, m.y2 - y1);
    return m;
}

void dimline(int32_t n, const char* text, const Sizes& s, float x1, float y1, float x2, float y2, float offset,
             int32_t reach, int32_t code)
{
    const float angle = 0.0f;
    PH_DIMLINE(n, text, std::max(n, 0), s.data(), x1, y1, x2, y2, angle, offset, reach, code);
}

}  // namespace

void RDDIMVARS()
{
    // Kept unscaled because base_sizes multiplies by each call's own scale; scaled values here
    // would be scaled twice.
    const float unscaled = 0.0f;
    GETTXTSIZE("构件尺寸", CDIMVARS.COMPW, CDIMVARS.COMPH, unscaled);
    GETTXTSIZE("轴线标注", CDIMVARS.AXISW, CDIMVARS.AXISH, unscaled);
    GETDIMTXTSIZE("尺寸起止符号", CDIMVARS.TICK, unscaled);
    GETDIMTXTSIZE("尺寸外伸线", CDIMVARS.EXTEND, unscaled);
}

void DIM(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& OVER, const float& REACH,
         const float& /*UNUSED*/, const int32_t& IEND, const int32_t& IPOS, const float& SCALE)
{
    const Measured m = measure(X1, Y1, X2, Y2, OVER, REACH, IEND, SCALE);
    const ValueText value(shown_value(IEND, m.length));
    const int32_t code = placement(IPOS, value.n, m.sizes[0], m.length, false, 0);
    dimline(value.n, value.text, m.sizes, X1, Y1, m.x2, m.y2, -OVER, rt::NINT(REACH), code);
}

void DIMA(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& OVER, const float& REACH,
          const float& /*UNUSED*/, const int32_t& IEND, const int32_t& IPOS, const float& SCALE, const char* TEXT,
          int TEXT_len, const int32_t& NCH)
{
    const Measured m = measure(X1, Y1, X2, Y2, OVER, REACH, IEND, SCALE);
    const int32_t n = std::clamp(NCH, 0, std::max(TEXT_len, 0));
    const int32_t code = placement(IPOS, n, m.sizes[0], m.length, true, 0);
    // Unlike in DIM, offset and reach go to the host as 0; OVER and REACH act here only through
    // the size record.
    dimline(n, TEXT, m.sizes, X1, Y1, m.x2, m.y2, 0.0f, 0, code);
}

void DIM2GZ(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& AX, const float& AY,
            const float& BX, const float& BY, const float&, const float&, const float&, const int32_t& IEND,
            const int32_t& IPOS, const float& SCALE)
{
    refresh_sizes();
    float x1 = X1, y1 = Y1, x2 = 0.0f, y2 = 0.0f;
    second_point(X1, Y1, X2, Y2, SCALE, x2, y2);
    Sizes s = base_sizes(IEND, SCALE);
    float clearance = 3.0f * std::fabs(SCALE);

    // When A and B coincide, atan2(0, 0) is 0 and the reference line counts as horizontal.
    const float theta = std::atan2(BY - AY, BX - AX) * kDegrees;
    int32_t alignment = 0;
    float length = 0.0f;
    if (std::fabs(theta) < 0.005f || std::fabs(theta) > 179.995f) {
        alignment = 1;
        // Here and in the vertical case slot 3 carries a coordinate of the reference line, not a
        // signed distance as in the aligned case.
        s[3] = AY;
        length = std::fabs(x2 - x1);
    } else if (std::fabs(std::fabs(theta) - 90.0f) < 0.005f) {
        alignment = 2;
        s[3] = AX;
        length = std::fabs(y2 - y1);
    } else {
        const float c = std::cos(theta / kDegrees);
        const float sn = std::sin(theta / kDegrees);
        // u1 and u2 are the signed distances of the points from A-B, t1 and t2 their positions
        // along it.
        const float u1 = (y1 - AY) * c - (x1 - AX) * sn;
        const float u2 = (y2 - AY) * c - (x2 - AX) * sn;
        const float t1 = (x1 - AX) * c + (y1 - AY) * sn;
        const float t2 = (x2 - AX) * c + (y2 - AY) * sn;
        // The farther point moves along the line's normal (-sin, cos).
        float u = u1;
        // With u1 = 100 and u2 = 300 the second point moves back by 200. Both then lie 100 from
        // A-B, so the length taken below is the distance measured along the reference line.
        if (std::fabs(u1) < std::fabs(u2)) {
            x2 += (u2 - u1) * sn;
            y2 -= (u2 - u1) * c;
        } else {
            x1 += (u1 - u2) * sn;
            y1 -= (u1 - u2) * c;
            u = u2;
        }
        length = std::hypot(x2 - x1, y2 - y1);
        // The clearance may not exceed the distance to A-B: at scale 50, 150 drops to 100 when u
        // is 100.
        clearance = std::min(std::fabs(u), clearance);
        // The sign depends on the side and on the order of the points along A-B: u = 100 gives 100
        // when t1 < t2 and -100 when the points are swapped.
        s[3] = ((u > 0.0f) == (t1 > t2)) ? -std::fabs(u) : std::fabs(u);
    }
    s[4] = s[7] = clearance;
    const ValueText value(shown_value(IEND, length));
    const int32_t code = placement(IPOS, value.n, s[0], length, false, alignment);
    dimline(value.n, value.text, s, x1, y1, x2, y2, 0.0f, 0, code);
}

void DIMDAT(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& OVER, const float& REACH,
            const float& UNUSED, const int32_t& IEND, const int32_t& IPOS, const float& SCALE, const float& VALUE)
{
    const int32_t k = rt::NINT(VALUE);
    char text[kIntField];
    std::memset(text, ' ', sizeof text);
    int32_t n = 0;
    PH_INT2STR(k, text, kIntField, n);
    // IEND can still open an end here, but a number carried in it is not shown, as DIMA takes its
    // text ready-made.
    DIMA(X1, Y1, X2, Y2, OVER, REACH, UNUSED, IEND, IPOS, SCALE, text, kIntField, n);
}

void DIMSCAL(const float& X1, const float& Y1, const float& X2, const float& Y2, const float& OVER,
             const float& REACH, const float& UNUSED, const int32_t& IEND, const int32_t& IPOS, const float& SCALE,
             const float& FACTOR)
{
    // The length is cut to a whole number before scaling, so 999.9 counts as 999.
    const float k = static_cast<float>(rt::INT(PH_DIST(X1, Y1, X2, Y2)));
    const int32_t step = CDIMVARS.VALSTEP;
    const float step_f = static_cast<float>(step);
    // k = 1234, FACTOR = 0.5 and a step of 5 give 617 / 5 = 123.4, then 123 · 5 = 615. Without a
    // step, the product is still rounded to a whole number in DIMDAT.
    const float value = step > 0 ? static_cast<float>(rt::NINT(k * FACTOR / step_f)) * step_f : k * FACTOR;
    DIMDAT(X1, Y1, X2, Y2, OVER, REACH, UNUSED, IEND, IPOS, SCALE, value);
}

void DIMN(const int32_t& N, const float* X1, const float* Y1, const float* X2, const float* Y2, const float& OVER,
          const float& REACH, const float& UNUSED, int32_t& IEND, const int32_t& IPOS, const float& SCALE)
{
    for (int32_t i = 0; i < N; ++i) {
        // Written to the caller's variable, which holds 0 after a run with N > 0. Neither value
        // opens an end or carries a number, so each dimension shows its own length.
        IEND = i + 1 < N ? 1 : 0;
        DIM(X1[i], Y1[i], X2[i], Y2[i], OVER, REACH, UNUSED, IEND, IPOS, SCALE);
    }
}
