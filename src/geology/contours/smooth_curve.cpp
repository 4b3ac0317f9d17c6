#include "geology/contours/smooth_curve.h"

#include <algorithm>
#include <cmath>

#include "geology/contours/contour_records.h"
#include "host/ph.h"

namespace {

constexpr float kSame = 0.0001f;
constexpr int kMostSteps = 19;  // steps are doubled while no more than this

struct P {
    float x, y;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(float s, P a) { return {s * a.x, s * a.y}; }
float length(P a) { return std::hypot(a.x, a.y); }
float cross(P a, P b) { return a.x * b.y - a.y * b.x; }

// The points in places 1 to n + 4 of the caller's arrays.
class Places {
public:
    Places(float* x, float* y) : x_(x), y_(y) {}
    P at(int i) const { return {x_[i - 1], y_[i - 1]}; }
    void set(int i, P p) { x_[i - 1] = p.x, y_[i - 1] = p.y; }

private:
    float* x_;
    float* y_;
};

// The clamp limits that the clamp code's digits ask for.
struct Clamp {
    int code;
    float xmin, xmax, ymin, ymax;
    P apply(P p) const
    {
        if (code / 1000 % 10 == 1) p.x = std::max(p.x, xmin);
        if (code / 100 % 10 == 1) p.x = std::min(p.x, xmax);
        if (code / 10 % 10 == 1) p.y = std::max(p.y, ymin);
        if (code % 10 == 1) p.y = std::min(p.y, ymax);
        return p;
    }
};

void segment(P a, P b, int32_t draw)
{
    if (draw < 1) ADD_DGX(a.x, a.y, b.x, b.y);
    else PH_LINE(a.x, a.y, b.x, b.y);
}

// Places 1, 2 and n + 3, n + 4 around the points in 3 to n + 2.
void extend(Places& p, int n)
{
    if (std::fabs(p.at(3).x - p.at(n + 2).x) < kSame && std::fabs(p.at(3).y - p.at(n + 2).y) < kSame) {
        p.set(1, p.at(n));
        p.set(2, p.at(n + 1));
        p.set(n + 3, p.at(4));
        p.set(n + 4, p.at(5));
        return;
    }
    p.set(2, (p.at(5) - p.at(4)) + p.at(3) - 2.0f * (p.at(4) - p.at(3)));
    p.set(1, (p.at(4) - p.at(3)) + p.at(2) - 2.0f * (p.at(3) - p.at(2)));
    p.set(n + 3, 2.0f * (p.at(n + 2) - p.at(n + 1)) + p.at(n + 2) - (p.at(n + 1) - p.at(n)));
    p.set(n + 4, 2.0f * (p.at(n + 3) - p.at(n + 2)) + p.at(n + 3) - (p.at(n + 2) - p.at(n + 1)));
}

// The tangent at place I, weighted by the bends on either side.
P tangent(const Places& p, int i)
{
    const P d1 = p.at(i - 1) - p.at(i - 2), d2 = p.at(i) - p.at(i - 1);
    const P d3 = p.at(i + 1) - p.at(i), d4 = p.at(i + 2) - p.at(i + 1);
    const float w1 = std::fabs(cross(d3, d4)), w2 = std::fabs(cross(d1, d2));
    // Where both sides are straight the weights vanish: the tangent then
    // follows the chords, so that points in a line give a straight curve
    // instead of one that swings out sideways.
    P a = w1 * d2 + w2 * d3;
    if (length(a) == 0.0f) a = d2 + d3;
    const float r = length(a);
    return r == 0.0f ? P{1.0f, 0.0f} : (1.0f / r) * a;
}

// The cubic piece from P0 to P1 with tangents T0 and T1 at S in 0 to 1.
struct Piece {
    P p0, t0, t1, d;
    float r;
    P at(float s) const
    {
        const P c2 = 3.0f * d - r * (2.0f * t0 + t1);
        const P c3 = r * (t0 + t1) - 2.0f * d;
        return p0 + (r * s) * t0 + (s * s) * c2 + (s * s * s) * c3;
    }
};

}  // namespace

void ADD_DGX(const float& x1, const float& y1, const float& x2, const float& y2)
{
    const int l = CDGLINE.LINE;
    if (l < 1 || l > contour::kLines) return;
    int32_t& n = CDGLINE.NSEG[l - 1];
    if (n < 0 || n >= contour::kSegments) return;
    float* s = CDGLINE.SEG[n][l - 1];
    s[0] = x1, s[1] = y1, s[2] = x2, s[3] = y2;
    ++n;
}

void DDD(const int32_t& count, const float* xs, const float* ys)
{
    for (int j = 0; j < count; ++j)
        for (int t = 0; t < 3; ++t) {
            const float d = std::fabs(ys[j] - CDGNEAR.TARGET[t]);
            if (d <= CDGNEAR.BEST[t]) {
                CDGNEAR.FOUND[t] = xs[j];
                CDGNEAR.BEST[t] = d;
            }
        }
}

void DG3(const int32_t& n, float* x, float* y, const int32_t& clamp, const float& xmin, const float& xmax,
         const float& ymin, const float& ymax, const float& tol, const int32_t& draw)
{
    if (n < 2 || x == nullptr || y == nullptr) return;
    Places p(x, y);
    for (int i = n; i >= 1; --i) p.set(i + 2, p.at(i));
    const bool closed = std::fabs(p.at(3).x - p.at(n + 2).x) < kSame && std::fabs(p.at(3).y - p.at(n + 2).y) < kSame;
    if (n < 3 || (closed && n < 4)) {
        for (int i = 4; i <= n + 2; ++i) segment(p.at(i - 1), p.at(i), draw);
        return;
    }
    extend(p, n);
    const Clamp limits{clamp, xmin, xmax, ymin, ymax};
    float t = 1.0f;
    float sx[2 * kMostSteps + 2], sy[2 * kMostSteps + 2];
    for (int i = 4; i <= n + 2; ++i) {
        const P p0 = p.at(i - 1), d = p.at(i) - p0;
        const Piece piece{p0, tangent(p, i - 1), tangent(p, i), d, length(d)};
        int k = static_cast<int>(std::lround(1.0f / t));
        while (k <= kMostSteps && length(piece.at(t) - p0) >= tol) {
            t /= 2.0f;
            k = static_cast<int>(std::lround(1.0f / t));
        }
        P last = piece.at(t);
        segment(p0, last, draw);
        sx[0] = last.x, sy[0] = last.y;
        for (int j = 2; j < k; ++j) {
            const P next = limits.apply(piece.at(static_cast<float>(j) * t));
            segment(last, next, draw);
            last = next;
            sx[j - 1] = last.x, sy[j - 1] = last.y;
        }
        if (k > 1) segment(last, p.at(i), draw);
        sx[k - 1] = p.at(i).x, sy[k - 1] = p.at(i).y;
        DDD(k, sx, sy);
    }
}
