/*
 * Loads a numeric series from a text file and computes its statistics and ascending order. DATFILE
 * reads the two counts first, checks them against the caller's room, and only then reads the
 * values into a temporary list, so its outputs change only after everything has succeeded. The
 * values-per-entry count is shared state that the accessor returns until the next successful read
 * replaces it. STMEAN and SORT work on arrays the caller passes and do not depend on it.
 */
#include "geology/charts/data_series.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draw/key_sort.h"
#include "rt/edit_descriptors.h"
#include "rt/units.h"

namespace {

constexpr int kUnit = 1;

int32_t values_per_entry = 0;

std::string_view trimmed(const char* name, int len)
{
    std::string_view s(name, len > 0 ? static_cast<std::size_t>(len) : 0);
    if (const auto nul = s.find('\0'); nul != std::string_view::npos) s = s.substr(0, nul);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Reads the counts and the values from the open unit into N, M and VALUES;
// false on any failure or a count beyond CAPACITY.
bool read_series(int capacity, int32_t& n, int32_t& m, std::vector<float>& values)
{
    if (!rt::ok(rt::read_list(kUnit, {&n, &m}))) return false;
    if (n < 0 || m < 0) return false;
    // Multiplied in 64 bits, since two counts of 100000 would already overflow 32 bits before the
    // capacity check.
    const long long total = static_cast<long long>(n) * m;
    if (total > capacity) return false;
    values.assign(static_cast<std::size_t>(total), 0.0f);
    if (total == 0) return true;
    return rt::ok(rt::read_list(kUnit, {std::span<float>(values)}));
}

}  // namespace

int32_t datfile_values_per_entry() { return values_per_entry; }

bool DATFILE(const char* name, int name_len, int32_t& NV, float* V, int capacity)
{
    const std::string_view file = trimmed(name, name_len);
    if (file.empty() || V == nullptr || capacity < 0) return false;
    if (!rt::ok(rt::open_unit(kUnit, file, {rt::FileStatus::Old}))) return false;
    int32_t n = 0, m = 0;
    std::vector<float> values;
    const bool read = read_series(capacity, n, m, values);
    // Closed before the result is looked at, so a failed read also releases the unit.
    rt::close_unit(kUnit);
    if (!read) return false;
    NV = n;
    values_per_entry = m;
    for (std::size_t k = 0; k < values.size(); ++k) V[k] = values[k];
    return true;
}

void STMEAN(const int32_t& n, const float* x, float& mean, float& sd1, float& sd0, float& xmin, float& xmax)
{
    if (n < 1 || x == nullptr) return;
    double sum = 0.0;
    float lo = 100000.0f, hi = -100000.0f;
    for (int k = 0; k < n; ++k) {
        sum += x[k];
        lo = std::min(lo, x[k]);
        hi = std::max(hi, x[k]);
    }
    const double mu = sum / n;
    double s = 0.0;
    for (int k = 0; k < n; ++k) s += (x[k] - mu) * (x[k] - mu);
    mean = static_cast<float>(mu);
    // One value would divide by zero here. For 1, 2, 3, 4 the squares sum to 5: SD1 is about
    // 1.291, SD0 about 1.118.
    sd1 = n < 2 ? 1.0f : static_cast<float>(std::sqrt(s / (n - 1)));
    sd0 = static_cast<float>(std::sqrt(s / n));
    xmin = lo;
    xmax = hi;
}

void SORT(const int32_t& unit, const int32_t& n, const float* x, int32_t* order)
{
    if (n < 1 || x == nullptr || order == nullptr) return;
    std::vector<float> a(x, x + n), b(static_cast<std::size_t>(n), 0.0f);
    std::vector<int32_t> rank(static_cast<std::size_t>(n));
    int32_t ok = 1;
    SORT_R(n, a.data(), b.data(), rank.data(), order, ok);
    if (unit <= 0) return;
    // X is listed, not the work copy handed to the sort.
    for (int k = 1; k <= n; ++k) rt::write_line(unit, rt::format_I(k, 4) + rt::format_F(x[k - 1], 13, 3));
}
