/*
 * Draws columns as labelled outlines in plan or as solid stubs in 3-D, and offers DRAWTAI for
 * bodies given by eight points. DRW_CL turns N into a range, refreshes the shared cap index and
 * runs DrawColumn over the range. DrawColumn takes the outline from the host and hands it to
 * RoundColumn or PolygonColumn, which draw the shape and, in plan, settle where the label goes. In
 * 3-D, StubBase reads the cap index to find where the stub starts, so the index must be refreshed
 * first.
 */
#include "model/plan/column_drawers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "host/kf_records.h"
#include "host/ph.h"
#include "model/caps/forcallc_caps.h"
#include "model/components/upper_level.h"
#include "model/levels/base_level_queries.h"
#include "model/plan/drawer_frame.h"
#include "model/topology/plan_records.h"
#include "shared/model_ccolwallinepoint.h"
#include "shared/model_cs_kcl_stel.h"
#include "shared/model_limits.h"

namespace {

constexpr int32_t kOutlineLayer = 31;
constexpr int32_t kLabelLayer = 32;
constexpr int32_t kCapIndexSize = 8000;     // columns the column-to-cap index serves
constexpr int32_t kMaxCorners = 64;         // corners of a column outline taken
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Column j's cap, -1 for none (entry j - 1).
std::array<int32_t, kCapIndexSize> cap_index;

// All columns: every entry of the index, so that no column reads an entry
// left from an earlier call; one column: its own entry.  Columns past the
// index stand on no cap.
void RefreshCapIndex(const PlanRange& range)
{
    if (!range.single) {
        COUNTCOLCAPIPBYCOL(1, kCapIndexSize, cap_index.data());
        return;
    }
    // An empty range or a column past the index makes no call; CapOf answers -1 for such a column
    // without reading the array.
    if (range.first <= range.last && range.first <= kCapIndexSize) COUNTCOLCAPIPBYCOL(0, range.first, cap_index.data());
}

int32_t CapOf(int32_t j) { return j >= 1 && j <= kCapIndexSize ? cap_index[j - 1] : -1; }

// column_flag is indexed by j itself, entry 0 included, whereas ColumnValue reads entry j - 1, so
// the two range checks differ.
int32_t ColumnFlag(int32_t j)
{
    return j >= 0 && j < model_limits::kColumnFlags ? CCOLWALLINEPOINT.column_flag[j] : 0;
}

int32_t ColumnValue(int32_t j)
{
    return j >= 1 && j <= model_limits::kColumns ? CS_KCL_STEL.value[j - 1] : 0;
}

float SectionWidth(int32_t s)
{
    const KfSectionSize* size = CRVGJ.size(s);
    return size != nullptr ? size->width : 0.0f;
}

// The level a column stub starts at: its base, or the top of the cap on it.
float StubBase(int32_t j, float base)
{
    // CapOf may give -1 here. The height is asked for only when GETCOLCAPSHAPE reports at least
    // one point; otherwise base comes back as it was passed in.
    const int32_t cap = CapOf(j);
    int32_t n = 0;
    std::array<float, 4> x{}, y{};
    GETCOLCAPSHAPE(cap, 3, n, x.data(), y.data());
    if (n >= 1) GETCOLCAPHEIGHT(cap, 3, base);
    return base;
}

// The label angle brought into (-90, 90].
float LabelAngle(float angle)
{
    // A single half turn is applied, which suits angles above -270 and up to 270: 135 becomes -45,
    // and -90 becomes 90.
    if (angle <= -90.0f) angle += 180.0f;
    if (angle > 90.0f) angle -= 180.0f;
    return angle;
}

// The name part (the characters before the first NUL; none without one),
// then "S" and V(j) when V(j) > 0.
std::string Label(int32_t j)
{
    std::string label;
    if (const KfColumnName* name = CRVGJBZ.name(j)) {
        const auto end = std::find(name->begin(), name->end(), '\0');
        if (end != name->end()) label.assign(name->begin(), end);
    }
    const int32_t v = ColumnValue(j);
    if (v > 0) {
        std::array<char, 16> digits{};
        int32_t n = 0;
        PH_INT2STR(v, digits.data(), static_cast<int>(digits.size()), n);
        label += 'S';
        // The clamp keeps the append within the digit buffer whatever count comes back. A name
        // "K1" with value 12 gives "K1S12".
        label.append(digits.data(), static_cast<std::size_t>(std::clamp(n, 0, static_cast<int32_t>(digits.size()))));
    }
    return label;
}

// Carries the label's place from the shape routines back to DrawColumn. On entry angle holds the
// column's own angle; the routines set the position in plan view only.
struct LabelPlace {
    float x = 0.0f, y = 0.0f, angle = 0.0f;
};

void RoundColumn(int32_t j, const KfColumn& c, const float* x, const float* y, float top, LabelPlace& label)
{
    // For a round column x[1] is the diameter, not a second point.
    const float r = x[1] / 2.0f;
    if (ViewMode() == kPlanView) {
        PH_DISC(x[0], y[0], r, 2);
        // The text starts 0.35 section widths left of the centre, 210 for a width of 600, and lies
        // level whatever the column's angle.
        label = {x[0] - 0.35f * SectionWidth(c.section), y[0], 0.0f};
    } else if (ViewMode() == k3dView) {
        const float base = StubBase(j, GETCOLUMNBASEQ(j));
        PH_CONE3D(x[0], y[0], base, r, 0.0f, 360.0f, top - base, r, 2);
        // Height 0 and end radius 0 turn the cone into a flat lid at the top level.
        PH_CONE3D(x[0], y[0], top, r, 0.0f, 360.0f, 0.0f, 0.0f, 2);
    }
}

void PolygonColumn(int32_t j, int32_t n, const float* x, const float* y, float top, LabelPlace& label)
{
    if (ViewMode() == kPlanView) {
        for (int32_t i = 0; i < n; ++i) PH_LINE(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n]);
        const float xmax = PH_MAXVAL(n, x), xmin = PH_MINVAL(n, x);
        const float ymax = PH_MAXVAL(n, y), ymin = PH_MINVAL(n, y);
        // Half the diagonal of the bounding box, 250 for 400 × 300, so the label's point lies on
        // or outside the box in every direction.
        const float d = 0.5f * std::sqrt((xmax - xmin) * (xmax - xmin) + (ymax - ymin) * (ymax - ymin));
        // Uses the column's angle before LabelAngle changes it, so the label keeps to the same
        // side of the column: 180 points up from the centre, while the normalised 0 would point
        // down.
        const float a = (label.angle - 90.0f) * kDegToRad;
        label.x = 0.5f * (xmax + xmin) + d * std::cos(a);
        label.y = 0.5f * (ymax + ymin) + d * std::sin(a);
        label.angle = LabelAngle(label.angle);
    } else if (ViewMode() == k3dView) {
        // The profile is the reference point, the n corners and the first corner again, hence two
        // extra places; corner 1 serves as the reference and as the sweep's path.
        std::array<float, kMaxCorners + 2> px{}, py{};
        px[0] = x[0];
        py[0] = y[0];
        std::copy(x, x + n, px.begin() + 1);
        std::copy(y, y + n, py.begin() + 1);
        px[n + 1] = x[0];
        py[n + 1] = y[0];
        const float base = StubBase(j, GETCOLUMNBASEQ(j));
        PH_SWEEP3D(n + 2, px.data(), py.data(), x[0], y[0], base, x[0], y[0], top, 1, 32);
    }
}

