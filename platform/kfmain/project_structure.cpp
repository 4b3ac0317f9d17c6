// The structural model of a project file: nodes, column sections, columns.
#include <cstdint>
#include <limits>

#include "kfmain/project_parts.h"
#include "kfmain/project_texts.h"

namespace kfproject {
namespace {

constexpr int64_t kShortMin = std::numeric_limits<int16_t>::min();
constexpr int64_t kShortMax = std::numeric_limits<int16_t>::max();

void read_node(const Node& item, KfNodeXY& xy, int32_t& no_text)
{
    item.expect_object({"x", "y", "no_text"});
    xy.x = item.member("x").real();
    xy.y = item.member("y").real();
    no_text = boolean_or(item, "no_text", false) ? 1 : 0;
}

void read_section(const Node& item, KfSectionSize& size, KfSection& record)
{
    item.expect_object({"shape", "b", "h", "diameter"});
    const std::string shape = item.member("shape").text();
    if (shape == "rectangle") {
        record.kind = kf::kSectionRect;
        record.b = static_cast<int16_t>(item.member("b").integer(1, kShortMax));
        record.h = static_cast<int16_t>(item.member("h").integer(1, kShortMax));
    } else if (shape == "round") {
        record.kind = kf::kSectionRound;
        record.b = static_cast<int16_t>(item.member("diameter").integer(1, kShortMax));
        record.h = 0;
    } else {
        item.member("shape").fail("\"" + shape + "\" is not a section shape (rectangle, round)");
    }
    size.width = record.b;
    size.height = record.h;
}

void read_column(const Node& item, const RecordSet& set, KfColumn& column, KfColumnName& name)
{
    item.expect_object({"node", "section", "dx", "dy", "angle", "name"});
    const Node node = item.member("node");
    column.node = static_cast<int16_t>(node.integer(1, kShortMax));
    check_reference(node, column.node, set.nodes.count, "node");
    const Node section = item.member("section");
    column.section = static_cast<int16_t>(section.integer(1, kShortMax));
    check_reference(section, column.section, set.sections.count, "column section");
    column.dx = static_cast<int16_t>(integer_or(item, "dx", 0, kShortMin, kShortMax));
    column.dy = static_cast<int16_t>(integer_or(item, "dy", 0, kShortMin, kShortMax));
    column.angle = static_cast<int16_t>(integer_or(item, "angle", 0, -360, 360));
    if (item.has("name"))
        put_text(item.member("name"), name, true);
    else
        put_field(item, std::string(), name.data(), name.size(), true);
}

} // namespace

void read_structure(const Node& root, RecordSet& set)
{
    const std::size_t nodes = list_size_or_empty(root, "nodes", kf::kMaxNodes, "nodes");
    for (std::size_t i = 0; i < nodes; ++i)
        read_node(root.member("nodes").element(i), set.nodes.xy[i], set.nodes.no_text[i]);
    set.nodes.count = static_cast<int32_t>(nodes);

    const std::size_t sections = list_size_or_empty(root, "column_sections", kf::kMaxSections, "column sections");
    for (std::size_t k = 0; k < sections; ++k)
        read_section(root.member("column_sections").element(k), set.sections.sizes[k], set.sections.records[k]);
    set.sections.count = static_cast<int32_t>(sections);

    const std::size_t columns = list_size_or_empty(root, "columns", kf::kMaxColumns, "columns");
    for (std::size_t j = 0; j < columns; ++j)
        read_column(root.member("columns").element(j), set, set.columns.columns[j], set.columns.names[j]);
    set.columns.count = static_cast<int32_t>(columns);
}

void check_reference(const Node& node, int32_t number, int32_t count, std::string_view item)
{
    if (number < 1 || number > count)
        node.fail(std::string(item) + " " + std::to_string(number) + " does not exist");
}

} // namespace kfproject
