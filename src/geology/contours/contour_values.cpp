/*
 * Picks rounded contour levels for a range and thins out label positions. JDGXV takes its first
 * power of ten from CAL_L and adjusts it until the range holds a usable number of steps; ADDDGD
 * works separately, on the shared CDGLABEL store.
 */
#include "geology/contours/contour_values.h"

#include <algorithm>
#include <cmath>

#include "geology/contours/contour_records.h"

namespace {

constexpr int kTries = 64;  // the exponent search settles long before

int decade(float v)
{
    int32_t e = 0;
    CAL_L(v, e);
    return e;
}

}  // namespace

void CAL_L(const float& v, int32_t& e)
{
    const double a = std::fabs(static_cast<double>(v));
    if (a == 0.0 || !std::isfinite(a)) {
        e = 0;
        return;
    }
    // The logarithm can round to the wrong side of a power of ten, so the two loops correct the
    // estimate.
    int k = static_cast<int>(std::floor(std::log10(a)));
    while (a / std::pow(10.0, k) >= 10.0) ++k;
    while (a / std::pow(10.0, k) < 1.0) --k;
    e = k;
}

void JDGXV(const float& high, const float& low, int32_t& count, float* values)
{
    const int ed = decade(high - low), eh = decade(high), el = decade(low);
    int e = ed;
    if (el > ed && ed > 0 && eh > ed) e = std::max(eh, el);
    else if (el < ed && ed < 0 && eh < ed) e = std::min(eh, el);
    double a = 0.0, b = 0.0;
    long long n = 0;
    for (int tries = 0; tries < kTries; ++tries) {
        const double p = std::pow(10.0, e);
        a = p * std::trunc(low / p);
        b = p * std::trunc(high / p);
        n = std::llround((b - a) / p);
        if (n == 1) --e;
        else if (n > 100) ++e;
        else break;
    }
    n += 1;
    double s = std::pow(10.0, e);
    // Few values are made denser: for 0 to 37 the step 10 gives n = 4, which becomes 7 values 5
    // apart, 5 to 35.
    if (n <= 1) n = 10 * n - 1, s /= 10.0;
    else if (n <= 3) n = 5 * n - 1, s /= 5.0;
    else if (n <= 5) n = 2 * n - 1, s /= 2.0;
    if (n > kContourValues) n = kContourValues;
    if (n < 0) n = 0;
    count = static_cast<int32_t>(n);
    for (int i = 1; i <= count; ++i) values[i - 1] = static_cast<float>(a + i * s);
}

// A full store or a K outside 1 to 20 still reports acceptance, though nothing is kept.
void ADDDGD(const int32_t& k, const float& x, const float& y, int32_t& accepted)
{
    accepted = 1;
    if (k < 1 || k > contour::kContours) return;
    int32_t& n = CDGLABEL.COUNT[k - 1];
    if (n < 0 || n >= contour::kLabels) return;
    for (int i = 0; i < n; ++i)
        if (std::fabs(x - CDGLABEL.X[i][k - 1]) + std::fabs(y - CDGLABEL.Y[i][k - 1]) < 0.05f) {
            accepted = 0;
            return;
        }
    CDGLABEL.X[n][k - 1] = x;
    CDGLABEL.Y[n][k - 1] = y;
    ++n;
}
