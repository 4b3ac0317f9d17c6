/*
 * Finds the columns standing on a footing and measures the rectangle that covers them: centre,
 * width, height and angle. COLUMNLIST gathers the columns of a node and passes them to
 * MANYCOLDATA, which settles the angle, measures the plan outlines in the frame turned by it and
 * sorts several columns in that frame. DJKINDTOCOLLIST starts from a footing kind and goes through
 * the same path. EQUALITYDJ compares two kinds by their shapes and then by those sorted lists.
 */
#include "model/topology/column_groups.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "host/ph.h"
#include "model/topology/footing_outline.h"
#include "model/topology/plan_records.h"
#include "shared/model_cs_kcl_stel.h"
#include "shared/model_limits.h"

namespace {

constexpr float kQuarterPi = 0.7853982f;
// Room of a plan outline handed out by the host: four corners, or a centre and
// a diameter.
constexpr int32_t kOutlineRoom = 16;

// The range starts inverted so that the first value added sets both ends. With nothing added,
// Size() is -2e10 and Mid() is 0.
struct Extent {
    float lo = 1e10f;
    float hi = -1e10f;
    void Add(float v)
    {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    float Size() const { return hi - lo; }
    float Mid() const { return (lo + hi) / 2; }
};

PlanPoint ColumnNodeXY(int32_t c)
{
    const KfColumn* col = ColumnAt(c);
    return col != nullptr ? NodeXY(col->node) : PlanPoint{};
}

float AngleOf(int32_t c)
{
    const KfColumn* col = ColumnAt(c);
    return col != nullptr ? ColumnAngle(*col) : 0.0f;
}

// The frame turned by ANG: u along the angle, v across it.
struct Frame {
    float cs, sn;
    explicit Frame(float ang) : cs(std::cos(ang)), sn(std::sin(ang)) {}
    float U(float x, float y) const { return x * cs + y * sn; }
    float V(float x, float y) const { return y * cs - x * sn; }
};

// A single column: its section's extents in its own frame, moved to the
// column's place.
void OneColumn(int32_t c, float& XC, float& YC, float& W, float& H, float& ANG)
{
    ANG = AngleOf(c);
    const KfColumn* col = ColumnAt(c);
    const KfSection* section = col != nullptr ? CRVGJ.record(col->section) : nullptr;
    float x[kOutlineRoom] = {}, y[kOutlineRoom] = {};
    int32_t n = 0;
    if (section != nullptr) PH_MEMBERPOLY(n, section, x, y);
    n = std::clamp(n, 0, kOutlineRoom);
    float xmin = PH_MINVAL(n, x), xmax = PH_MAXVAL(n, x);
    float ymin = PH_MINVAL(n, y), ymax = PH_MAXVAL(n, y);
    // A single point is a centre and has no size of its own, so half of b is added on each side: b
    // = 600 about 0 gives -300 to 300. The section is not null here, because n stays 0 without
    // one.
    if (n == 1) {
        const float r = static_cast<float>(section->b) / 2;
        xmin -= r;
        ymin -= r;
        xmax += r;
        ymax += r;
    }
    // The outline's middle may lie off the section's origin, so this offset is turned by ANG
    // before it is added to the column's place.
    const float cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
    float px = 0.0f, py = 0.0f;
    PH_COLUMNPOS(c, px, py, ColumnTable(), NodeTable(), ColumnCount());
    XC = px + cx * std::cos(ANG) - cy * std::sin(ANG);
    YC = py + cx * std::sin(ANG) + cy * std::cos(ANG);
    W = xmax - xmin;
    H = ymax - ymin;
}

// The angle of a group of columns from their nodes' spread: the principal
// direction of the nodes; for two columns the angle of the first unless the
// two stand neither square nor parallel to each other, then the line from
// the first node to the second.
float GroupAngle(const int32_t* cols, int32_t ncol)
{
    float mx = 0.0f, my = 0.0f;
    for (int32_t k = 0; k < ncol; ++k) {
        const PlanPoint p = ColumnNodeXY(cols[k]);
        mx += p.x;
        my += p.y;
    }
    // The division needs at least one column; MANYCOLDATA deals with none and one before it comes
    // here.
    mx /= static_cast<float>(ncol);
    my /= static_cast<float>(ncol);
    float sxx = 0.0f, syy = 0.0f, sxy = 0.0f;
    for (int32_t k = 0; k < ncol; ++k) {
        const PlanPoint p = ColumnNodeXY(cols[k]);
        sxx += (p.x - mx) * (p.x - mx);
        syy += (p.y - my) * (p.y - my);
        sxy += (p.x - mx) * (p.y - my);
    }
    float ang = 0.5f * std::atan2(-sxy, (sxx - syy) / 2);
    if (ncol == 2) {
        const float a1 = AngleOf(cols[0]);
        const float c = std::fabs(std::cos(a1 - AngleOf(cols[1])));
        // The limits are cosines about 2 degrees from square and from parallel. Columns at 0 and
        // 90 degrees take the first one's angle; at 0 and 30 degrees the cosine is 0.87, and the
        // line between their nodes is used.
        if (c <= 0.0346f || c > 0.9994f) {
            ang = a1;
        } else {
            const PlanPoint p1 = ColumnNodeXY(cols[0]);
            const PlanPoint p2 = ColumnNodeXY(cols[1]);
            ang = std::atan2(p2.y - p1.y, p2.x - p1.x);
        }
    }
    return ang;
}

// Stored angles must match exactly, with no tolerance, and from the second entry on a number
// without a column makes the answer false.
bool SameAngles(const int32_t* cols, int32_t ncol)
{
    for (int32_t k = 1; k < ncol; ++k)
        if (ColumnAt(cols[k]) == nullptr || ColumnAt(cols[0]) == nullptr ||
            ColumnAt(cols[k])->angle != ColumnAt(cols[0])->angle)
            return false;
    return true;
}

// The columns' plan outlines measured in the frame turned by ANG.
void CoverInFrame(const int32_t* cols, int32_t ncol, float ang, float& XC, float& YC, float& W, float& H)
{
    const Frame f(ang);
    Extent u, v;
    const auto add = [&](float x, float y) {
        u.Add(f.U(x, y));
        v.Add(f.V(x, y));
    };
    for (int32_t k = 0; k < ncol; ++k) {
        float x[kOutlineRoom] = {}, y[kOutlineRoom] = {};
        int32_t n = 0;
        PH_COLOUTLINE(cols[k], n, x, y, SectionTable(), ColumnTable(), NodeTable(), ColumnCount());
        n = std::clamp(n, 0, kOutlineRoom);
        if (n == 1) {
            // The host hands a round column as its centre and diameter.
            const float r = x[1] / 2;
            // Starting from ANG puts four of the eight points on the frame's axes, so the range is
            // the full diameter. Points at fixed plan angles would reach just 0.92 of the radius
            // in a frame at 22.5 degrees.
            for (int32_t m = 1; m <= 8; ++m) {
                const float t = static_cast<float>(m) * kQuarterPi + ang;
                add(x[0] + r * std::cos(t), y[0] + r * std::sin(t));
            }
            continue;
        }
        for (int32_t m = 0; m < n; ++m) add(x[m], y[m]);
    }
    W = u.Size();
    H = v.Size();
    // Turns the middle of both ranges back to plan axes, the inverse of U and V. At 90 degrees, a
    // middle of u = 100, v = 0 gives XC = 0, YC = 100.
    XC = u.Mid() * f.cs - v.Mid() * f.sn;
    YC = u.Mid() * f.sn + v.Mid() * f.cs;
}

// Columns in order along the frame's u axis, then v, measured from their
// nodes relative to the centre.
void SortColumns(int32_t* cols, int32_t ncol, float XC, float YC, float ang)
{
    const Frame f(ang);
    const auto uv = [&](int32_t c) {
        const PlanPoint p = ColumnNodeXY(c);
        return std::pair{f.U(p.x - XC, p.y - YC), f.V(p.x - XC, p.y - YC)};
    };
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int32_t i = 0; i < ncol; ++i)
            for (int32_t j = i + 1; j < ncol; ++j) {
                const auto [ui, vi] = uv(cols[i]);
                const auto [uj, vj] = uv(cols[j]);
                // Nodes within 0.05 along u count as level and go by v: a column at u = 100.03, v
                // = 0 stays ahead of one at u = 100, v = 400.
                if (ui > uj + 0.05f || (std::fabs(ui - uj) <= 0.05f && vi > vj)) {
                    std::swap(cols[i], cols[j]);
                    swapped = true;
                }
            }
    }
}

