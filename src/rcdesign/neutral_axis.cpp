// The general neutral-axis search, for the rectangle, the two T shapes, the
// I and the cross.
#include <algorithm>
#include <cmath>

#include "rcdesign/na_common.h"
#include "rcdesign/neutral_axis.h"

namespace {

using na::HALF_PI;
using na::Move;

class GeneralRules final : public na::Rules {
public:
    explicit GeneralRules(int32_t shape) : shape_(shape), tol_(shape == SHAPE_RECT ? 0.0005f : 0.0008f) {}

    void start_range(const na::Search& s, float& lo, float& hi) override
    {
        const NA_LOAD& load = s.load;
        lo = 0.0f;
        hi = HALF_PI;
        // Bending about one axis fixes the angle: the range has zero width, so a pass without a
        // match goes to a depth move after one evaluation. For a T with θ = 0.3 the range is -0.5
        // to 1.1.
        if (shape_ == SHAPE_RECT && load.Mx <= 0.001f) lo = hi = HALF_PI;
        else if (shape_ == SHAPE_RECT && load.My <= 0.001f) lo = hi = 0.0f;
        else if (shape_ == SHAPE_T || shape_ == SHAPE_T_INV)
            lo = load.theta - 0.8f, hi = load.theta + 0.8f;
        else if (shape_ == SHAPE_I || shape_ == SHAPE_CROSS)
            lo = -0.8f, hi = load.theta + 0.8f;
    }

    bool refines_ends() const override { return shape_ != SHAPE_RECT; }

    float start_angle(const na::Search& s, float psiA, float psiB) const override
    {
        // Starts at the end the dominant moment points to: Mx = 300 with My = 100 starts at psiA.
        if (s.load.Mx > 2.0f * s.load.My) return psiA;
        if (2.0f * s.load.Mx < s.load.My) return psiB;
        return (psiA + psiB) / 2.0f;
    }

    bool stops_on_excess() const override { return false; }

    float omega(const na::Search& s, float) const override
    {
        const float w = na::resultant_angle(s.st.Mxc, s.st.Myc);
        // Restores the quadrant atan drops: moments (-10, 10) give -0.785, then 2.356.
        return s.st.Mxc < -0.001f ? w + na::PI : w;
    }

    bool matched(const na::Search& s, float e) const override
    {
        return s.st.Nc >= 0.0f && std::fabs(e) <= tol_;
    }

    void on_match(const na::Search& s, float psi, float& lo, float& hi) const override
    {
        if (shape_ == SHAPE_RECT && s.load.Mx != 0.0f && s.load.My != 0.0f &&
            s.st.Nc > s.load.N - 0.5f) {
            lo = std::max(psi - 0.3f, 0.0f);
            hi = std::min(psi + 0.3f, HALF_PI);
        }
    }

    bool relative_margin() const override { return true; }
    bool resets_range() const override { return true; }

    Move exhausted(const na::Search& s, float span) const override
    {
        if (!(span < 0.002f)) return Move::none;
        // A balanced force with no matching angle also shrinks: with N = 1000 and Ntol = 1.5, 1001
        // shrinks and 1002 grows.
        return s.st.Nc <= s.load.N + s.Ntol ? Move::shrink : Move::grow;
    }

    void angle_step(const na::Search& s, float omega, float& psi, float& psiA,
                    float& psiB) const override
    {
        // Relies on the moment angle rising with psi.
        if (omega <= s.load.theta) psiA = psi;
        else psiB = psi;
        psi = (psiA + psiB) / 2.0f;
    }

    bool restart(na::Search&) override { return false; }

    void finish(na::Search& s, bool have_best, float best_angle) const override
    {
        // The angle is replaced before the scan because the scan works around st.psi.
        if (shape_ != SHAPE_RECT && have_best) s.st.psi = best_angle;
        s.scan_if_unbalanced();
    }

private:
    int32_t shape_;
    float tol_;
};

}  // namespace

void NA_SEARCH(const NA_LOAD& load, const NA_SECTION& sec, const FIBER_MATERIAL& mat,
               const NA_AREAS& areas, NA_STATE& st)
{
    na::Search search(load, sec, mat, areas, st);
    GeneralRules rules(sec.shape);
    search.run(rules);
}
