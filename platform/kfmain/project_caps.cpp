// Pile-cap types and the pile caps placed of a project file.
#include <cstdlib>
#include <string>

#include "kfmain/bar_forms.h"
#include "kfmain/project_parts.h"
#include "kfmain/project_texts.h"

namespace kfproject {
namespace {

constexpr int kMaxHeight = 100000;   // mm
// Applies in both directions, as the offsets may be negative.
constexpr int kMaxOffset = 100000;   // mm

// Corners of one step outline: 4 for a rectangle, n for an n-cornered cap.
std::size_t corner_count(int32_t shape)
{
    // The sign of a shape does not change its number of corners: -6 and 6 both give 6. Round caps
    // have none and are handled before this is asked.
    return shape == 2 ? 4u : static_cast<std::size_t>(std::abs(shape));
}

int32_t cap_shape(const Node& node)
{
    const int32_t shape = node.integer(-kf::kMaxCapCorners, kf::kMaxCapCorners);
    // The range check alone would let through 1, -1 and -2, which describe no outline; 2 is kept
    // because it means the rectangle.
    if (shape != 0 && shape != 2 && std::abs(shape) < 3)
        node.fail(std::to_string(shape) + " is not a cap shape (0 round, 2 rectangle, 3 to 16 or -3 to -16 corners)");
    return shape;
}

// The shape must be set in the cap beforehand, since it decides whether the step is read as a
// diameter or as corners. s counts from 0 here.
void read_step(const Node& step, int s, KfCapType& cap)
{
    step.expect_object({"height", "diameter", "corners"});
    cap.step_height[static_cast<std::size_t>(s)] = step.member("height").integer(1, kMaxHeight);
    if (cap.shape == 0) {
        const Node diameter = step.member("diameter");
        const float d = diameter.real();
        if (d <= 0.0f) diameter.fail("a diameter must be above 0");
        // set_round_diameter takes the step number from 1, unlike the arrays indexed with s.
        cap.set_round_diameter(s + 1, d);
        return;
    }
    const Node corners = step.member("corners");
    const std::size_t n = corner_count(cap.shape);
    // array_size only bounds the length from above, before anything is stored in the fixed rows;
    // the exact count is compared here. A rectangle with 5 corners passes the limit but fails this
    // test.
    if (corners.array_size(kf::kMaxCapCorners, "corners") != n)
        corners.fail("a cap of shape " + std::to_string(cap.shape) + " has " + std::to_string(n) + " corners per step");
    for (std::size_t k = 0; k < n; ++k) {
        const Node corner = corners.element(k);
        if (corner.array_size(2, "values") != 2) corner.fail("a corner is a pair [x, y]");
        cap.corner_x[static_cast<std::size_t>(s)][k] = corner.element(0).real();
        cap.corner_y[static_cast<std::size_t>(s)][k] = corner.element(1).real();
    }
}

void read_cap_pile(const Node& item, const RecordSet& set, KfCapPile& pile)
{
    item.expect_object({"type", "u", "v", "angle"});
    // The reference is checked against the number of pile types already read, so read_piles must
    // have run before.
    pile.type = read_reference(item, "type", kf::kMaxPileTypes, set.pile_types.count, "pile type");
    pile.u = item.member("u").real();
    pile.v = item.member("v").real();
    pile.angle = real_or(item, "angle", 0.0f);
}

// The bar texts, in a form the cap's details draw as written.
void read_bars(const Node& item, const KfCapType& cap, KfBarTexts& bars)
{
    // A cap without bars still gets both of its fields written, from an empty text, and skips the
    // check of the forms.
    if (!item.has("bars")) {
        put_field(item, std::string(), bars.along_x.data(), bars.along_x.size(), false);
        put_field(item, std::string(), bars.along_y.data(), bars.along_y.size(), false);
        return;
    }
    const Node node = item.member("bars");
    node.expect_object({"x", "y"});
    const Node x = node.member("x"), y = node.member("y");
    const std::string x_text = gbk_text(x, true), y_text = gbk_text(y, true);
    put_field(x, x_text, bars.along_x.data(), bars.along_x.size(), false);
    put_field(y, y_text, bars.along_y.data(), bars.along_y.size(), false);
    check_bar_forms(cap, x, x_text, y, y_text);
}

// The order matters: the shape is needed to read the steps, and the shape, steps and piles
// together decide which bar texts are allowed.
void read_cap_type(const Node& item, RecordSet& set, std::size_t t)
{
    item.expect_object({"name", "shape", "socket", "tapered", "bottom_level", "steps", "step_offset", "piles", "bars"});
    KfCapType& cap = set.cap_types.types[t];
    put_text(item.member("name"), set.cap_types.names[t]);
    cap.shape = cap_shape(item.member("shape"));
    // Tens digit 1: a plain cap, 0: a socket cap; last digit 1: tapered steps.
    cap.subtype = (boolean_or(item, "socket", false) ? 0 : 10) + (boolean_or(item, "tapered", false) ? 1 : 0);
    cap.bottom_level_m = item.member("bottom_level").real();

    const Node steps = item.member("steps");
    cap.step_count = read_elements(steps, kf::kMaxCapSteps, "steps",
                                   [&](const Node& step, std::size_t s) { read_step(step, static_cast<int>(s), cap); });
    // read_elements sets only an upper limit, so an empty list has to be refused here; the piles
    // below are treated alike.
    if (cap.step_count == 0) steps.fail("a cap has at least one step");

    // Without this field the offsets stay as the record already holds them.
    if (item.has("step_offset")) {
        const Node offset = item.member("step_offset");
        if (offset.array_size(2, "values") != 2) offset.fail("a step offset is a pair [x, y]");
        cap.step_offset_x = offset.element(0).integer(-kMaxOffset, kMaxOffset);
        cap.step_offset_y = offset.element(1).integer(-kMaxOffset, kMaxOffset);
    }

    const Node piles = item.member("piles");
    cap.pile_count = read_elements(piles, kf::kMaxCapPiles, "piles",
                                   [&](const Node& pile, std::size_t p) { read_cap_pile(pile, set, cap.piles[p]); });
    if (cap.pile_count == 0) piles.fail("a pile cap carries at least one pile");

    // Has to come last: whether a hexagon counts as a triangle with cut corners depends on its
    // corners and on where its piles stand, so the cap must be complete.
    read_bars(item, cap, set.cap_types.bar_texts[t]);
}

void read_placed_cap(const Node& item, RecordSet& set, std::size_t k)
{
    item.expect_object({"type", "node", "dx", "dy", "angle", "pile_length"});
    KfPlacedCap& cap = set.placed_caps.caps[k];
    const Node type = item.member("type");
    // A positive type is a cap type and a negative one a placed cap, so the two ends of the range
    // come from different tables.
    cap.type = type.integer(-kf::kMaxPlacedCaps, kf::kMaxCapTypes);
    // A negative type cannot be checked yet: it may name a cap further down the list, and the
    // number of placed caps is not stored until the whole list is read. check_cap_link does it
    // afterwards.
    if (cap.type >= 0) check_reference(type, cap.type, set.cap_types.count, "cap type");
    cap.node = read_reference(item, "node", kf::kMaxNodes, set.nodes.count, "node");
    cap.dx = real_or(item, "dx", 0.0f);
    cap.dy = real_or(item, "dy", 0.0f);
    cap.angle = real_or(item, "angle", 0.0f);
    const Node length = item.member("pile_length");
    // The length is kept in an array beside the caps, under the same index, not in the cap's own
    // record.
    set.placed_caps.pile_length_m[k] = length.real();
    if (set.placed_caps.pile_length_m[k] <= 0.0f) length.fail("a pile length must be above 0");
}

// A placed cap of type -t stands for placed cap t: the link must name an
// existing cap, and following the links must end at a cap of its own type
// (the outline routines follow them without a bound).
void check_cap_link(const Node& item, const KfPlacedCaps& caps, std::size_t k)
{
    const Node type = item.member("type");
    const int32_t first = caps.caps[k].type;
    if (first >= 0) return;
    check_reference(type, -first, caps.count, "placed cap");
    // k counts from 0 and links from 1, so caps[2] with type -3 would stand for itself.
    if (-first == static_cast<int32_t>(k) + 1) type.fail("a placed cap cannot stand for itself");
    int32_t link = first;
    // A chain without repeats visits each cap at most once, so a link still negative after
    // caps.count steps must be going round. With two caps of types -2 and -1, the walk from the
    // first goes -2, -1, -2 and fails at step 2.
    for (int32_t steps = 0; link < 0; ++steps) {
        if (steps == caps.count) type.fail("the placed caps it stands for form a loop");
        const KfPlacedCap* next = caps.cap(-link);
        // A link further along that leads to no cap just ends the walk with 0; it is reported when
        // the item holding it has its own turn.
        link = next != nullptr ? next->type : 0;
    }
}

} // namespace

// Cap types come first because placed caps are checked against their count, which is stored only
// once the list is complete.
void read_caps(const Node& root, RecordSet& set)
{
    set.cap_types.count = read_list(root, "cap_types", kf::kMaxCapTypes, "cap types",
                                    [&](const Node& item, std::size_t t) { read_cap_type(item, set, t); });
    set.placed_caps.count = read_list(root, "caps", kf::kMaxPlacedCaps, "caps placed",
                                      [&](const Node& item, std::size_t k) { read_placed_cap(item, set, k); });
    // A second pass over the same list, possible only now that the first has stored every cap's
    // type and the count. Its own result is not needed.
    read_list(root, "caps", kf::kMaxPlacedCaps, "caps placed",
              [&](const Node& item, std::size_t k) { check_cap_link(item, set.placed_caps, k); });
}

} // namespace kfproject
