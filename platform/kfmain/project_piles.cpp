// Pile types and the piles placed of a project file.
#include <array>
#include <string>

#include "kfmain/project_parts.h"
#include "kfmain/project_texts.h"

namespace kfproject {
namespace {

constexpr int kMaxSize = 100000;   // mm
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

int32_t pile_kind(const Node& node)
{
    const std::string name = node.text();
    for (const PileKind& kind : kPileKinds)
        if (kind.name == name) return kind.code;
    node.fail("\"" + name + "\" is not a pile kind (square, round, hollow, arcs)");
}

void read_pile_type(const Node& item, KfPileType& type, KfName& name)
{
    item.expect_object({"name", "kind", "size_a", "size_b", "soil_layer", "base"});
    const int32_t kind = pile_kind(item.member("kind"));
    type.code = 100 * integer_or(item, "soil_layer", 0, 0, kMaxSoilLayer) + kind;
    type.size_a = item.member("size_a").integer(1, kMaxSize);
    type.size_b = integer_or(item, "size_b", type.size_a, 0, kMaxSize);
    const std::size_t sizes = list_size_or_empty(item, "base", type.size.size(), "base sizes");
    for (std::size_t k = 0; k < sizes; ++k) type.size[k] = item.member("base").element(k).integer(0, kMaxSize);
    if (item.has("name"))
        put_text(item.member("name"), name);
    else
        put_field(item, std::string(), name.data(), name.size(), false);
}

void read_pile(const Node& item, const RecordSet& set, KfPile& pile, float& length)
{
    item.expect_object({"type", "x", "y", "angle", "length"});
    const Node type = item.member("type");
    pile.type = type.integer(1, kf::kMaxPileTypes);
    check_reference(type, pile.type, set.pile_types.count, "pile type");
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
    const std::size_t types = list_size_or_empty(root, "pile_types", kf::kMaxPileTypes, "pile types");
    for (std::size_t t = 0; t < types; ++t)
        read_pile_type(root.member("pile_types").element(t), set.pile_types.types[t], set.piles.type_names[t]);
    set.pile_types.count = static_cast<int32_t>(types);

    const std::size_t piles = list_size_or_empty(root, "piles", kf::kMaxPiles, "piles");
    for (std::size_t i = 0; i < piles; ++i)
        read_pile(root.member("piles").element(i), set, set.piles.piles[i], set.piles.length_m[i]);
    set.piles.count = static_cast<int32_t>(piles);
}

} // namespace kfproject
