// Paper, drawing parameters, full walls, ground and ring beams of a project
// file.
#include <string>

#include "kfmain/project_parts.h"
#include "kfmain/project_texts.h"

namespace kfproject {
namespace {

constexpr int kMaxPlaced = 100000;

void read_paper(const Node& root, KfPaper& paper)
{
    const Node node = root.member("paper");
    node.expect_object({"scale"});
    const Node scale = node.member("scale");
    paper.scale = scale.real();
    if (paper.scale <= 0.0f) scale.fail("the drawing scale must be above 0");
}

void read_drawing(const Node& root, KfDrawParams& params)
{
    if (!root.has("drawing")) return;
    const Node node = root.member("drawing");
    node.expect_object({"solid_pile_symbols"});
    params.pile_symbol = boolean_or(node, "solid_pile_symbols", false) ? 1 : 0;
}

void read_full_walls(const Node& root, KfFullWalls& walls)
{
    if (!root.has("full_walls")) return;
    const Node node = root.member("full_walls");
    node.expect_object({"thicknesses", "placed"});
    walls.thickness_count = integer_or(node, "thicknesses", 0, 0, kMaxPlaced);
    walls.placed = integer_or(node, "placed", 0, 0, kMaxPlaced);
}

// One of the two beam kinds: its names and the number placed.
void read_beams(const Node& root, std::string_view key, int32_t& kinds, std::array<KfName, kf::kMaxBeamKinds>& names,
                int32_t& placed)
{
    if (!root.has(key)) return;
    const Node node = root.member(key);
    node.expect_object({"kinds", "placed"});
    kinds = read_list(node, "kinds", names.size(), "kinds",
                      [&](const Node& name, std::size_t k) { put_text(name, names[k]); });
    placed = integer_or(node, "placed", 0, 0, kMaxPlaced);
}

// A point of the plan given as {"x": mm, "y": mm}.
void read_point(const Node& object, std::string_view key, float& x, float& y)
{
    if (!object.has(key)) return;
    const Node point = object.member(key);
    point.expect_object({"x", "y"});
    x = point.member("x").real();
    y = point.member("y").real();
}

// The project's geology: its file, a file of the project folder whose name
// is no longer than the 40 bytes that the geology reference keeps, given
// alone or with the placement of the borehole mesh on the plan.
void read_geology(const Node& root, std::array<char, 40>& field, GeologyPlacement& placement)
{
    if (!root.has("geology")) return;
    const Node node = root.member("geology");
    const bool placed = node.value().is_object();
    if (placed) node.expect_object({"file", "shift", "centre", "angle"});
    const Node file = placed ? node.member("file") : node;
    const std::string name = file.text();
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) {
        file.fail("must name a file of the project folder");
    }
    put_text(file, field);
    if (!placed) return;
    read_point(node, "shift", placement.x0, placement.y0);
    read_point(node, "centre", placement.xc, placement.yc);
    placement.angle = real_or(node, "angle", 0.0f);
}

} // namespace

void read_settings(const Node& root, RecordSet& set)
{
    read_geology(root, set.geology, set.geology_placement);
    read_paper(root, set.paper);
    read_drawing(root, set.draw_params);
    read_full_walls(root, set.full_walls);
    read_beams(root, "ground_beams", set.beam_kinds.ground_beam_kinds, set.beam_kinds.ground_beam_names,
               set.beams_placed.ground_beams);
    read_beams(root, "ring_beams", set.beam_kinds.ring_beam_kinds, set.beam_kinds.ring_beam_names,
               set.beams_placed.ring_beams);
}

} // namespace kfproject
