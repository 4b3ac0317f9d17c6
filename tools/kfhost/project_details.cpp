/*
 * Counts the details a project should yield from the placed piles, the placed caps and the results
 * rows. Pile types go through a set, so a type used by both a free pile and a cap counts once;
 * null records and types of 0 or below are left out.
 */
#include "project_details.h"

#include <set>

#include "host/kf_records.h"
#include "shared/ckfdat.h"

namespace kfhost {

ProjectDetails project_details()
{
    std::set<int> in_use;
    for (int i = 1; i <= CPILE.count; ++i)
        if (const KfPile* pile = CPILE.pile(i); pile != nullptr && pile->type > 0) in_use.insert(pile->type);
    for (int k = 1; k <= CIDAIS.count; ++k) {
        const KfPlacedCap* cap = CIDAIS.cap(k);
        const KfCapType* type = cap != nullptr ? CDAIS.type(cap->type) : nullptr;
        if (type == nullptr) continue;
        for (int p = 1; p <= type->pile_count; ++p)
            if (const KfCapPile* pile = type->pile(p); pile != nullptr && pile->type > 0) in_use.insert(pile->type);
    }
    const int cap_rows = CKFDAT.NJS1 > 0 ? CKFDAT.NJS1 : CDAIS.count;
    return {static_cast<int>(in_use.size()), cap_rows};
}

int cap_type_of_row(int row)
{
    // Without listed rows the number passes through unchecked; with NJS1 = 3, row 4 gives 0.
    if (CKFDAT.NJS1 <= 0) return row;
    return row >= 1 && row <= CKFDAT.NJS1 ? CKFDAT.CTNO.get(row) : 0;
}

} // namespace kfhost
