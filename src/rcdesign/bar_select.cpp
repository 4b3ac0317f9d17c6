#include "rcdesign/bar_select.h"

#include <algorithm>
#include <cmath>

namespace {

using bar_table::area;
using bar_table::diameter;

// The largest face counts the check's tables hold (both faces together 30
// and 60 bars).
constexpr int32_t MAX_Q2 = 15;
constexpr int32_t MAX_Q3 = 30;
constexpr int32_t START_SPACING = 250;
constexpr float MIN_CLEAR = 50.0f;
// The bound of a face group's bar until its clear spacing first runs short.
constexpr int32_t BOUND_25 = 5;
constexpr int32_t START_INDEX = 9;  // 16 mm
// Halvings of the trimming.
constexpr int32_t TRIM_STEPS = 60;

// Kept between calls.
struct Kept {
    int32_t I1 = START_INDEX;
    int32_t I2 = START_INDEX;
    int32_t I3 = START_INDEX;
    int32_t start2 = 0;
    int32_t start3 = 0;
} kept;

// The smallest bar of the table whose area covers a; `previous` when none
// does.
int32_t index_for_area(float a, int32_t previous)
{
    for (int32_t i = bar_table::SIZES; i >= 1; --i)
        if (area[i] >= a) return i;
    return previous;
}

// Face bars of 32 mm at 50 mm clear along L, one fewer, as a count.
int32_t large_bar_count(float L, int32_t ci, int32_t limit)
{
    const int32_t n = static_cast<int32_t>((L - 2.0f * static_cast<float>(ci) - 32.0f) / 82.0f) - 1;
    return std::clamp(n, 0, limit);
}

// One face group in the growth loop.
struct Face {
    int32_t& I;
    int32_t& q;
    float& a;
    const int32_t& start;
    float length;    // B for the bottom and top faces, H for the sides
    float moment;    // the moment the group resists, as a magnitude
    int32_t limit;   // largest count the tables hold
    int32_t bound = BOUND_25;
    bool finished = false;
};

class Selector {
public:
    Selector(const BAR_SELECT_IN& in, BAR_SELECT_IO& io)
        : in_(in), io_(io), b_(io.bars), ci_(static_cast<int32_t>(in.c)),
          T_(0.1f * std::max(std::fabs(in.My), std::fabs(in.Mx))),
          g2_{kept.I2, b_.q2, b_.a2, kept.start2, in.B, std::fabs(in.My), MAX_Q2},
          g3_{kept.I3, b_.q3, b_.a3, kept.start3, in.H, std::fabs(in.Mx), MAX_Q3}
    {
        check_in_ = RECT_CHECK_IN{io.N,   in.My,   in.Mx,    in.B,      in.H,      in.c,
                                  in.fy,  in.fc,   in.Ec,    in.Es,     in.alpha1, in.beta1,
                                  in.epscu, in.rhoMax, in.rhoMin, in.AsMin};
    }

    void run();

private:
    float total() const
    {
        return 4.0f * b_.a1 + 2.0f * static_cast<float>(b_.q2) * b_.a2 +
               2.0f * static_cast<float>(b_.q3) * b_.a3;
    }

    // The check of the arrangement; false also once the checks run out.
    bool passes()
    {
        if (checks_ >= BAR_SELECT_CHECKS) return false;
        ++checks_;
        BAR_CHECK(check_in_, io_.phi, b_, io_.check);
        return io_.check.status != rect_status::fails;
    }
    bool passes_at_least_min() { return total() >= in_.AsMin && passes(); }
    bool out_of_checks() const { return checks_ >= BAR_SELECT_CHECKS; }

    // The selection; true when its arrangement is to be trimmed.
    bool select();
    bool grow_given();
    void fresh_or_given_start();
    bool grow_faces();
    void grow(Face& g);
    bool is_turn(Face& g, Face& other) const;
    void reset_large(Face& g, const Face& other) const;
    void both_finished();
    void trim();
    void areas_from_indices();

