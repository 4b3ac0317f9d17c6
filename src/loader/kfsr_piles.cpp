// Slots 16 and 17: pile types and piles placed, pile-cap types (steps, pile
// rows and outlines) and pile caps placed.
#include <bit>
#include <cstdlib>

#include "loader/kfsr_sections.h"
#include "loader/kfsr_versions.h"

namespace kfsr {

namespace {

std::size_t size(int64_t n) { return static_cast<std::size_t>(n); }
float real(int32_t bits) { return std::bit_cast<float>(bits); }

// Outline corners of each step of a cap that is not round.
int64_t corners_of(int32_t shape)
{
    const int64_t v = std::abs(int64_t{shape});
    return v == 2 ? 4 : v;
}

// One cap type: its head and step heights, its pile rows, then the step
// diameters (a round cap) or the corners of each step.
bool read_cap_type(Context& c, KfCapType& t)
{
    if (!c.file.read({&t.shape, &t.subtype, &t.step_count, &t.bottom_level_m, &t.pile_count})) return false;
    const int32_t steps = t.step_count;
    if (!c.within(steps, kf::kMaxCapSteps) || !c.within(t.pile_count, kf::kMaxCapPiles)) return false;
    if (steps > 0 && !c.file.read({std::span<int32_t>(t.step_height.data(), size(steps))})) return false;
    for (int k = 1; k <= t.pile_count; ++k) {
        KfCapPile& p = *t.pile(k);
        if (!c.file.read({&p.type, &p.u, &p.v, &p.angle})) return false;
    }
    if (t.shape == 0) return c.file.read({std::span<float>(t.corner_x[0].data(), size(steps))});
    const int64_t corners = corners_of(t.shape);
    if (!c.within(corners, kf::kMaxCapCorners)) return false;
    std::vector<float> xy;
    if (!c.file.read_values(xy, 2 * steps * corners)) return false;
    for (std::size_t j = 0, at = 0; j < size(steps); ++j) {
        for (std::size_t v = 0; v < size(corners); ++v, at += 2) {
            t.corner_x[j][v] = xy[at];
            t.corner_y[j][v] = xy[at + 1];
        }
    }
    return true;
}

} // namespace

bool read_piles_and_caps(Context& c)
{
    // Slot 16: pile types, then the piles: x, y, pile type, angle, length.
    c.at_slot(16);
    StagedRecords& types = c.into(c.sect(9));
    if (!read_records(c.file, staged_rows(types, types.records().pile_types.types[0], c.n(27)))) return false;
    std::vector<int32_t> v;
    if (!c.file.read_values(v, 5 * int64_t{c.n(28)})) return false;
    StagedRecords& piles = c.into(c.place(9));
    KfPiles& placed_piles = piles.records().piles;
    for (int32_t k = 1; k <= c.n(28); ++k) {
        const int32_t* p = &v[size(5 * (k - 1))];
        piles.stage(*placed_piles.pile(k)) = {p[2], real(p[0]), real(p[1]), real(p[3])};
        piles.stage(placed_piles.length_m[size(k - 1)]) = real(p[4]);
    }

    // Slot 17: the cap types, then the caps: node, cap type, dx, dy, angle
    // and the per-cap value.
    c.at_slot(17);
    StagedRecords& caps = c.into(c.sect(10));
    for (int32_t t = 1; t <= c.n(29); ++t) {
        if (!read_cap_type(c, caps.stage(*caps.records().cap_types.type(t)))) return false;
    }
    if (!c.file.read_values(v, 6 * int64_t{c.n(30)})) return false;
    StagedRecords& placed = c.into(c.place(10));
    KfPlacedCaps& placed_caps = placed.records().placed_caps;
    for (int32_t k = 1; k <= c.n(30); ++k) {
        const int32_t* p = &v[size(6 * (k - 1))];
        placed.stage(*placed_caps.cap(k)) = {p[1], p[0], real(p[2]), real(p[3]), real(p[4])};
        placed.stage(placed_caps.pile_length_m[size(k - 1)]) = real(p[5]);
    }
    return true;
}

} // namespace kfsr

namespace kfsr {

bool read_cap_offsets(Context& c)
{
    StagedRecords& caps = c.into(c.sect(10));
    std::vector<int32_t> v(2 * size(c.n(29)), 0);
    if (c.version() >= date::kCapOffsets && c.n(29) > 0) {
        c.at_slot(29);
        if (!c.file.read({std::span<int32_t>(v)})) return false;
    }
    for (int32_t t = 1; t <= c.n(29); ++t) {
        KfCapType& type = *caps.records().cap_types.type(t);
        caps.stage(type.step_offset_x) = v[size(2 * (t - 1))];
        caps.stage(type.step_offset_y) = v[size(2 * (t - 1) + 1)];
    }
    return true;
}

bool read_bar_texts(Context& c)
{
    if (c.version() < date::kPolygons || c.model.header.at(35) == 0) return true;
    c.at_slot(35);
    StagedRecords& caps = c.into(c.sect(10));
    const std::span<char> texts(caps.records().cap_types.bar_texts[0].along_x.data(), sizeof(KfBarTexts) * size(c.n(29)));
    return c.file.read({caps.stage(texts)});
}

} // namespace kfsr