// One column; whether it was drawn (and is to be shown at once).
bool DrawColumn(const PlanRange& range, int32_t j, float top)
{
    const KfColumn* c = ColumnAt(j);
    if (c == nullptr || c->section <= 0) return false;
    std::array<float, kMaxCorners> x{}, y{};
    int32_t n = 0;
    PH_COLOUTLINE(j, n, x.data(), y.data(), SectionTable(), ColumnTable(), NodeTable(), ColumnCount());
    SetPlanPen(range, kOutlineLayer, 1, ColumnFlag(j) == 1 ? 14 : 6, j);
    // PolygonColumn copies n corners into arrays of kMaxCorners + 2, so n must be capped before it
    // is passed on.
    n = std::min(n, kMaxCorners);
    if (n <= 0) return false;
    // A stub that would start above the upper level is left out.
    if (ViewMode() == k3dView && GETCOLUMNBASEQ(j) > top) return false;
    // PolygonColumn reads this angle to place the label, so it has to be set before the call.
    LabelPlace label{0.0f, 0.0f, static_cast<float>(c->angle)};
    if (n == 1)
        RoundColumn(j, *c, x.data(), y.data(), top, label);
    else
        PolygonColumn(j, n, x.data(), y.data(), top, label);
    if (ViewMode() == kPlanView) {
        const std::string text = Label(j);
        SetPlanPen(range, kLabelLayer, 1, 6, j);
        if (!text.empty())
            PH_TEXT(static_cast<int32_t>(text.size()), text.data(), static_cast<int>(text.size()), label.x, label.y,
                    TextHeight(), TextWidth(), 2, 3, label.angle);
    }
    return true;
}

}  // namespace

void DRW_CL(const int32_t& N)
{
    const float top = GETUPELV();
    const PlanRange range = PlanRangeOf(N, ColumnCount());
    // Must precede DrawEach, since StubBase would otherwise read entries from an earlier call.
    RefreshCapIndex(range);
    DrawEach(range, [&](int32_t j) { return DrawColumn(range, j, top); });
}

void ERASE_CL(const int32_t& N) { EraseBy(N, DRW_CL); }

// Points 1 to 4 are one outline and 5 to 8 the other, with point k + 4 matching point k. The first
// two rows of the table are the end faces and the other four the sides: {3, 4, 8, 7} joins edge
// 3-4 to edge 7-8. The numbers are 1-based, so 1 is subtracted on reading.
void DRAWTAI(const float* X, const float* Y, const float* Z, const int32_t& MODE)
{
    static constexpr int32_t kFaces[6][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 4, 8, 5},
                                             {2, 3, 7, 6}, {1, 2, 6, 5}, {3, 4, 8, 7}};
    for (const auto& face : kFaces) {
        float fx[4], fy[4], fz[4];
        for (int k = 0; k < 4; ++k) {
            fx[k] = X[face[k] - 1];
            fy[k] = Y[face[k] - 1];
            fz[k] = Z[face[k] - 1];
        }
        PH_FACE3D(4, fx, fy, fz, MODE);
    }
}
