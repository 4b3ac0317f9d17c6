/*
 * Resolves a component kind and section number to a section or to its width, height or top level.
 * Strip-footing ids split at kFirstPolySectionId: lower ones are looked up in the params_ map,
 * which owns its sections, the others in the shared thePolySecStore. Walls and beams come straight
 * from their tables, where a row outside the table reads as zeros. An unknown kind or a footing id
 * that names nothing gives 0 rather than an error.
 */
#include "model/sections/sec_lib.h"

#include <utility>

#include "model/common/hz_entity.h"
#include "model/sections/poly_sec_store.h"

namespace {

// Every slab band is this wide and high.
constexpr int32_t kSlabBandSize = 500;

}  // namespace

const CTjSection* CHzSecLib::FindSection(int32_t id) const
{
    if (id >= kFirstPolySectionId) return thePolySecStore.Find(id);
    return FindParam(id);
}

CTjSection* CHzSecLib::FindSection(int32_t id)
{
    if (id >= kFirstPolySectionId) return thePolySecStore.Find(id);
    const auto it = params_.find(id);
    return it != params_.end() ? it->second.get() : nullptr;
}

const CTjSecParam* CHzSecLib::FindParam(int32_t id) const
{
    const auto it = params_.find(id);
    return it != params_.end() ? it->second.get() : nullptr;
}

bool CHzSecLib::SetTjSecData(int32_t id, const TjSecFields& fields)
{
    if (id >= kFirstPolySectionId) return false;
    // The assignment destroys the section stored there before, so a pointer got earlier from
    // FindParam or FindSection for this id must not be used afterwards.
    params_[id] = std::make_unique<CTjSecParam>(fields);
    return true;
}

void CHzSecLib::SetTjSecDataEqual(int32_t p, int32_t q)
{
    if (p == q || p >= kFirstPolySectionId) return;
    params_.erase(p);
    // Starting from all-zero fields gives the result for a missing Q; CopyFrom then brings over
    // the spare values and the flag too, which building from the fields alone would lose.
    auto copy = std::make_unique<CTjSecParam>(TjSecFields{});
    if (const CTjSecParam* source = FindParam(q)) copy->CopyFrom(*source);
    params_[p] = std::move(copy);
}

int32_t CHzSecLib::GetSecWidth(int32_t kind, int32_t n) const
{
    switch (kind) {
    case kKindTj: {
        const CTjSection* s = FindSection(n);
        return s != nullptr ? s->GetB() : 0;
    }
    case kKindWall:
        return rt::INT(walls_.Get(n));
    case kKindFBeam:
        // The rib width b is handed out, not the full width w.
        return fbeams_.Get(n).b;
    case kKindLBeam:
        return lbeams_.Get(n).width;
    case kKindSlabBand:
        return kSlabBandSize;
    case kKindQBeam:
        return qbeams_.Get(n).width;
    case kKindFWall:
        return rt::INT(fwalls_.Get(n));
    default:
        return 0;
    }
}

int32_t CHzSecLib::GetSecHeight(int32_t kind, int32_t n) const
{
    switch (kind) {
    case kKindTj: {
        // Only the parametric sections are asked, so a polygon id gives height 0 here although
        // GetSecWidth and GetSecTopElv do find it.
        const CTjSecParam* s = FindParam(n);
        return s != nullptr ? s->GetH() : 0;
    }
    case kKindFBeam:
        return fbeams_.Get(n).h;
    case kKindLBeam:
        return lbeams_.Get(n).height;
    case kKindSlabBand:
        return kSlabBandSize;
    case kKindQBeam:
        return qbeams_.Get(n).height;
    default:
        return 0;
    }
}

float CHzSecLib::GetSecTopElv(int32_t kind, int32_t n) const
{
    switch (kind) {
    case kKindTj: {
        const CTjSection* s = FindSection(n);
        // Levels are in metres and heights in millimetres, hence the factor: a bottom level of
        // -2.0 and a height of 500 give -1.5. Ground and ring beams below store their top level
        // already, so nothing is added there.
        return s != nullptr ? s->GetBottomLevel() + s->GetTotalHeight() * 0.001f : 0.0f;
    }
    case kKindFBeam: {
        const FBeamSec row = fbeams_.Get(n);
        return row.level + static_cast<float>(row.h) * 0.001f;
    }
    case kKindLBeam:
        return lbeams_.Get(n).level;
    case kKindQBeam:
        return qbeams_.Get(n).level;
    default:
        return 0.0f;
    }
}
