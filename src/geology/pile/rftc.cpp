// RFTC and DIEDAI: the older edition's round-section design.  It searches the
// relative angle alpha of the compressed zone that satisfies the force and
// the moment equations of the section.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "geology/pile/pile_steel.h"
#include "rt/text_field.h"

namespace {

constexpr double kPi = 3.1416, k2Pi = 6.2832;
constexpr double kAlpha0 = 0.41666666;   // where the tension-steel angle 1.25 - 2 alpha equals alpha
constexpr double kLowest = 1.0e-10;
constexpr double kResidual = 1.0e-5;     // a residual this small is a solution
constexpr double kStill = 1.0e-7;        // a midpoint that moves less has settled
constexpr double kWindow = 0.05;
constexpr int kBisections = 200;
constexpr double kBarDepth = 0.04;       // face to the bar centres, m
constexpr double kBalanced = 0.0003;

// Tension-steel angle of ALPHA: 1.25 - 2 alpha, not below 0.
double tension_angle(double a) { return std::max(0.0, 1.25 - 2.0 * a); }

// The section equations for one alpha: concrete force ratio, concrete moment
// (of Fc R), steel moment factor.
double force_ratio(double a) { return a * (1.0 - std::sin(k2Pi * a) / (k2Pi * a)); }
double concrete_moment(double a, double Fc, double R)
{
    const double s = std::sin(kPi * a);
    return 2.0 / 3.0 * Fc * R * s * s * s / kPi;
}
double steel_factor(double a) { return (std::sin(kPi * a) + std::sin(kPi * tension_angle(a))) / kPi; }

double residual(double a, double Fc, double R, double rs, double Nd, double Md, double Ns)
{
    const double at = a > 0.625 ? 0.0 : 1.25 - 2.0 * a;
    const double delta = a - at;
    if (Ns >= 0.0) return (concrete_moment(a, Fc, R) + (Nd - force_ratio(a) * Fc) / delta * rs * steel_factor(a)) / Md - 1.0;
    const double T = -force_ratio(a) * Fc / delta;
    const double Mu = T * rs * steel_factor(a) + concrete_moment(a, Fc, R);
    const double ratio = Md / Mu;
    if (ratio < 0.0 || ratio > 1.0) return 7.0;
    return Nd / T + ratio - 1.0;
}

using Residual = std::function<double(double)>;

// A root of G inside [A, B] by halving: the half whose ends' residuals have
// opposite signs (or a zero product) is kept.
double bisect(const Residual& g, double a, double b)
{
    double ga = g(a);
    double mid = a;
    for (int k = 0; k < kBisections; ++k) {
        const double next = (a + b) / 2.0;
        if (k > 0 && std::fabs(next - mid) < kStill) return next;
        mid = next;
        const double gm = g(mid);
        if (std::fabs(gm) < kResidual) return mid;
        if (ga * gm <= 0.0) {
            b = mid;
        } else {
            a = mid;
            ga = gm;
        }
    }
    return mid;
}

// Windows of 0.05 from LOW up to HIGH until one holds a sign change of G.
std::optional<double> window_search(const Residual& g, double low, double high)
{
    double a = low;
    for (;;) {
        double b = a + kWindow;
        const bool last = b >= high;
        if (last) {
            b = high;
            a = high - kWindow;
        }
        const double ga = g(a), gb = g(b);
        if (std::fabs(ga) < kResidual) return a;
        if (std::fabs(gb) < kResidual) return b;
        if (ga * gb <= 0.0) return bisect(g, a, b);
        if (last) return std::nullopt;
        a = b;
    }
}

// The ratio limits of a seismic grade and the short-pile rule.
struct Limits {
    double rho_min = 0.004, rho_max = 0.05;
};

Limits limits_of(int32_t grade, double R, double l0a)
{
    Limits l;
    if (grade < 5) {
        l.rho_min = 2.0 * (0.0045 - 0.0005 * grade);
        l.rho_max = 0.04;
    }
    if (grade == 1) {
        const double t = l0a / 1.25 - 2.0 * R;
        if (t / (2.0 * R) >= 3.0 && t / (2.0 * R) <= 4.0) l.rho_max = 0.024;
    }
    return l;
}

// Stability factor of the axial check for slenderness LAMBDA (at most 50).
double stability_factor(double lambda)
{
    if (lambda <= 8.0) return 1.0;
    if (lambda <= 14.0) return 1.111 - 0.0135 * lambda;
    if (lambda <= 27.0) return 1.2825 - 0.0262 * lambda;
    if (lambda <= 40.0) return 1.12 - 0.02 * lambda;
    return 0.8414 - 0.013 * lambda;
}

// The outcome of a design before the final checks.
struct Design {
    double As = 0.0;
    double AsN = 0.0;         // the axial check's area
    bool impossible = false;  // no alpha, or more than 8 % steel needed
    bool ratio_only = false;  // pure tension: only the ratio checks follow
};

struct Section {
    double R, rs, A, Fc, fy, fc;
};

double steel_of(double a, double n, const Section& s)
{
    const double delta = a - tension_angle(a);
    return (n - force_ratio(a)) * s.Fc / delta / s.fy;
}

Design tension(const Section& s, double M, double Nd, double Md, double Ns, double gamma, const Limits& lim)
{
    Design d;
    if (gamma < 1.0) Nd = Nd * 0.85 / 0.75;
    if (M == 0.0) {
        d.As = Nd / s.fy;
        d.ratio_only = true;
        return d;
    }
    if (Nd > lim.rho_max * s.A * 10000.0 * s.fy) {
        d.impossible = true;
        return d;
    }
    const Residual g = [&](double a) { return residual(a, s.Fc, s.R, s.rs, Nd, Md, Ns); };
    const std::optional<double> a = window_search(g, kLowest, kAlpha0 - 1.0e-6);
    if (!a) d.impossible = true;
    else d.As = steel_of(*a, 0.0, s);
    return d;
}

Design compression(const Section& s, double Nd, double Md, double Ns, double NgN, double gamma, double l0a,
                   double l0b, int32_t grade, int32_t flag)
{
    Design d;
    double e0 = Md / Nd;
    if (gamma < 1.0) {
        const double mu = Ns / s.fc / s.A / gamma;
        if (mu < 0.15) {
            Nd = 0.75 * Nd / gamma;
            if (flag != 1 && grade <= 2) e0 = e0 / 1.1;
        }
    } else if (Nd / s.Fc > 0.5) {
        Nd = NgN;
    }
    if (l0b != 0.0) {
        const double lambda = 1.15538 * l0b / (2.0 * s.R) + 0.0104;
        if (lambda > 50.0) {
            d.AsN = pile_steel::kImpossibleArea;
            return d;
        }
        d.AsN = (NgN / stability_factor(lambda) - s.fc * s.A) / s.fy;
    }
    const double ea = std::max(0.0, 0.12 * (0.3 * (s.rs + s.R) - e0));
    const double ei = e0 + ea;
    const double slender = l0a / (2.0 * s.R);
    double eta = 1.0;
    if (slender > 8.0) {
        const double z1 = std::min(1.0, 0.5 * s.fc * s.A / Nd);
        const double z2 = std::min(1.0, 1.15 - 0.01 * slender);
        eta = 1.0 + (s.rs + s.R) * slender * slender * z1 * z2 / 1400.0 / ei;
    }
    Md = Nd * eta * ei;
    const double n = Nd / s.Fc;
    if (std::fabs(n - force_ratio(kAlpha0)) < kBalanced) {
        d.As = (Md - concrete_moment(kAlpha0, s.Fc, s.R)) / (s.fy * s.rs * 2.0 * std::sin(kPi * kAlpha0) / kPi);
        return d;
    }
    if (n < 1.0) {
        const double a1 = bisect([&](double a) { return force_ratio(a) - n; }, kLowest, 1.0);
        if (Md <= concrete_moment(a1, s.Fc, s.R)) return d;
    }
    // Can 8 % of steel carry the moment at some alpha?
    const double eight_percent = s.A * 0.08 * 10000.0 * s.fy * s.rs;
    bool feasible = false;
    for (int k = 0; k < 100 && !feasible; ++k) {
        const double a = std::min(0.05 * k, 1.0);
        feasible = concrete_moment(a, s.Fc, s.R) + steel_factor(a) * eight_percent - Md > 0.0;
        if (!feasible && a >= 1.0) break;
    }
    if (!feasible) {
        d.impossible = true;
        return d;
    }
    const bool below = force_ratio(kAlpha0) >= n;
    const Residual g = [&](double a) { return residual(a, s.Fc, s.R, s.rs, Nd, Md, Ns); };
    const std::optional<double> a =
        below ? window_search(g, kLowest, kAlpha0 - 1.0e-6) : window_search(g, kAlpha0 + 1.0e-6, 1.0);
    if (!a) d.impossible = true;
    else d.As = steel_of(*a, n, s);
    return d;
}

} // namespace

