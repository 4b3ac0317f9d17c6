// Cap-type rows of the set-up: the geometry of each row from its host cap
// type, its bar codes, and the columns standing on its first placed cap.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "detail/outline/host_cap_grid.h"
#include "detail/outline/host_cap_outline.h"
#include "detail/setup/barcode.h"
#include "detail/setup/cap_columns.h"
#include "detail/setup/setup.h"
#include "detail/setup/setup_piles.h"
#include "detail/setup/setup_records.h"
#include "detail/setup/setup_report.h"
#include "host/kf_records.h"
#include "model/rafts/raft_records.h"
#include "rt/truth.h"
#include "shared/cctcol.h"
#include "shared/ckfdat.h"

namespace {

constexpr int32_t kRoundShape = 0;
constexpr int32_t kRectShape = 2;
constexpr int32_t kHexShape = 6;
constexpr int32_t kTriangleCode = 3;
constexpr float kSocketDepth = 400.0f;
constexpr float kCushion = 100.0f;
constexpr float kSameLength = 0.1f;
constexpr int kBarField = 80;

CapTypeTable& ctp() { return CKFDAT.CTP; }

void clear_row(int32_t c)
{
    for (int32_t k = 1; k <= ckfdat::kCapColumns; ++k) ctp().set(c, k, 0.0f);
}

// The way a row lists its pile grid or outlines.
enum class Layout { Rectangular, Triangular, Outlines, Round };

// A hexagonal cap whose outline alternates two side lengths and whose first
// three piles form an equilateral triangle is drawn as a triangular cap.
struct Triangle {
    float s1 = 0.0f, s2 = 0.0f;   // the long sides and the corner cuts
    float radius = 0.0f;          // of the pile circle
};

float distance(const KfCapPile& a, const KfCapPile& b) { return std::hypot(a.u - b.u, a.v - b.v); }

bool as_triangle(int32_t ict, const KfCapType& cap, Triangle& tri)
{
    if (cap.shape != kHexShape || cap.pile_count < 3) return false;
    const HostStepOutline o = host_step_outline(ict, 1);
    if (o.n != kHexShape) return false;
    std::array<float, kHexShape> s{};
    for (std::size_t k = 0; k < s.size(); ++k) {
        const std::size_t next = (k + 1) % s.size();
        s[k] = std::hypot(o.x[next] - o.x[k], o.y[next] - o.y[k]);
    }
    const float d1 = distance(cap.piles[0], cap.piles[1]);
    const float d2 = distance(cap.piles[1], cap.piles[2]);
    const float d3 = distance(cap.piles[2], cap.piles[0]);
    const bool triangle = std::fabs(d1 - d2) + std::fabs(d2 - d3) <= kSameLength &&
                          std::fabs(s[0] - s[2]) + std::fabs(s[2] - s[4]) <= kSameLength &&
                          std::fabs(s[1] - s[3]) + std::fabs(s[3] - s[5]) <= kSameLength;
    if (!triangle) return false;
    tri = {s[0], s[1], d1 / std::sqrt(3.0f)};
    return true;
}

// The shape code of a rectangular cap from the host's subtype: socket caps
// (subtype 0, 1) negative, tapered steps (last digit 1) code 1 from two steps.
bool rectangular_code(const KfCapType& cap, float& code)
{
    const bool one_step = cap.step_count == 1;
    switch (cap.subtype) {
    case 0: code = -2.0f; return true;
    case 1: code = one_step ? -2.0f : -1.0f; return true;
    case 10: code = 2.0f; return true;
    case 11: code = one_step ? 2.0f : 1.0f; return true;
    default: return false;
    }
}

// Writes one value after the other into a row from a first column, and
// notes whether the row ran out of columns.
class RowWriter {
public:
    RowWriter(int32_t row, int32_t first) : row_(row), next_(first) {}