    const BAR_SELECT_IN& in_;
    BAR_SELECT_IO& io_;
    RECT_BARS& b_;
    const int32_t ci_;
    const float T_;
    Face g2_;
    Face g3_;
    RECT_CHECK_IN check_in_;
    int32_t checks_ = 0;
};

// Mode 2: the given bars grown by 10 mm^2 a step until they pass.
bool Selector::grow_given()
{
    while (!out_of_checks()) {
        do {
            b_.a1 += 10.0f;
            b_.a2 = b_.q2 < 1 ? 0.0f : b_.a2 + 10.0f;
            b_.a3 = b_.q3 < 1 ? 0.0f : b_.a3 + 10.0f;
        } while (total() < in_.AsMin);
        if (passes()) return true;
    }
    return false;
}

void Selector::fresh_or_given_start()
{
    if (b_.a1 <= 0.0f || static_cast<float>(b_.q2) * b_.a2 < 0.0f ||
        static_cast<float>(b_.q3) * b_.a3 < 0.0f) {
        kept.I1 = kept.I2 = kept.I3 = START_INDEX;
        b_.q2 = b_.q3 = 0;
        int32_t n = 0;
        if (std::fabs(in_.My) >= T_) {
            BAR_COUNT_BY_SPACING(in_.B, ci_, START_SPACING, n);
            b_.q2 = std::clamp(n - 2, 0, MAX_Q2);
        }
        if (std::fabs(in_.Mx) >= T_) {
            BAR_COUNT_BY_SPACING(in_.H, ci_, START_SPACING, n);
            b_.q3 = std::clamp(n - 2, 0, MAX_Q3);
        }
        kept.start2 = b_.q2;
        kept.start3 = b_.q3;
    } else {
        kept.I1 = index_for_area(b_.a1, kept.I1);
        if (b_.q2 > 0) kept.I2 = index_for_area(b_.a2, kept.I2);
        if (b_.q3 > 0) kept.I3 = index_for_area(b_.a3, kept.I3);
        kept.I2 = kept.I3 = std::min(kept.I2, kept.I3);
    }
    b_.q2 = std::clamp(b_.q2, 0, MAX_Q2);
    b_.q3 = std::clamp(b_.q3, 0, MAX_Q3);
}

void Selector::areas_from_indices()
{
    kept.I1 = std::min(kept.I2, kept.I3);
    b_.a1 = area[kept.I1];
    b_.a2 = area[kept.I2];
    b_.a3 = area[kept.I3];
}

bool Selector::is_turn(Face& g, Face& other) const
{
    if (other.moment < T_) other.finished = true;
    return (g.a <= other.a && other.moment >= T_) || other.moment < T_ || other.finished ||
           (other.bound == 1 && other.q == 0);
}

// One growth of a face group: the next larger bar, or one bar more per face
// with the bar that covers the face's area at the new count; where the
// clear spacing runs short, larger bars at the starting count or more.
void Selector::grow(Face& g)
{
    if (g.I > g.bound && g.q > 0) {
        --g.I;
        return;
    }
    float face = static_cast<float>(g.q) * g.a;
    if (g.q + 1 > g.limit) {
        g.finished = true;
        return;
    }
    ++g.q;
    const auto clear = [&] {
        return std::trunc((g.length - 2.0f * static_cast<float>(ci_) -
                           static_cast<float>((g.q + 2) * diameter[g.I])) /
                          static_cast<float>(g.q + 1));
    };
    if (clear() < MIN_CLEAR) {
        g.bound = 1;
        while (clear() < MIN_CLEAR) {
            if (--g.I < 1) {
                g.I = 1;
                g.finished = true;
                return;
            }
            BAR_COUNT_FOR_AREA(face, g.I, g.start, g.q);
            if (g.q > g.limit) {
                g.q = g.limit;
                g.finished = true;
                return;
            }
        }
        return;
    }
    BAR_DIA_FOR_AREA(face, g.I, g.q);
}

// A finished group whose moment matters is laid out afresh in 40 mm bars
// at the count of 32 mm bars at 50 mm clear, while the other still grows.
void Selector::reset_large(Face& g, const Face& other) const
{
    if (!g.finished || other.finished || !(g.moment > T_)) return;
    g.I = 1;
    g.q = large_bar_count(g.length, ci_, g.limit);
}

bool Selector::grow_faces()
{
    Face* turn = nullptr;
    while (!(g2_.finished && g3_.finished) && !out_of_checks()) {
        if (turn == nullptr) turn = is_turn(g2_, g3_) ? &g2_ : &g3_;
        Face& g = *turn;
        Face& other = turn == &g2_ ? g3_ : g2_;
        if (g.moment < T_ || g.finished) {
            if (other.finished && g.finished) break;
            turn = &other;
            if (g.moment < T_) g.finished = true;
            continue;
        }
        grow(g);
        turn = nullptr;
        reset_large(g3_, g2_);
        reset_large(g2_, g3_);
        areas_from_indices();
        if (passes_at_least_min()) return true;
    }
    return false;
}

void Selector::both_finished()
{
    kept.I2 = kept.I3 = 1;
    b_.q2 = large_bar_count(in_.B, ci_, MAX_Q2);
    b_.q3 = large_bar_count(in_.H, ci_, MAX_Q3);
    for (float d = 10.0f; !out_of_checks(); d += 10.0f) {
        b_.a1 = area[kept.I1] + d;
        b_.a2 = std::fabs(in_.My) > T_ ? area[1] + d : 0.0f;
        b_.a3 = std::fabs(in_.Mx) > T_ ? area[1] + d : 0.0f;
        if (passes_at_least_min()) return;
    }
}

// The passing arrangement trimmed: bisection between no steel and its areas
// down to a gap of 20 mm^2, or the least steel shared among the bars.
void Selector::trim()
{
    if (b_.q2 == 0) b_.a2 = 0.0f;
    if (b_.q3 == 0) b_.a3 = 0.0f;
    if (total() <= in_.AsMin) return;
    if (io_.check.status != rect_status::below_min) {
        RECT_BARS lo{0.0f, 0.0f, 0.0f, b_.q2, b_.q3};
        RECT_BARS hi = b_;
        RECT_CHECK_OUT last = io_.check;
        for (int32_t i = 0; i < TRIM_STEPS && !out_of_checks(); ++i) {
            b_.a1 = (lo.a1 + hi.a1) / 2.0f;
            b_.a2 = (lo.a2 + hi.a2) / 2.0f;
            b_.a3 = (lo.a3 + hi.a3) / 2.0f;
            if (!passes_at_least_min()) {
                lo = b_;
                continue;
            }
            hi = b_;
            last = io_.check;
            // The gaps of the groups that hold bars.
            float gap = hi.a1 - lo.a1;
            if (b_.q2 > 0) gap = std::min(gap, hi.a2 - lo.a2);
            if (b_.q3 > 0) gap = std::min(gap, hi.a3 - lo.a3);
            if (gap <= 20.0f) break;
        }
        b_ = hi;  // the last trial that passed
        io_.check = last;
    }
    if (io_.check.status == rect_status::below_min) {
        const float share = in_.AsMin / static_cast<float>(2 * b_.q2 + 2 * b_.q3 + 4);
        b_.a1 = share;
        b_.a2 = b_.q2 > 0 ? share : 0.0f;
        b_.a3 = b_.q3 > 0 ? share : 0.0f;
    }
}

bool Selector::select()
{
    if (io_.mode == 1 && passes()) return false;
    if (io_.mode == 2) return !passes() && grow_given();
    io_.mode = 1;
    fresh_or_given_start();
    b_.a1 = b_.a2 = area[kept.I2];
    b_.a3 = area[kept.I3];
    if (passes_at_least_min() || grow_faces()) return true;
    if (!(g2_.finished && g3_.finished)) return false;
    both_finished();
    return io_.check.status != rect_status::fails;
}

void Selector::run()
{
    io_.check.status = rect_status::fails;
    if (select()) trim();
    io_.As = total();
    io_.percent = io_.As / (in_.B * in_.H) * 100.0f;
}

}  // namespace

