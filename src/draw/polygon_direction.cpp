/*
 * Finds a polygon's main direction by trying three side choosers in turn and taking the angle of
 * the chosen side. Each chooser returns a 1-based side number, with 0 meaning no choice, and
 * POLY_ANG moves on to the next one only on 0. They share the small vector helpers, which wrap
 * point numbers around the closed outline.
 */
#include "draw/polygon_direction.h"

#include <cmath>

namespace {

struct Vec {
    float x = 0.0f;
    float y = 0.0f;
};

// With n = 1 both neighbours are the point itself, so its side has zero length and no chooser
// takes it.
int32_t next_point(int32_t k, int32_t n) { return k == n ? 1 : k + 1; }
int32_t previous_point(int32_t k, int32_t n) { return k == 1 ? n : k - 1; }

// From point i to point j (1-based).
Vec between(const float* X, const float* Y, int32_t i, int32_t j)
{
    return {X[j - 1] - X[i - 1], Y[j - 1] - Y[i - 1]};
}

Vec side(const float* X, const float* Y, int32_t k, int32_t n)
{
    return between(X, Y, k, next_point(k, n));
}

float length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Truncated to a whole number, as the choosers compare lengths.
float whole_length(Vec v) { return std::trunc(length(v)); }

// |cos| of the angle between two directions; a zero-length direction has no
// angle and gives -1, which never qualifies.  Taken as |a.b| / sqrt(|a|^2 |b|^2)
// so that exactly parallel sides give exactly 1.
float abs_cos(Vec a, Vec b)
{
    const double la2 = static_cast<double>(a.x) * a.x + static_cast<double>(a.y) * a.y;
    const double lb2 = static_cast<double>(b.x) * b.x + static_cast<double>(b.y) * b.y;
    if (la2 == 0.0 || lb2 == 0.0) return -1.0f;
    const double dot = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y;
    return static_cast<float>(std::fabs(dot) / std::sqrt(la2 * lb2));
}

}  // namespace

void MAX90DEGSIDE(const int32_t& N, const float* X, const float* Y, int32_t& K)
{
    K = 0;
    // Starting at 0 with a strict comparison rejects sides that truncate to length 0 and keeps the
    // first of equals: a 400 by 300 rectangle starting with a long side gives K = 1, not 3.
    float best = 0.0f;
    for (int32_t k = 1; k <= N; ++k) {
        const Vec back = between(X, Y, k, previous_point(k, N));
        const Vec ahead = between(X, Y, k, next_point(k, N));
        // Both vectors point away from corner k, so a right angle gives a value near 0; the -1 of
        // a zero-length side is rejected below.
        const float c = abs_cos(back, ahead);
        if (c < 0.0f || c > 0.05f) continue;
        const float l = whole_length(ahead);
        if (l > best) {
            best = l;
            K = k;
        }
    }
}

void MAXPARALLELSIDE(const int32_t& N, const float* X, const float* Y, int32_t& K)
{
    K = 0;
    float best = 0.0f;
    for (int32_t i = 1; i <= N; ++i) {
        for (int32_t j = i + 1; j <= N; ++j) {
            const float c = abs_cos(side(X, Y, i, N), side(X, Y, j, N));
            if (c > best) {
                best = c;
                K = i;
            }
        }
    }
    // The limit is applied to the best pair after the search, so K never names a pair that is
    // merely the least skewed.
    if (best < 0.998f) K = 0;
}

void MAXLENGHTSIDE(const int32_t& N, const float* X, const float* Y, int32_t& K)
{
    K = 0;
    float best = 0.0f;
    for (int32_t k = 1; k <= N; ++k) {
        const float l = whole_length(side(X, Y, k, N));
        if (l > best) {
            best = l;
            K = k;
        }
    }
}

void POLY_ANG(const int32_t& N, const float* X, const float* Y, float& ANG)
{
    ANG = 0.0f;
    if (N < 1) return;
    int32_t k = 0;
    MAX90DEGSIDE(N, X, Y, k);
    if (k == 0) MAXPARALLELSIDE(N, X, Y, k);
    if (k == 0) MAXLENGHTSIDE(N, X, Y, k);
    // Reached when no side is even 1 long; a single point then gives atan2(0, 0), which is 0.
    if (k == 0) k = 1;
    const Vec d = side(X, Y, k, N);
    ANG = std::atan2(d.y, d.x);
}