    void put(float v)
    {
        if (next_ > ckfdat::kCapColumns) overflow_ = true;
        ctp().set(row_, next_, v);
        ++next_;
    }
    void skip(int32_t n)
    {
        for (int32_t k = 0; k < n; ++k) put(0.0f);
    }
    bool overflow() const { return overflow_; }
    int32_t row() const { return row_; }

private:
    int32_t row_;
    int32_t next_;
    bool overflow_ = false;
};

// Why a host cap type cannot be a row; nullptr when it can.
const char* unfit(const KfCapType* cap)
{
    if (cap == nullptr) return "没有这个承台类型";
    if (cap->step_count < 0 || cap->step_count > kf::kMaxCapSteps) return "台阶数不在 0~3 之内";
    if (cap->pile_count < 0 || cap->pile_count > kf::kMaxCapPiles) return "桩数不在 0~50 之内";
    if (host_cap_corners(*cap) > kf::kMaxCapCorners) return "边数多于16";
    return nullptr;
}

bool refuse(int32_t c, int32_t ict, const char* why)
{
    clear_row(c);
    setup_report::cap_refused(c, ict, why);
    return false;
}

// The lists from column 18 + 3NS: the grid lists (or the step outlines),
// room for the column size and rotation, the piles and the bottom-bar pair.
void write_lists(RowWriter& w, int32_t ict, const KfCapType& cap, Layout layout, const Triangle& tri)
{
    const int32_t ns = cap.step_count;
    switch (layout) {
    case Layout::Rectangular:
        for (int32_t j = 1; j <= CKFDAT.NGX; ++j) w.put(CKFDAT.GXGAP.get(j));
        for (int32_t j = 1; j <= CKFDAT.NGY; ++j) w.put(CKFDAT.GYGAP.get(j));
        w.skip(3);
        break;
    case Layout::Triangular:
        w.put(3.0f);
        w.put(tri.radius);
        w.skip(3);
        break;
    case Layout::Outlines:
        for (int32_t k = 1; k <= ns; ++k) {
            const HostStepOutline o = host_step_outline(ict, k);
            for (std::size_t m = 0; m < static_cast<std::size_t>(o.n); ++m) {
                w.put(o.x[m]);
                w.put(o.y[m]);
            }
            ctp().set(w.row(), 1, static_cast<float>(o.n));
        }
        break;
    case Layout::Round:
        break;
    }
    for (int32_t p = 1; p <= cap.pile_count; ++p) {
        w.put(cap.pile(p)->u);
        w.put(cap.pile(p)->v);
    }
    w.put(CKFDAT.BARCOVER);
    w.put(kCushion);
}

// The first and second size of step k (from 1) as the row keeps them.
std::array<float, 2> step_sizes(const KfCapType& cap, Layout layout, const Triangle& tri, int32_t k)
{
    const auto s = static_cast<std::size_t>(k - 1);
    switch (layout) {
    case Layout::Rectangular:
        return {std::fabs(cap.corner_x[s][2] - cap.corner_x[s][0]), std::fabs(cap.corner_y[s][2] - cap.corner_y[s][0])};
    case Layout::Triangular: return {tri.s1, tri.s2};
    case Layout::Round: return {cap.round_diameter(k), 0.0f};
    case Layout::Outlines: break;
    }
    return {0.0f, 0.0f};
}

// The bar codes of a triangular cap: the count with 0.05 along one side,
// the spacing form along the other.
void triangular_bars(int32_t c)
{
    const float x = ctp().get(c, 9);
    const int32_t g = x >= 0.0f ? 1 : 2;
    const float a = std::fabs(x);
    const int32_t n = rt::NINT(a);
    const int32_t d = rt::NINT((a - static_cast<float>(n)) * 100.0f);
    const int32_t s = n > 1 ? rt::INT(ctp().get(c, 10) / static_cast<float>(n - 1)) : 100;
    ctp().set(c, 9, static_cast<float>(n) + 0.05f);
    ctp().set(c, 10, static_cast<float>(1000 * g + d) + static_cast<float>(s) / 1000.0f);
}

float bar_code(const KfBarText& text)
{
    std::array<char, kBarField> field;
    field.fill(' ');
    std::copy(text.begin(), text.end(), field.begin());
    return BARSPEC(field.data(), kBarField);
}

// The first placed cap of host cap type ICT, or nullptr.
const KfPlacedCap* first_placed(int32_t ict)
{
    for (int32_t k = 1; k <= placed_cap_count(); ++k)
        if (CIDAIS.cap(k)->type == ict) return CIDAIS.cap(k);
    return nullptr;
}

// The columns standing on the first placed cap of the row's type become the
// row's column offset and column size.
void take_columns(int32_t c, int32_t ict, const KfCapType& cap)
{
    const KfPlacedCap* placed = first_placed(ict);
    if (placed == nullptr) return;
    const std::optional<PlanPoint> node = NodeAt(placed->node);
    if (!node) return;
    const ColumnBox box = record_cap_columns(c, ict, {node->x + placed->dx, node->y + placed->dy, placed->angle});
    CKFDAT.COLBOXW = box.width;
    CKFDAT.COLBOXH = box.height;
    CKFDAT.COLBOXX = box.x;
    CKFDAT.COLBOXY = box.y;
    const int32_t k0 = 3 * cap.step_count;
    ctp().set(c, 11 + k0, box.x);
    ctp().set(c, 12 + k0, box.y);
    if (ctp().get(c, 2) <= 0.001f) {
        ctp().set(c, 16 + k0, box.width);
        ctp().set(c, 17 + k0, box.height);
        // Column 12 is the column rotation of this form only where it holds
        // no step size: with one step (with two or more it is the second
        // step's first size, the diameter of a round cap).
        if (cap.step_count == 1) ctp().set(c, 12, 0.0f);
        return;
    }
    const int32_t lists = rt::NINT(ctp().get(c, 16 + k0)) + rt::NINT(ctp().get(c, 17 + k0));
    ctp().set(c, 18 + k0 + lists, box.width);
    ctp().set(c, 19 + k0 + lists, box.height);
    ctp().set(c, 20 + k0 + lists, 0.0f);
}

// Row C from host cap type ICT: geometry, levels, bars and columns.
void build_cap_row(int32_t c, int32_t ict)
{
    if (!PREP_CTGEO(c, ict)) return;
    const KfCapType& cap = *host_cap_type(ict);
    CKFDAT.CAPKIND = rt::NINT(ctp().get(c, 1));
    ctp().set(c, 4, cap.bottom_level_m);
    ctp().set(c, 5, kSocketDepth);
    const KfBarTexts& bars = *CDAIS.bars(ict);
    ctp().set(c, 9, bar_code(bars.along_x));
    ctp().set(c, 10, bar_code(bars.along_y));
    if (std::abs(CKFDAT.CAPKIND) == kTriangleCode) triangular_bars(c);
    take_columns(c, ict, cap);
}

} // namespace