// Gives the lowest node of the kind, or one past the last node when there is none, which
// DJKINDTOCOLLIST tests for.
int32_t FirstNodeOf(int32_t kind)
{
    const int32_t count = NodeCount();
    for (int32_t n = 1; n <= count; ++n)
        if (FootingAt(n)->type == kind) return n;
    return count + 1;
}

std::vector<int32_t> ColumnsOfKind(int32_t kind)
{
    // COLUMNLIST may write up to kColumns numbers, so the list has that room first and is cut to
    // the count afterwards.
    std::vector<int32_t> cols(model_limits::kColumns);
    int32_t node = 0, ncol = 0;
    DJKINDTOCOLLIST(kind, node, ncol, cols.data());
    cols.resize(static_cast<std::size_t>(ncol));
    return cols;
}

int32_t KclValue(int32_t c) { return c >= 1 && c <= model_limits::kColumns ? CS_KCL_STEL.value[c - 1] : 0; }

bool SameColumn(int32_t c1, int32_t c2)
{
    const KfColumn* a = ColumnAt(c1);
    const KfColumn* b = ColumnAt(c2);
    // Two missing columns count as the same; a missing and a present one do not.
    if (a == nullptr || b == nullptr) return a == b;
    return a->section == b->section && a->angle == b->angle && KclValue(c1) == KclValue(c2);
}

