/*
 * Sorts a flanged section into a shape case and computes its area and second moments. SHAPE_CLASS
 * compares the flange widths with the web's and tries the cases in a fixed order; a lone flange
 * set below the top goes to single_flange, which may have quarter_turn rewrite the section.
 * SECT_PROP splits the section it is given into three rectangles, so after a turn it measures the
 * turned one.
 */
#include "rcdesign/shape_class.h"

#include <array>
#include <cmath>

namespace {

// One rectangle of the section: width, height, centre y from the bottom,
// centre x from the web axis.
struct Part {
    float w;
    float h;
    float y;
    float x;
};

// Turns the section by a quarter turn for cases 9 and 10.
void quarter_turn(BIAX_SECTION& sec, SHAPE_DIMS& d, bool left)
{
    // The copy is needed because the fields trade places: the old flange becomes the upright web
    // and the old web the bottom flange.
    const BIAX_SECTION old = sec;
    const float g = old.h - old.hf - old.t;
    d.BF = old.h;
    d.HF = old.b;
    sec.h = old.bf;
    sec.bf = 0.0f;
    sec.b = old.hf;
    sec.hf = 0.0f;
    sec.bf2 = old.h;
    sec.hf2 = old.b;
    // With h = 600, hf = 100, t = 150 and the web at the left end, EF is 150 and the new t is 300
    // - 150 - 50 = 100. This agrees with EF = d2/2 - t = 250 - 100 in SHAPE_CLASS, and the two
    // lines must stay in step.
    d.EF = left ? old.t : g;
    sec.t = left ? old.h / 2.0f - old.t - old.hf / 2.0f : old.hf / 2.0f + old.t - old.h / 2.0f;
}

// A single flange within the height (case 8 and its kin).
int32_t single_flange(BIAX_SECTION& sec, SHAPE_DIMS& d, float d1)
{
    d.EF = d1 / 2.0f - sec.s;
    d.BF = sec.bf;
    d.HF = sec.hf;
    const float g = sec.h - sec.hf - sec.t;
    // A positive s puts the web left of the flange's centre line; at half the surplus width it
    // reaches the flange's end.
    const bool end_left = sec.s >= d1 / 2.0f;
    const bool end_right = sec.s <= -d1 / 2.0f;
    // A turn needs at least 10 mm of web both above and below the flange.
    if (g >= 10.0f && sec.t >= 10.0f) {
        if (end_left) {
            quarter_turn(sec, d, true);
            return shape_case::quarter_left;
        }
        if (end_right) {
            quarter_turn(sec, d, false);
            return shape_case::quarter_right;
        }
        return 8;
    }
    if (g >= 10.0f) return end_right ? 6 : end_left ? 5 : 1;
    return end_right ? 4 : end_left ? 3 : 2;
}

}  // namespace

void SHAPE_CLASS(BIAX_SECTION& sec, SHAPE_DIMS& d, int32_t& shape)
{
    d = SHAPE_DIMS{sec.b, 0.0f, 0.0f, 0.0f};
    shape = 0;
    // A flange within 5 mm of the web's width counts as absent. Width 0 does not mean the same:
    // with b = 200 the difference is -200, which matches no flanged case, and shape stays 0.
    const float d1 = sec.bf - sec.b;
    const float d2 = sec.bf2 - sec.b;
    const float s = sec.s, t = sec.t;
    const auto first = [&] { d.BF = sec.bf, d.HF = sec.hf; };
    const auto second = [&] { d.BF = sec.bf2, d.HF = sec.hf2; };
    if (std::fabs(d1) <= 5.0f && std::fabs(d2) <= 5.0f) {
        shape = 0;
    } else if (t < 5.0f && d1 / 2.0f > std::fabs(s) + 5.0f && d1 > 5.0f && std::fabs(d2) < 5.0f) {
        // This case has to come before 5 and 6, whose tests ask for no overhang on both sides.
        // With d1 = 400 and s = 190, 200 > 195 holds and EF is 10; at s = 196 the section falls
        // through to 6.
        shape = 1, first(), d.EF = d1 / 2.0f - s;
    } else if (d2 / 2.0f > std::fabs(t) + 5.0f && d2 > 5.0f && std::fabs(d1) < 5.0f) {
        shape = 2, second(), d.EF = d2 / 2.0f - t;
    } else if (t >= 0.0f && d2 > 5.0f && std::fabs(d1) < 5.0f) {
        shape = 3, second();
    } else if (t < 0.0f && d2 > 5.0f && std::fabs(d1) < 5.0f) {
        shape = 4, second();
    } else if (t <= 5.0f && s <= 0.0f && d1 > 5.0f && std::fabs(d2) < 5.0f) {
        shape = 5, first();
    } else if (t <= 5.0f && s > 0.0f && d1 > 5.0f && std::fabs(d2) < 5.0f) {
        shape = 6, first();
    } else if (d1 > 5.0f && d2 > 5.0f) {
        shape = 7, first(), d.EF = d1 / 2.0f - s, d.EF2 = d2 / 2.0f - t;
    } else if (t > 5.0f && d1 > 5.0f && std::fabs(d2) < 5.0f) {
        shape = single_flange(sec, d, d1);
    }
}