bool PREP_CTGEO(const int32_t& C, int32_t& ICT)
{
    if (ICT <= 0) ICT = C;
    clear_row(C);
    const KfCapType* found = host_cap_type(ICT);
    if (const char* why = unfit(found)) return refuse(C, ICT, why);
    const KfCapType& cap = *found;
    const int32_t ns = cap.step_count;
    const int32_t k0 = 3 * ns;

    Layout layout = cap.shape == kRoundShape ? Layout::Round : Layout::Outlines;
    Triangle tri;
    float xp = 0.0f, yp = 0.0f, ap = 0.0f;
    const int32_t host = -ICT;
    if (cap.shape == kRectShape) {
        CTDIMXY(host, xp, yp, ap);
        if (CKFDAT.NGX > kCapGridPositions || CKFDAT.NGY > kCapGridPositions)
            return refuse(C, ICT, "一个方向上的桩位多于20个");
        layout = Layout::Rectangular;
        float code = 0.0f;
        if (rectangular_code(cap, code)) ctp().set(C, 1, code);
        ctp().set(C, 2, static_cast<float>(ns));
    } else if (cap.shape == kHexShape && (CTDIMXY(host, xp, yp, ap), as_triangle(ICT, cap, tri))) {
        layout = Layout::Triangular;
        CKFDAT.CTSIZEX = tri.s1;
        CKFDAT.CTSIZEY = tri.s2;
        CKFDAT.NGX = CKFDAT.NGY = 1;
        ctp().set(C, 1, static_cast<float>(kTriangleCode));
        ctp().set(C, 2, static_cast<float>(ns));
    } else {
        const bool socket = cap.subtype == 0 || cap.subtype == 1;
        ctp().set(C, 1, static_cast<float>(socket ? -cap.shape : cap.shape));
        ctp().set(C, 2, -static_cast<float>(ns));
    }

    float heights = 0.0f;
    for (int32_t k = 1; k <= ns; ++k) {
        const std::array<float, 2> size = step_sizes(cap, layout, tri, k);
        const float h = static_cast<float>(cap.step_height[static_cast<std::size_t>(k - 1)]);
        ctp().set(C, 10 + k, size[0]);
        ctp().set(C, 10 + ns + k, size[1]);
        ctp().set(C, 10 + 2 * ns + k, h);
        heights += h;
    }
    ctp().set(C, 3, heights + kCapHeightAllowance);

    const bool gridded = layout == Layout::Rectangular || layout == Layout::Triangular;
    ctp().set(C, 13 + k0, 1.0f);
    ctp().set(C, 14 + k0, static_cast<float>(cap.pile_count));
    CKFDAT.NPILE = cap.pile_count;
    ctp().set(C, 15 + k0, pile_row_of(cap.piles[0].type));
    ctp().set(C, 16 + k0, gridded ? static_cast<float>(CKFDAT.NGX) : 0.0f);
    ctp().set(C, 17 + k0, gridded ? static_cast<float>(CKFDAT.NGY) : 0.0f);

    RowWriter lists(C, 18 + k0);
    write_lists(lists, ICT, cap, layout, tri);
    if (lists.overflow()) return refuse(C, ICT, "数据多于承台表一行的140列");
    return true;
}

void PREP_PILECT(bool listed)
{
    prep_pile_types();
    int32_t rows = listed && CKFDAT.NJS1 > 0 ? CKFDAT.NJS1 : host_cap_type_count();
    if (rows > ckfdat::kTableRows) {
        setup_report::table_full(setup_report::Table::CapTypes);
        rows = ckfdat::kTableRows;
    }
    CKFDAT.NCT = rows;
    for (int32_t c = 1; c <= rows; ++c) {
        CCTCOL.NCTCOL.set(c, 0);
        build_cap_row(c, listed ? CKFDAT.CTNO.get(c) : 0);
    }
}
