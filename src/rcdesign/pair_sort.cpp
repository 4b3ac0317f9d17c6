#include "rcdesign/pair_sort.h"

#include <algorithm>
#include <cmath>

namespace {

// The work stack: pairs of 16-bit positions in fixed storage.
constexpr int32_t STACK_PAIRS = 51;
constexpr int32_t MAX_PAIRS = 32767;

struct Element {
    float a;
    float b;
    int32_t perm;
};

// Tolerance within which two first values count as equal.
float tie_band(const Element& x, const Element& p)
{
    return 0.02f * std::fabs(x.b - p.b);
}

bool comes_after(const Element& x, const Element& p)
{
    const float t = tie_band(x, p);
    return x.a > p.a + t || (std::fabs(x.a - p.a) < t && x.b >= p.b);
}

bool comes_before(const Element& x, const Element& p)
{
    const float t = tie_band(x, p);
    return x.a < p.a - t || (std::fabs(x.a - p.a) < t && x.b <= p.b);
}

class Pairs {
public:
    Pairs(float* a, float* b, int32_t* perm) : a_(a), b_(b), perm_(perm) {}

    Element at(int32_t k) const { return {a_[k - 1], b_[k - 1], perm_[k - 1]}; }
    void put(int32_t k, const Element& e)
    {
        a_[k - 1] = e.a;
        b_[k - 1] = e.b;
        perm_[k - 1] = e.perm;
    }
    void move(int32_t from, int32_t to) { put(to, at(from)); }

    int32_t pivot_position(int32_t lo, int32_t hi) const
    {
        const int32_t mid = (lo + hi) / 2;
        if (comes_after(at(lo), at(hi)) && comes_after(at(hi), at(mid))) return hi;
        if (comes_after(at(lo), at(mid)) && comes_after(at(mid), at(hi))) return mid;
        return lo;
    }

    // Splits lo..hi about a pivot and returns the pivot's final position.
    int32_t partition(int32_t lo, int32_t hi)
    {
        const int32_t q = pivot_position(lo, hi);
        const Element pivot = at(q);
        move(lo, q);
        int32_t i = lo;  // the hole
        int32_t k = hi;
        while (i != k) {
            while (i < k && comes_after(at(k), pivot)) --k;
            if (i == k) break;
            move(k, i);  // the hole is now at k
            ++i;
            while (i < k && comes_before(at(i), pivot)) ++i;
            if (i >= k) {
                i = k;
                break;
            }
            move(i, k);  // the hole is now at i
            --k;
        }
        put(i, pivot);
        return i;
    }

private:
    float* a_;
    float* b_;
    int32_t* perm_;
};

}  // namespace

void SORT_PAIRS(const int32_t& N, float* A, float* B, int32_t* RANK, int32_t* PERM, int32_t& FLAG)
{
    FLAG = 1;
    if (N <= 0) return;
    for (int32_t k = 1; k <= N; ++k) {
        RANK[k - 1] = k;
        PERM[k - 1] = k;
    }
    if (N > MAX_PAIRS) {
        FLAG = 0;
        return;
    }

    // Depth limit in stack entries, two per pair: 71 for 2000 pairs, and
    // within the fixed storage for every admissible N.
    const int32_t limit = static_cast<int32_t>(6.0f * (std::log2(static_cast<float>(N)) + 1.0f));
    int16_t stack[2 * STACK_PAIRS];
    int32_t entries = 0;
    const auto push = [&](int32_t lo, int32_t hi) {
        stack[entries++] = static_cast<int16_t>(lo);
        stack[entries++] = static_cast<int16_t>(hi);
    };

    Pairs pairs(A, B, PERM);
    push(1, N);
    while (entries > 0) {
        int32_t hi = stack[--entries];
        int32_t lo = stack[--entries];
        while (lo < hi) {
            const int32_t j = pairs.partition(lo, hi);
            if (entries > limit - 2) {
                FLAG = 0;
                return;
            }
            // A pivot at the top leaves an empty right part, held as (hi, hi)
            // so that position N + 1 never has to fit in 16 bits.
            push(std::min(j + 1, hi), hi);
            hi = j - 1;
        }
    }
    for (int32_t k = 1; k <= N; ++k) RANK[PERM[k - 1] - 1] = k;
}
