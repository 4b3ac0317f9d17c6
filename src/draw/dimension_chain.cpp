/*
 * Turns scattered points into one dimension chain. project reduces them to an ordered list of
 * distinct feet on the line, and the later steps draw from that list instead of the points. DIMMP
 * draws the dimension line and the extension lines first, then the marks, then the span texts,
 * setting the pen anew for each group.
 */
#include "draw/dimension_chain.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "draw/text_by_line.h"
#include "host/draw_style.h"
#include "host/ph.h"
#include "rt/truth.h"

namespace {

constexpr int32_t kMaxPoints = 1024;
constexpr float kSameFoot = 2.5f;
constexpr float kEighthTurn = 0.7853982f;
constexpr int kTextField = 80;

struct Foot {
    float t, x, y;
};

// The feet in ascending order of their position t along the line.
std::vector<Foot> project(int32_t n, const float* x, const float* y, float a, float x0, float y0)
{
    const float c = std::cos(a);
    const float s = std::sin(a);
    std::vector<Foot> feet;
    for (int32_t i = 0; i < n; ++i) {
        const float t = (x[i] - x0) * c + (y[i] - y0) * s;
        auto at = feet.begin();
        while (at != feet.end() && at->t < t - kSameFoot) ++at;
        if (at != feet.end() && std::fabs(at->t - t) <= kSameFoot) continue;
        feet.insert(at, Foot{t, x0 + t * c, y0 + t * s});
    }
    return feet;
}

void draw_marks(const std::vector<Foot>& feet, int32_t mark, float a, float scale)
{
    SETLAYERPEN("基础标注尺寸短斜线");
    const int32_t kind = mark < 0 ? -mark : mark;
    // Half of the slash, at 45 degrees to the line; the whole stroke is 2 · scale long.
    const float mx = scale * std::cos(a + kEighthTurn);
    const float my = scale * std::sin(a + kEighthTurn);
    for (const Foot& f : feet) {
        if (kind == 2) {
            const float r = 0.5f * scale;
            const int32_t fill = 1;
            PH_DISC(f.x, f.y, r, fill);
        } else if (kind == 1) {
            PH_LINE(f.x + mx, f.y + my, f.x - mx, f.y - my);
        }
    }
}

void draw_span_texts(const std::vector<Foot>& feet, float w, float h)
{
    SETLAYERPEN("基础标注尺寸数字");
    for (std::size_t i = 0; i + 1 < feet.size(); ++i) {
        const Foot& p = feet[i];
        const Foot& q = feet[i + 1];
        const float d = PH_DIST(p.x, p.y, q.x, q.y);
        // d = 1234 gives 247.299, cut to 247, so 1235 is written. The 0.499 sends an exact half
        // down: 12.5 becomes 10.
        const int32_t k = 5 * rt::INT(0.2f * d + 0.499f);
        if (k <= 0) continue;
        char text[kTextField];
        std::memset(text, ' ', sizeof text);
        int32_t n = 0;
        PH_INT2STR(k, text, kTextField, n);
        DRAWZFBYLINE(n, text, kTextField, w, h, p.x, p.y, q.x, q.y);
    }
}

}  // namespace

void DIMMP(const int32_t& N, const float* X, const float* Y, const float& A, const float& X0, const float& Y0,
           const float& XE, const float& YE, const float& OVER, const int32_t& MARK, const float& SCALE)
{
    if (N < 2 || N > kMaxPoints) return;
    const std::vector<Foot> feet = project(N, X, Y, A, X0, Y0);
    if (feet.size() < 2) return;
    float w = 0.0f, h = 0.0f;
    GETTXTSIZE("构件尺寸", w, h, SCALE);

    const float c = std::cos(A);
    const float s = std::sin(A);
    const float o = OVER;
    SETLAYERPEN("基础标注尺寸");
    const Foot& first = feet.front();
    const Foot& last = feet.back();
    PH_LINE(first.x - o * c, first.y - o * s, last.x + o * c, last.y + o * s);

    // Extension lines from the side of E back a little past the line.
    const float dn = (YE - Y0) * c - (XE - X0) * s;
    // dn is the signed distance of (XE, YE) from the line, so (nx, ny) leads straight across to
    // the parallel through that point.
    const float nx = -s * dn;
    const float ny = c * dn;
    // Each component takes the sign opposite to nx or ny, which puts the overrun on the far side
    // of the line from E: with A = 0 and dn = 500, ny is 500 and by is -|o|.
    const float bx = nx >= 0.0f ? -std::fabs(o * s) : std::fabs(o * s);
    const float by = ny >= 0.0f ? -std::fabs(o * c) : std::fabs(o * c);
    for (const Foot& f : feet) PH_LINE(f.x + nx, f.y + ny, f.x + bx, f.y + by);

    draw_marks(feet, MARK, A, SCALE);
    if (MARK < 0) return;
    draw_span_texts(feet, w, h);
}