void SECT_PROP(const BIAX_SECTION& sec, const float& alpha, SECT_PROP_OUT& out)
{
    out = SECT_PROP_OUT{};
    if (!(sec.b > 0.1f) || !(sec.h > 0.1f)) return;
    std::array<Part, 3> parts{};
    if (sec.bf2 != 0.0f || sec.t <= 0.1f) {
        const float hw = sec.h - sec.hf - sec.hf2;
        parts = {Part{sec.bf, sec.hf, sec.hf2 + hw + sec.hf / 2.0f, sec.s},
                 Part{sec.b, hw, sec.hf2 + hw / 2.0f, 0.0f},
                 Part{sec.bf2, sec.hf2, sec.hf2 / 2.0f, sec.t}};
    } else {
        // A cross: the web and two arms from the web axis outward, the web
        // s off the flange's centre line, the flange t below the top.
        const float arm1 = (sec.bf - sec.b) / 2.0f - sec.s;
        const float arm2 = (sec.bf - sec.b) / 2.0f + sec.s;
        const float y = sec.h - sec.t - sec.hf / 2.0f;
        parts = {Part{sec.b, sec.h, sec.h / 2.0f, 0.0f}, Part{arm1, sec.hf, y, -arm1 / 2.0f},
                 Part{arm2, sec.hf, y, arm2 / 2.0f}};
    }
    float A = 0.0f, Sx = 0.0f, Sy = 0.0f;
    for (const Part& p : parts) {
        const float a = p.w * p.h;
        A += a;
        Sx += a * p.x;
        Sy += a * p.y;
    }
    if (!(A > 0.0f)) return;
    const float xc = Sx / A, yc = Sy / A;
    float Ix = 0.0f, Iy = 0.0f, Ixy = 0.0f;
    for (const Part& p : parts) {
        const float a = p.w * p.h;
        const float dx = p.x - xc, dy = p.y - yc;
        Ix += p.w * p.h * p.h * p.h / 12.0f + a * dy * dy;
        Iy += p.h * p.w * p.w * p.w / 12.0f + a * dx * dx;
        Ixy += a * dx * dy;
    }
    const float mean = (Ix + Iy) / 2.0f;
    const float radius = std::sqrt((Ix - Iy) * (Ix - Iy) + 4.0f * Ixy * Ixy) / 2.0f;
    out.A = A;
    out.I1 = mean + radius;
    out.I2 = mean - radius;
    // Rounding can bring I2 slightly below 0, and the square root would then give NaN.
    out.imin = std::sqrt(std::fmax(out.I2, 0.0f) / A);
    // alpha is in radians; 0 yields Iy and π/2 yields Ix. A plain 300 × 500 web at alpha = 0 gives
    // 2.125e9 - 1.0e9 = 1.125e9, a radius of sqrt(7500) = 86.6.
    const float Ia = mean - std::cos(2.0f * alpha) * (Ix - Iy) / 2.0f + std::sin(2.0f * alpha) * Ixy;
    out.ialpha = std::sqrt(std::fmax(Ia, 0.0f) / A);
}
