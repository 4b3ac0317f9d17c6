// The structural model of a project file: nodes, column sections, columns.
#include <cstdint>
#include <limits>

#include "kfmain/project_parts.h"
#include "kfmain/project_texts.h"

namespace kfproject {
namespace {

// Range limits for the values that are cast to the records' 16-bit fields. Without them a value
// such as 40000 would wrap to -25536 in the cast.
constexpr int64_t kShortMin = std::numeric_limits<int16_t>::min();
constexpr int64_t kShortMax = std::numeric_limits<int16_t>::max();

void read_node(const Node& item, KfNodeXY& xy, int32_t& no_text)
{
    item.expect_object({"x", "y", "no_text"});
    xy.x = item.member("x").real();
    xy.y = item.member("y").real();
    no_text = boolean_or(item, "no_text", false) ? 1 : 0;
}

// The shape decides which members are read. A round section keeps its diameter in b and 0 in h, so
// a diameter of 600 gives a size of width 600 and height 0; a reader of the sizes alone cannot
// take height as a real dimension without looking at kind.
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
        item.member("shape").fail(quoted_excerpt(shape) + " is not a section shape (rectangle, round)");
    }
    size.width = record.b;
    size.height = record.h;
}

// Needs the node and section counts already in the set. The references are stored as the file
// numbers them, from 1, and not as array indices.
void read_column(const Node& item, const RecordSet& set, KfColumn& column, KfColumnName& name)
{
    item.expect_object({"node", "section", "dx", "dy", "angle", "name"});
    column.node = static_cast<int16_t>(read_reference(item, "node", kShortMax, set.nodes.count, "node"));
    column.section =
        static_cast<int16_t>(read_reference(item, "section", kShortMax, set.sections.count, "column section"));
    column.dx = static_cast<int16_t>(integer_or(item, "dx", 0, kShortMin, kShortMax));
    column.dy = static_cast<int16_t>(integer_or(item, "dy", 0, kShortMin, kShortMax));
    column.angle = static_cast<int16_t>(integer_or(item, "angle", 0, -360, 360));
    // The last argument keeps one byte of the name field for a closing NUL, so the longest name is
    // one byte shorter than the field.
    put_optional_text(item, "name", name, true);
}

} // namespace

void read_structure(const Node& root, RecordSet& set)
{
    // Nodes and sections must be read before columns: read_column checks against their counts, and
    // with a count still at 0 each column would be refused.
    set.nodes.count = read_list(root, "nodes", kf::kMaxNodes, "nodes", [&](const Node& item, std::size_t i) {
        read_node(item, set.nodes.xy[i], set.nodes.no_text[i]);
    });
    set.sections.count = read_list(root, "column_sections", kf::kMaxSections, "column sections",
                                   [&](const Node& item, std::size_t k) {
                                       read_section(item, set.sections.sizes[k], set.sections.records[k]);
                                   });
    set.columns.count = read_list(root, "columns", kf::kMaxColumns, "columns", [&](const Node& item, std::size_t j) {
        read_column(item, set, set.columns.columns[j], set.columns.names[j]);
    });
}

// Numbers run from 1 to count inclusive. With 12 nodes, 12 passes while 0 and 13 fail; with a
// count of 0 no number passes.
void check_reference(const Node& node, int32_t number, int32_t count, std::string_view item)
{
    if (number < 1 || number > count)
        node.fail(std::string(item) + " " + std::to_string(number) + " does not exist");
}

int32_t read_reference(const Node& object, std::string_view key, int64_t limit, int32_t count, std::string_view what)
{
    const Node node = object.member(key);
    // The limit protects the caller's narrowing cast, the count the reference itself: with a limit
    // of 32767 and 50 nodes, 40000 is beyond the first and 51 beyond the second.
    const int32_t number = node.integer(1, limit);
    check_reference(node, number, count, what);
    return number;
}

} // namespace kfproject
