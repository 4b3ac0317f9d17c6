/*
 * Sums the drawn height over the same pieces the elevation walks, with messages off since the
 * detail reports the cut counts itself.
 */
#include "detail/piles/pile_lens.h"

#include "detail/piles/pile_row.h"

void PILE_LENS(const int32_t& IPT, float& H, int32_t& NSEG, float& D)
{
    const pile_row::PileRow row = pile_row::read_pile_row(IPT, false);
    NSEG = row.nseg;
    D = row.D;
    H = 0.0f;
    if (!row.usable) return;
    H = row.PA + row.D + row.PB;
    pile_row::walk_pieces(row, [&](const pile_row::Piece& p) { H += pile_row::drawn_length(row, p.length); });
}
