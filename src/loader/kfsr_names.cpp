// The name tables of the later files, one read each at the cursor after the
// slab bands, and where the polygon section block starts.
#include "loader/kfsr_sections.h"
#include "loader/kfsr_versions.h"

namespace kfsr {

namespace {

// A table of N names of 20 bytes from FIRST on.
template <class Name>
std::span<char> names(Name& first, int32_t n)
{
    static_assert(sizeof(Name) == kNameLength);
    return std::span<char>(reinterpret_cast<char*>(&first), static_cast<std::size_t>(n) * kNameLength);
}

} // namespace

bool read_names(Context& c)
{
    const std::span<char> tables[] = {
        names(c.into(c.sect(8)).layout.type_name[0], c.n(16)),
        names(c.into(c.sect(1)).layout.tj_name[0], c.n(18)),
        names(c.into(c.sect(6)).beam_kinds.ring_beam_names[0], c.n(22)),
        names(c.into(c.sect(4)).beam_kinds.ground_beam_names[0], c.n(20)),
        names(c.into(c.sect(3)).fbeam.name[0], c.n(24)),
        names(c.into(c.sect(10)).cap_types.names[0], c.n(29)),
        names(c.into(c.sect(9)).piles.type_names[0], c.n(27)),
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
