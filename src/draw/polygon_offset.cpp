#include "draw/polygon_offset.h"

#include <cmath>

#include "draw/segment_geometry.h"

namespace {

// One side moved by its offset, with the numbers of its two polygon points.
struct MovedSide {
    int32_t p1 = 0;
    int32_t p2 = 0;
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
};

MovedSide move_side(const float* XY, int32_t p1, int32_t p2, float d)
{
    MovedSide s;
    s.p1 = p1;
    s.p2 = p2;
    const float* a = XY + 2 * (p1 - 1);
    const float* b = XY + 2 * (p2 - 1);
    OFFSET_SEG(a[0], a[1], b[0], b[1], d, s.x1, s.y1, s.x2, s.y2);
    return s;
}

// The output under construction.
struct OffsetOutput {
    int32_t& n;
    float* xy;
    int16_t* idx;

    void add(float x, float y)
    {
        xy[2 * n] = x;
        xy[2 * n + 1] = y;
        ++n;
    }
};

// At a straight corner: the ends of A and B that meet at the polygon point
// the two sides share, found by point numbers (first match wins; sides that
// share no point give A's end and B's start, as in a chain).
void add_straight_corner(const MovedSide& a, const MovedSide& b, OffsetOutput& out)
{
    bool a_start = false;
    bool b_start = true;
    if (b.p1 == a.p1) {
        a_start = true;
    } else if (b.p2 == a.p1) {
        a_start = true;
        b_start = false;
    } else if (b.p1 != a.p2 && b.p2 == a.p2) {
        b_start = false;
    }
    out.add(a_start ? a.x1 : a.x2, a_start ? a.y1 : a.y2);
    out.add(b_start ? b.x1 : b.x2, b_start ? b.y1 : b.y2);
}

void add_corner(const MovedSide& a, const MovedSide& b, float tol, int16_t idx, OffsetOutput& out)
{
    float xp = 0.0f;
    float yp = 0.0f;
    int32_t ip1 = 0;
    int32_t ip2 = 0;
    LINXPZ(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, tol, xp, yp, ip1, ip2);
    if (ip1 != -1 || ip2 != -1) {
        out.add(xp, yp);
        out.idx[out.n - 1] = idx;
        return;
    }
    out.idx[out.n] = idx;
    out.idx[out.n + 1] = 0;
    add_straight_corner(a, b, out);
    const float* last = out.xy + 2 * (out.n - 2);
    if (std::fabs(last[2] - last[0]) < tol && std::fabs(last[3] - last[1]) < tol) --out.n;
}

// Walks the loop of N sides; side_of(k) gives moved side k (1-based) and
// index_of(k) its IDX value.  Side 1 is moved once and kept for the last
// corner.
template <class SideOf, class IndexOf>
void offset_loop(int32_t n, float tol, SideOf side_of, IndexOf index_of, OffsetOutput out)
{
    out.n = 0;
    if (n < 1) return;
    const MovedSide first = side_of(1);
    MovedSide a = first;
    for (int32_t k = 1; k <= n; ++k) {
        const MovedSide b = (k < n) ? side_of(k + 1) : first;
        add_corner(a, b, tol, index_of(k), out);
        a = b;
    }
}

}  // namespace

void MODIFY_ROOM(const int32_t& N, const float* XY, const float* D, int32_t& NOUT, float* XYOUT,
                 int16_t* IDX)
{
    const int32_t n = N;
    auto side_of = [&](int32_t i) { return move_side(XY, i, i % n + 1, D[i - 1]); };
    auto index_of = [](int32_t i) { return static_cast<int16_t>(i); };
    offset_loop(n, 0.9001f, side_of, index_of, OffsetOutput{NOUT, XYOUT, IDX});
}

void MODIFY_ROM(const int32_t& N, const int16_t* E, const float* XY, const int16_t* SEG,
                const float* D, int32_t& NOUT, float* XYOUT, int16_t* IDX)
{
    auto side_of = [&](int32_t k) {
        const int32_t s = E[k - 1];
        return move_side(XY, SEG[2 * (s - 1)], SEG[2 * (s - 1) + 1], D[s - 1]);
    };
    auto index_of = [&](int32_t k) { return E[k - 1]; };
    offset_loop(N, 0.0001f, side_of, index_of, OffsetOutput{NOUT, XYOUT, IDX});
}
