// READ_JS1: the pile-cap calculation results of JS1.NV merged into the
// cap-type rows.
//
// JS1.NV is a direct-access file of 20-byte records: record 1 holds the row
// count and the height of the bottom bars above the cap underside; row i has
// record 2i (host cap type, a result value, the bar codes along x and y) and
// record 2i+1 (five step heights, 0 = keep the host's).  Rows are taken as
// long as the file holds them; a row whose cap type names no host cap type
// is passed over, so the rows kept are the caps that exist, in file order.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "detail/setup/setup.h"
#include "detail/setup/setup_records.h"
#include "detail/setup/setup_report.h"
#include "rt/truth.h"
#include "rt/units.h"
#include "shared/ckfdat.h"

namespace {

constexpr int kUnit = 16;
constexpr int32_t kRecordLength = 20;

struct Js1Row {
    int32_t cap_type = 0;
    float value = 0.0f;
    float bar_x = 0.0f;
    float bar_y = 0.0f;
};

using StepHeights = std::array<float, ckfdat::kJs1Steps>;

// The results of one listed cap replace the bar codes and the non-zero step
// heights of cap-type row I.
void merge_row(int32_t i, const Js1Row& row, const StepHeights& heights)
{
    CapTypeTable& ctp = CKFDAT.CTP;
    ctp.set(i, 9, row.bar_x);
    ctp.set(i, 10, row.bar_y);
    const int32_t ns = std::clamp(rt::NINT(std::fabs(ctp.get(i, 2))), 0, ckfdat::kJs1Steps);
    float sum = 0.0f;
    for (int32_t k = 1; k <= ns; ++k) {
        const float h = heights[static_cast<std::size_t>(k - 1)];
        if (h != 0.0f) ctp.set(i, 10 + 2 * ns + k, h);
        sum += ctp.get(i, 10 + 2 * ns + k);
    }
    ctp.set(i, 3, sum + kCapHeightAllowance);
}

// Reads the rows after record 1 and merges those of MODE; NJS1 becomes the
// number of rows kept.
void read_rows(int32_t listed, int32_t mode)
{
    int32_t kept = 0;
    for (int32_t i = 1; i <= listed; ++i) {
        Js1Row row;
        if (!rt::ok(rt::read_direct(kUnit, 2 * i, {&row.cap_type, &row.value, &row.bar_x, &row.bar_y}))) break;
        const bool merged = mode == 0 || row.cap_type == mode;
        StepHeights heights{};
        if (merged && !rt::ok(rt::read_direct(kUnit, 2 * i + 1, {std::span<float>(heights)}))) break;
        if (host_cap_type(row.cap_type) == nullptr) continue;
        ++kept;
        CKFDAT.CTNO.set(kept, row.cap_type);
        CKFDAT.JS1VAL.set(kept, row.value);
        if (!merged) continue;
        for (int32_t k = 1; k <= ckfdat::kJs1Steps; ++k)
            CKFDAT.JS1STEPH.set(kept, k, heights[static_cast<std::size_t>(k - 1)]);
        merge_row(kept, row, heights);
    }
    CKFDAT.NJS1 = kept;
}

} // namespace

bool READ_JS1(const int32_t& MODE)
{
    if (!rt::file_exists("js1.nv") || !rt::file_exists("GBJG.txt")) return false;
    const rt::OpenSpec spec{rt::FileStatus::Old, rt::Access::Direct, rt::Form::Unformatted, kRecordLength};
    if (!rt::ok(rt::open_unit(kUnit, "JS1.NV", spec))) return false;
    int32_t listed = 0;
    float cover = 0.0f;
    const bool read = rt::ok(rt::read_direct(kUnit, 1, {&listed, &cover}));
    if (read) {
        CKFDAT.BARCOVER = cover;
        if (listed > ckfdat::kTableRows) setup_report::table_full(setup_report::Table::Js1Rows);
        read_rows(std::clamp(listed, 0, ckfdat::kTableRows), MODE);
    }
    rt::close_unit(kUnit);
    return read;
}