bool SameShape(const FootingType& a, const FootingType& b)
{
    if (a.kind != b.kind || a.nsteps != b.nsteps) return false;
    // The stored step count is held to 0..5 before it indexes the step arrays; values beyond the
    // count are not compared.
    const int32_t steps = std::clamp(b.nsteps, 0, 5);
    for (int32_t s = 0; s < steps; ++s)
        if (a.h[s] != b.h[s] || a.a[s] != b.a[s] || a.b[s] != b.b[s]) return false;
    return a.top_dx == b.top_dx && a.top_dy == b.top_dy && a.word19 == b.word19 && a.word20 == b.word20 &&
           a.base == b.base;
}

}  // namespace

void COLUMNLIST(const int32_t& NODE, int32_t* COLS, int32_t& NCOL, float& XC, float& YC, float& W, float& H,
                float& ANG)
{
    float x[5] = {}, y[5] = {};
    int32_t np = 0;
    // Supplies the angle and np; when np is 1, MANYCOLDATA keeps this angle instead of working one
    // out.
    JOINTTODJPOLY(NODE, x, y, XC, YC, ANG, np, 1);
    NCOL = 0;
    const int32_t count = ColumnCount();
    for (int32_t j = 1; j <= count && NCOL < model_limits::kColumns; ++j) {
        const int32_t node = ColumnAt(j)->node;
        const FootingAtNode* entry = FootingAt(node);
        // A column belongs to NODE if it stands there or if its own node's footing type is -NODE:
        // for NODE 7, type -7. NODE 0 is kept out of the second test, since -0 would match each
        // node of type 0.
        if (node == NODE || (entry != nullptr && NODE != 0 && entry->type == -NODE)) COLS[NCOL++] = j;
    }
    MANYCOLDATA(NODE, NCOL, COLS, np, XC, YC, W, H, ANG);
}

void MANYCOLDATA(const int32_t& NODE, const int32_t& NCOL, int32_t* COLS, const int32_t& NP, float& XC, float& YC,
                 float& W, float& H, float& ANG)
{
    const int32_t ncol = std::clamp(NCOL, 0, model_limits::kColumns);
    // Without columns the rectangle shrinks to the node itself, with no size and angle 0.
    if (ncol == 0) {
        const PlanPoint p = NodeXY(NODE);
        XC = p.x;
        YC = p.y;
        W = H = ANG = 0.0f;
        return;
    }
    // With NP at 1, ANG is an input and even a single column is measured through CoverInFrame;
    // otherwise ANG is purely a result.
    if (NP != 1) {
        if (ncol == 1) {
            OneColumn(COLS[0], XC, YC, W, H, ANG);
            return;
        }
        // Three or more columns with one shared angle take it as it is. Two columns go to
        // GroupAngle, which has its own rule for pairs.
        ANG = ncol >= 3 && SameAngles(COLS, ncol) ? AngleOf(COLS[0]) : GroupAngle(COLS, ncol);
    }
    CoverInFrame(COLS, ncol, ANG, XC, YC, W, H);
    // Sorting comes last because it measures from the centre just found. It reorders the caller's
    // COLS in place.
    SortColumns(COLS, ncol, XC, YC, ANG);
}

// The lowest-numbered column on the node wins; 0 means none, as columns count from 1.
int32_t NO_COLONNODE(const int32_t& NODE)
{
    const int32_t count = ColumnCount();
    for (int32_t j = 1; j <= count; ++j)
        if (ColumnAt(j)->node == NODE) return j;
    return 0;
}

void EQUALITYDJ(const int32_t& K1, const int32_t& K2, int32_t& RES)
{
    RES = 0;
    const FootingType* a = FootingTypeAt(K1);
    const FootingType* b = FootingTypeAt(K2);
    if (a == nullptr || b == nullptr || !SameShape(*a, *b)) return;
    const std::vector<int32_t> c1 = ColumnsOfKind(K1);
    const std::vector<int32_t> c2 = ColumnsOfKind(K2);
    // Lists of equal length are compared place by place, which relies on the sorted order from
    // MANYCOLDATA. Two kinds of the same shape that both have no columns come out equal.
    if (c1.size() != c2.size()) return;
    for (std::size_t k = 0; k < c1.size(); ++k)
        if (!SameColumn(c1[k], c2[k])) return;
    RES = 1;
}

void DJKINDTOCOLLIST(const int32_t& KIND, int32_t& NODE, int32_t& NCOL, int32_t* COLS)
{
    NCOL = 0;
    NODE = FirstNodeOf(KIND);
    // For a kind without a node, NODE is left at NodeCount() + 1, NCOL at 0 and COLS untouched.
    if (NODE > NodeCount()) return;
    static float xc, yc, w, h, ang;
    // Just the first node of the kind is asked, so its columns stand for the whole kind; the
    // centre, size and angle are not passed on.
    COLUMNLIST(NODE, COLS, NCOL, xc, yc, w, h, ang);
}
