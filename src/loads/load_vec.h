// The load values of one node (five) or one grid line (three) under one load
// code, and the key of a line load.  Plain value types: a new vector holds
// zeros.
//
// Of a line load's three values the load combination uses value 1 and value 2
// only: the comparisons look at those two, and the scaled copy and the sum
// compute those two and set value 3 to 0.  Value 3 is still stored, copied,
// added and filled.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

template <std::size_t N, std::size_t Combined>
struct LoadVec {
    static_assert(Combined <= N);
    static constexpr std::size_t kValues = N;

    std::array<float, N> v{};

    void Clear() { v.fill(0.0f); }
    void Fill(float s) { v.fill(s); }
    void Add(const LoadVec& w)
    {
        for (std::size_t k = 0; k < N; ++k) v[k] += w.v[k];
    }
    // True as soon as one combined value differs from w's by more than 0.001.
    bool Differs(const LoadVec& w) const
    {
        for (std::size_t k = 0; k < Combined; ++k)
            if (std::fabs(v[k] - w.v[k]) > 0.001f) return true;
        return false;
    }
    // Every combined value equals s exactly (-0.0 equals 0).
    bool AllEqual(float s) const
    {
        for (std::size_t k = 0; k < Combined; ++k)
            if (v[k] != s) return false;
        return true;
    }
    // s times w's combined values; the others 0.
    static LoadVec Scaled(float s, const LoadVec& w)
    {
        LoadVec r;
        for (std::size_t k = 0; k < Combined; ++k) r.v[k] = s * w.v[k];
        return r;
    }
    // The sums of a's and b's combined values; the others 0.
    static LoadVec Sum(const LoadVec& a, const LoadVec& b)
    {
        LoadVec r;
        for (std::size_t k = 0; k < Combined; ++k) r.v[k] = a.v[k] + b.v[k];
        return r;
    }

    bool operator==(const LoadVec&) const = default;
};

// Copies the vector's values into a caller's array of N reals.
template <std::size_t N, std::size_t Combined>
void PutValues(const LoadVec<N, Combined>& vec, float* out)
{
    std::copy(vec.v.begin(), vec.v.end(), out);
}

using CLoadVec5 = LoadVec<5, 5>;
using CLoadVec3 = LoadVec<3, 2>;
static_assert(sizeof(CLoadVec5) == 20);
static_assert(sizeof(CLoadVec3) == 12);

// The key of a line load: grid line and load code.
struct CLoadKey {
    int32_t line = 0;
    int32_t code = 0;

    bool operator==(const CLoadKey&) const = default;
};
static_assert(sizeof(CLoadKey) == 8);