void BAR_DIA_FOR_AREA(float& A, int32_t& index, const int32_t& q)
{
    const float per_bar = A / static_cast<float>(std::max(q, 1));
    index = 1;
    for (int32_t i = 7; i >= 1; --i) {
        if (area[i] >= per_bar) {
            index = i;
            break;
        }
    }
    A = static_cast<float>(q) * area[index];
}

void BAR_COUNT_FOR_AREA(const float& A, const int32_t& index, const int32_t& start, int32_t& count)
{
    const float a = area[std::clamp(index, 1, bar_table::SIZES)];
    const float need = std::ceil(A / a);
    count = std::max(start, need < 1.0e6f ? static_cast<int32_t>(need) : 1000000);
    // Rounding of the quotient: one bar more where the product falls short.
    if (static_cast<float>(count) * a < A) ++count;
}

void BAR_COUNT_BY_SPACING(const float& L, const int32_t& ci, const int32_t& s, int32_t& count)
{
    const float v = (L - 2.0f * static_cast<float>(ci) - 20.0f) / static_cast<float>(s) + 1.0f;
    count = static_cast<int32_t>(v);
    if (v - static_cast<float>(count) > 0.05f) ++count;
}

void BAR_SELECT(const BAR_SELECT_IN& in, BAR_SELECT_IO& io)
{
    if (std::fabs(io.N) <= 5.0f) io.N = 5.0f;
    Selector(in, io).run();
}
