/*
 * Compacts three numbered tables in place so that the entries in use stand without gaps. Each pass
 * walks upward by number, asks whether anything still refers to entry k, and if not renumbers the
 * references above k, shifts the later entries down and shortens the count. The tables are the
 * shared records themselves, so a number noted before a call may name a different entry
 * afterwards.
 */
#include "model/topology/del_unreferenced.h"

#include <algorithm>
#include <cstring>

#include "host/kf_records.h"
#include "model/common/hz_entity.h"
#include "model/registry/forcallc_registry.h"
#include "model/registry/forcallc_sections.h"
#include "model/sections/sec_lib.h"
#include "model/topology/plan_records.h"
#include "shared/model_cdjlayout.h"
#include "shared/model_limits.h"

namespace {

// Polygon strip-footing sections keep their ids.
constexpr int32_t kPolygonIds = 10000;

// A count that lies outside its table leaves the pass undone: nothing is
// moved on the strength of it.
bool Within(int32_t count, int32_t limit) { return count >= 0 && count <= limit; }

// Slot k (1-based) of a per-type table moves to k - 1 for k = from + 1 .. count,
// and slot count is cleared.
template <typename T>
void CloseUp(T* slot1, int32_t from, int32_t count)
{
    // Walking upward reads each slot before it is overwritten; with from = 2 and count = 4, slot 3
    // goes to 2, slot 4 to 3, and slot 4 is then zeroed.
    for (int32_t k = from; k < count; ++k) std::memcpy(&slot1[k - 1], &slot1[k], sizeof(T));
    if (count >= 1) std::memset(&slot1[count - 1], 0, sizeof(T));
}

bool NodeUsesType(int32_t k)
{
    for (const FootingAtNode& entry : CDJLAYOUT.node)
        if (entry.type == k) return true;
    return false;
}

void FootingTypes()
{
    int32_t& count = CDJLAYOUT.ntypes;
    if (count != FootingTypeCount()) return;
    // k stays put after a removal because the next type has just moved into its place; with types
    // 1 to 3 and 2 unused, nodes of type 3 become 2 and number 2 is tested again.
    for (int32_t k = 1; k <= count;) {
        if (NodeUsesType(k)) {
            ++k;
            continue;
        }
        for (FootingAtNode& entry : CDJLAYOUT.node)
            if (entry.type > k) --entry.type;
        // Types are numbered from slot 1 of their array, names and values from slot 0, hence the
        // different starting addresses.
        CloseUp(&CDJLAYOUT.type[1], k, count);
        CloseUp(&CDJLAYOUT.type_name[0], k, count);
        CloseUp(&CDJLAYOUT.type_value[0], k, count);
        --count;
    }
}

bool FootingUsesSection(int32_t k)
{
    const int32_t placed = GetHzCmpntCount(kKindTj);
    for (int32_t n = 1; n <= placed; ++n)
        if (Entity(kKindTj, n).section == k) return true;
    return false;
}

// Strip footings on sections above K take the section one place lower.
void LowerSectionsAbove(int32_t k)
{
    const int32_t placed = GetHzCmpntCount(kKindTj);
    for (int32_t n = 1; n <= placed; ++n) {
        const HzEntity e = Entity(kKindTj, n);
        if (e.section <= k || e.section >= kPolygonIds) continue;
        int32_t number = 0, count = 0;
        ADDHZCOMPONENTDATA(kKindTj, e.node1, e.node2, e.line, e.ecc, e.section - 1, number, count);
    }
}

void StripSections()
{
    int32_t& count = CDJLAYOUT.ntjsec;
    if (!Within(count, kFirstPolySectionId - 1)) return;
    for (int32_t k = 1; k <= count;) {
        if (FootingUsesSection(k)) {
            ++k;
            continue;
        }
        LowerSectionsAbove(k);
        // Names stop at kTjNames: when count is larger, the last name slot is cleared, because the
        // section moving into it has no name.
        for (int32_t i = k; i < count; ++i) {
            const int32_t next = i + 1;
            SETTJSECDATAEQUAL(i, next);
        }
        // Sections beyond the name table have no names.
        if (k <= model_limits::kTjNames) CloseUp(&CDJLAYOUT.tj_name[0], k, std::min(count, model_limits::kTjNames));
        --count;
    }
}

bool PlacedCapUsesType(int32_t k, int32_t placed)
{
    for (int32_t n = 1; n <= placed; ++n)
        if (CIDAIS.cap(n)->type == k) return true;
    return false;
}

void PileCapTypes()
{
    int32_t& count = CDAIS.count;
    const int32_t placed = CIDAIS.count;
    // cap(n) is dereferenced without a null test below, so the number of placed caps has to be
    // checked before the first scan.
    if (!Within(count, kf::kMaxCapTypes) || !Within(placed, kf::kMaxPlacedCaps)) return;
    for (int32_t k = 1; k <= count;) {
        if (PlacedCapUsesType(k, placed)) {
            ++k;
            continue;
        }
        for (int32_t n = 1; n <= placed; ++n)
            if (CIDAIS.cap(n)->type > k) --CIDAIS.cap(n)->type;
        CloseUp(CDAIS.types.data(), k, count);
        CloseUp(CDAIS.names.data(), k, count);
        CloseUp(CDAIS.bar_texts.data(), k, count);
        --count;
    }
}

}  // namespace

void DELUNREFERENCED(const int32_t& MODE)
{
    if (MODE == 0 || MODE == 1) FootingTypes();
    if (MODE == 0 || MODE == 2) StripSections();
    if (MODE == 0 || MODE == 3) PileCapTypes();
}
