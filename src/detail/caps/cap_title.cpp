#include "detail/caps/cap_title.h"

#include <algorithm>
#include <string>

#include "rt/text_field.h"
#include "shared/ckfdat.h"

namespace {

// The list CTNOIDX, from the 101st entry of the CTNO area on: for cap-type row
// k, the position in CTNO that holds its number.
constexpr int32_t kIndexStart = 100;
constexpr int32_t kIndexEntries = ckfdat::kJs1Rows - kIndexStart;

int32_t number_at(int32_t position) { return CKFDAT.CTNO.get(position); }
int32_t index_of(int32_t row) { return row <= kIndexEntries ? CKFDAT.CTNO.get(kIndexStart + row) : 0; }
void set_index(int32_t row, int32_t v)
{
    if (row <= kIndexEntries) CKFDAT.CTNO.set(kIndexStart + row, v);
}

// The host number of row k.
int32_t row_number(int32_t k) { return number_at(index_of(k)); }

// The rows the numbering lists cover: 1..max(NJS1, ICAP), as far as the
// index list holds.
int32_t listed_rows(int32_t icap) { return std::min(std::max(CKFDAT.NJS1, icap), kIndexEntries); }

// Rows numbered in order where the host gave no numbering.  The numbers stop
// where the index list begins, so that numbering never overwrites it.
void number_rows_in_order(int32_t icap)
{
    const int32_t n = listed_rows(icap);
    if (number_at(icap) == 0)
        for (int32_t k = 1; k <= std::min(n, kIndexStart); ++k) CKFDAT.CTNO.set(k, k);
    if (index_of(icap) == 0)
        for (int32_t k = 1; k <= n; ++k) set_index(k, k);
}

}  // namespace

void CTTITLE(const int32_t& ICAP, int32_t& NCH, char* TITLE, int TITLE_len, int32_t& NUM, int32_t& RANK)
{
    if (ICAP <= 0) return;
    number_rows_in_order(ICAP);
    NUM = row_number(ICAP);
    const int32_t last = listed_rows(ICAP);
    int32_t rank = 0;
    int32_t total = 0;
    for (int32_t k = 1; k <= last; ++k) {
        if (row_number(k) != NUM) continue;
        ++total;
        if (k <= ICAP) ++rank;
    }
    RANK = rank;
    std::string title = "ZCT-" + std::to_string(NUM);
    if (total > 1) title += "-" + std::to_string(RANK);
    const std::size_t room = TITLE_len > 0 ? static_cast<std::size_t>(TITLE_len) : 0;
    if (title.size() > room) title.resize(room);
    if (TITLE != nullptr) rt::set_field(TITLE, room, title);
    NCH = static_cast<int32_t>(title.size());
}