void DIEDAI(const float& alpha, float& g, const float& Fc, const float& R, const float& rs, const float& Nd,
            const float& Md, const float& Ns)
{
    g = static_cast<float>(residual(alpha, Fc, R, rs, Nd, Md, Ns));
}

void RFTC(const float& R, const float& M, const float& N, const int32_t& grade, const float& gamma, const float& l0a,
          const float& l0b, float& A, const float& fcm, float& fy, const float& fc, const int32_t& sign, float& Asmin,
          float& As, const float& etaN, char* text, int text_len, const int32_t& flag)
{
    const auto status = [&](const char* t) { rt::set_field(text, text_len > 0 ? static_cast<std::size_t>(text_len) : 0, t); };
    As = 0.0f;
    status(pile_steel::kRegular);
    const double r = R;
    const double area = 3.1416 * r * r;
    A = static_cast<float>(area);
    const double fcm_used = r < 0.15 ? 0.8 * fcm : fcm;
    if (M == 0.0f && N == 0.0f) return;

    const Limits lim = limits_of(grade, r, l0a);
    Asmin = static_cast<float>(lim.rho_min * area * 10000.0);
    const double Ns = sign == 2 ? N : -N;
    const double Md = std::fabs(M);
    const double Nd = N == 0.0f ? 1.0e-8 : std::fabs(N);

    Design d;
    if (Ns < 0.0) {
        fy = std::min(fy, 31.0f);
        const Section s{r, r - kBarDepth, area, fcm_used * area, fy, fc};
        d = tension(s, M, Nd, Md, Ns, gamma, lim);
    } else {
        const Section s{r, r - kBarDepth, area, fcm_used * area, fy, fc};
        d = compression(s, Nd, Md, Ns, Nd * etaN, gamma, l0a, l0b, grade, flag);
    }
    if (d.impossible) {
        As = pile_steel::kImpossibleArea;
        status(pile_steel::kImpossible);
        return;
    }
    if (!d.ratio_only && d.As < d.AsN) {
        d.As = d.AsN;
        status(pile_steel::kAxialGoverns);
    }
    As = static_cast<float>(d.As);
    const double rho = d.As / (area * 10000.0);
    if (rho > 0.03) status(pile_steel::kOverThreePercent);
    if (rho > lim.rho_max) {
        As = pile_steel::kImpossibleArea;
        status(pile_steel::kImpossible);
    }
}
