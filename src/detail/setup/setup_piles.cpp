// Pile-type rows: one per distinct host pile type, pile-top level and pile
// length, in two passes over the host's pile types.
#include "detail/setup/setup_piles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "detail/setup/setup.h"
#include "detail/setup/setup_records.h"
#include "detail/setup/setup_report.h"
#include "host/kf_records.h"
#include "host/ph.h"
#include "model/rafts/raft_outline.h"
#include "model/rafts/raft_records.h"
#include "rt/truth.h"
#include "shared/ckfdat.h"

namespace {

constexpr int32_t kSquarePile = 1;
constexpr float kSame = 0.1f;

// Defaults of a new row, columns 4 to 8.
constexpr float kSquareDefaults[] = {16.0f, 0.0f, 6.2f, 0.0f, 2.0f};
constexpr float kRoundDefaults[] = {150.0f, 20.0f, 30.0f, 1.0f, 1.0f};
constexpr float kBarGroup = 6.22f;   // six bars of 22 mm
constexpr float kStirrups = 10.2f;   // 10 mm at 200 mm

bool same(float a, float b) { return std::fabs(a - b) < kSame; }

int32_t host_pile_types() { return std::clamp(CTYPEPILE.count, 0, kf::kMaxPileTypes); }

// The bottom level (m) of the first raft over each placed pile, found once
// per pile: the raft outlines are built once for the whole set-up.
class PileTopLevels {
public:
    PileTopLevels() : levels_(static_cast<std::size_t>(PileCount()))
    {
        for (int32_t r = 1; r <= RaftCount(); ++r) rafts_.push_back(RaftOutline(r));
    }

    float of(int32_t pile)
    {
        std::optional<float>& level = levels_[static_cast<std::size_t>(pile - 1)];
        if (!level) level = find(*CPILE.pile(pile));
        return *level;
    }

private:
    float find(const KfPile& pile) const
    {
        for (std::size_t r = 0; r < rafts_.size(); ++r) {
            const Outline& o = rafts_[r];
            if (!o.Usable()) continue;
            int32_t inside = 0;
            PH_PTINPOLY2(o.np, o.x.data(), o.y.data(), pile.x, pile.y, inside);
            if (inside == 1) return RaftSectionOf(static_cast<int32_t>(r) + 1).bottom;
        }
        return 0.0f;
    }

    std::vector<Outline> rafts_;
    std::vector<std::optional<float>> levels_;
};

// The rows of host pile type T: the placed piles of type T, then (unless a
// pile was found in the first pass) the placed caps whose type names T.  The
// first pass takes only the first match.
void add_rows_of(int32_t& n, int32_t t, bool first_pass, PileTopLevels& levels)
{
    bool had_pile = false;
    for (int32_t i = 1; i <= PileCount(); ++i) {
        if (CPILE.pile(i)->type != t) continue;
        ADD_PTP(n, t, levels.of(i), CPILE.length(i));
        had_pile = true;
        if (first_pass) return;
    }
    if (first_pass && had_pile) return;
    for (int32_t k = 1; k <= placed_cap_count(); ++k) {
        // A placed cap of type -t stands for another cap: no instance of a type.
        const KfCapType* type = host_cap_type(CIDAIS.cap(k)->type);
        if (type == nullptr || type->piles[0].type != t) continue;
        ADD_PTP(n, t, type->bottom_level_m, CIDAIS.pile_length(k));
        if (first_pass) return;
    }
}

} // namespace

void ADD_PTP(int32_t& N, const int32_t& T, const float& V, const float& L)
{
    PileTypeTable& ptp = CKFDAT.PTP;
    const KfPileType* type = CTYPEPILE.type(T);
    if (type == nullptr) return;
    N = std::clamp(N, 0, ckfdat::kTableRows);
    const float length = L * 1000.0f;
    for (int32_t i = 1; i <= N; ++i)
        if (same(ptp.get(i, 3), length) && same(ptp.get(i, 39), V) && same(ptp.get(i, 40), static_cast<float>(T)))
            return;
    if (N == ckfdat::kTableRows) {
        setup_report::table_full(setup_report::Table::PileTypes);
        return;
    }
    const int32_t row = ++N;
    for (int32_t k = 1; k <= ckfdat::kPileColumns; ++k) ptp.set(row, k, 0.0f);
    ptp.set(row, 1, static_cast<float>(type->code));
    ptp.set(row, 2, static_cast<float>(type->size_a));
    ptp.set(row, 3, length);
    ptp.set(row, 38, type->carried);
    ptp.set(row, 39, V);
    ptp.set(row, 40, static_cast<float>(T));
    const bool square = type->code % 100 == kSquarePile;
    const float* defaults = square ? kSquareDefaults : kRoundDefaults;
    for (int32_t k = 0; k < 5; ++k) ptp.set(row, 4 + k, defaults[k]);
    if (square) return;
    ptp.set(row, 9, kBarGroup);
    ptp.set(row, 10, length / 3.0f);
    ptp.set(row, 11, kStirrups);
    ptp.set(row, 12, length / 3.0f);
    for (int32_t k = 0; k < 4; ++k) ptp.set(row, 14 + k, static_cast<float>(type->size[static_cast<std::size_t>(k)]));
}

void prep_pile_types()
{
    PileTopLevels levels;
    int32_t n = 0;
    for (const bool first_pass : {true, false})
        for (int32_t t = 1; t <= host_pile_types(); ++t) add_rows_of(n, t, first_pass, levels);
    CKFDAT.NPT = n;
}

float pile_row_of(int32_t T)
{
    for (int32_t i = 1; i <= CKFDAT.NPT; ++i)
        if (rt::NINT(CKFDAT.PTP.get(i, 40)) == T) return static_cast<float>(i);
    const KfPileType* type = CTYPEPILE.type(T);
    return type != nullptr ? -static_cast<float>(type->size_a) : 0.0f;
}
