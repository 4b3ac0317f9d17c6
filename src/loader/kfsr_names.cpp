// The name tables of the later files, one read each at the cursor after the
// slab bands, and where the polygon section block starts.
#include "loader/kfsr_sections.h"
#include "loader/kfsr_versions.h"

namespace kfsr {

namespace {

// A table of N names of 20 bytes, staged in the records of a part taken
// over or not (TAKEN); FIRST gives its first name in a set of records.
template <class First>
std::span<char> names(Context& c, bool taken, First first, int32_t n)
{
    StagedRecords& set = c.into(taken);
    auto& name = first(set.records());
    static_assert(sizeof name == kNameLength);
    return set.stage(std::span<char>(reinterpret_cast<char*>(&name), static_cast<std::size_t>(n) * kNameLength));
}

} // namespace

bool read_names(Context& c)
{
    const std::span<char> tables[] = {
        names(c, c.sect(8), [](Records& r) -> auto& { return r.layout.type_name[0]; }, c.n(16)),
        names(c, c.sect(1), [](Records& r) -> auto& { return r.layout.tj_name[0]; }, c.n(18)),
        names(c, c.sect(6), [](Records& r) -> auto& { return r.beam_kinds.ring_beam_names[0]; }, c.n(22)),
        names(c, c.sect(4), [](Records& r) -> auto& { return r.beam_kinds.ground_beam_names[0]; }, c.n(20)),
        names(c, c.sect(3), [](Records& r) -> auto& { return r.fbeam.name[0]; }, c.n(24)),
        names(c, c.sect(10), [](Records& r) -> auto& { return r.cap_types.names[0]; }, c.n(29)),
        names(c, c.sect(9), [](Records& r) -> auto& { return r.piles.type_names[0]; }, c.n(27)),
    };
    for (const std::span<char>& t : tables) {
        if (c.version() < date::kNames) {
            std::fill(t.begin(), t.end(), ' ');
        } else if (!c.file.read({t})) {
            return false;
        }
    }
    if (c.version() >= date::kPolygons) c.model.polygon_record = c.model.header.at(34);
    return read_bar_texts(c);
}

} // namespace kfsr
