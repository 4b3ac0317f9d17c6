// Pile types and the piles placed of a project file.
#include <array>
#include <string>

#include "kfmain/project_parts.h"
#include "kfmain/project_texts.h"

namespace kfproject {
namespace {

constexpr int kMaxSize = 100000;   // mm
// With this limit the largest pile code is 100 * 99 + 7 = 9907.
constexpr int kMaxSoilLayer = 99;

// Pile kinds by name; the kind is the last two digits of the pile code.
struct PileKind {
    std::string_view name;
    int32_t code;
};
constexpr std::array kPileKinds{
    PileKind{"square", 1},
    PileKind{"round", 2},
    PileKind{"hollow", 5},
    PileKind{"arcs", 7},
};

// The name must match exactly, in lower case. Nothing is returned after the loop because fail
// always throws.
int32_t pile_kind(const Node& node)
{
    const std::string name = node.text();
    for (const PileKind& kind : kPileKinds)
        if (kind.name == name) return kind.code;
    node.fail(quoted_excerpt(name) + " is not a pile kind (square, round, hollow, arcs)");
}

void read_pile_type(const Node& item, KfPileType& type, KfName& name)
{
    item.expect_object({"name", "kind", "size_a", "size_b", "soil_layer", "base"});
    const int32_t kind = pile_kind(item.member("kind"));
    // The soil layer takes the places above the last two digits: layer 3 with a round pile gives
    // 302, and without a layer the code is just 2.
    type.code = 100 * integer_or(item, "soil_layer", 0, 0, kMaxSoilLayer) + kind;
    type.size_a = item.member("size_a").integer(1, kMaxSize);
    // size_a must be read before this line, as it is the fallback here. Unlike size_a, size_b may
    // be given as 0.
    type.size_b = integer_or(item, "size_b", type.size_a, 0, kMaxSize);
    // The record's own array sets the limit, so a longer list is refused before anything is
    // stored. Sizes not given keep what the record holds.
    read_list(item, "base", type.size.size(), "base sizes",
              [&](const Node& size, std::size_t k) { type.size[k] = size.integer(0, kMaxSize); });
    put_optional_text(item, "name", name);
}

// The pile types must be complete by now, since the reference is checked against their count.
void read_pile(const Node& item, const RecordSet& set, KfPile& pile, float& length)
{
    item.expect_object({"type", "x", "y", "angle", "length"});
    pile.type = read_reference(item, "type", kf::kMaxPileTypes, set.pile_types.count, "pile type");
    pile.x = item.member("x").real();
    pile.y = item.member("y").real();
    pile.angle = real_or(item, "angle", 0.0f);
    const Node length_m = item.member("length");
    length = length_m.real();
    if (length <= 0.0f) length_m.fail("a pile length must be above 0");
}

} // namespace

void read_piles(const Node& root, RecordSet& set)
{
    set.pile_types.count = read_list(root, "pile_types", kf::kMaxPileTypes, "pile types",
                                     [&](const Node& item, std::size_t t) {
                                         // The type's name is stored with the placed piles'
                                         // records, not with the types, under the same index t.
                                         read_pile_type(item, set.pile_types.types[t], set.piles.type_names[t]);
                                     });
    // Each length goes into an array parallel to the piles, so both must be filled with the same
    // index.
    set.piles.count = read_list(root, "piles", kf::kMaxPiles, "piles", [&](const Node& item, std::size_t i) {
        read_pile(item, set, set.piles.piles[i], set.piles.length_m[i]);
    });
}

} // namespace kfproject
