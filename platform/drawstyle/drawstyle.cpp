/*
 * Answers style queries from a single table, built on the first call that reaches it. The two
 * extern "C" queries turn their C strings into keys, a null pointer becoming an empty name, and
 * copy the entry found into the caller's references. Loading and resetting change that same table,
 * so later queries see the result.
 */
#include "drawstyle/drawstyle.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "drawstyle/style_table.h"

namespace {

// The table in force: the built-in entries, with the environment's style file
// over them on first use.
StyleTable& table()
{
    static StyleTable current = [] {
        StyleTable t = StyleTable::defaults();
        // An unset or empty variable, or a file that does not open, leaves the built-in entries in
        // force.
        if (const char* file = std::getenv("NVRB_DRAWSTYLE_TABLE"); file != nullptr && *file != '\0') {
            std::ifstream in(file);
            if (in) t.read(in);
        }
        return t;
    }();
    return current;
}

std::string name_of(const char* text) { return text == nullptr ? std::string() : std::string(text); }

}  // namespace

extern "C" void GETLAYERINFO(const char* name, char* /*work*/, int32_t& layer, int32_t& colour,
                             int32_t& line_type, float& width_mm)
{
    const std::optional<LayerStyle> found = table().find_layer(name_of(name));
    if (!found) return;
    const LayerStyle& s = *found;
    layer = s.layer;
    colour = s.colour;
    line_type = s.line_type;
    width_mm = s.width_mm;
}

extern "C" void GETDIMTEXTINFO(const char* category, const char* item, float& a, float& b)
{
    const TextStyle s = table().text(name_of(category), name_of(item));
    a = s.a;
    b = s.b;
}

bool load_style_table(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) return false;
    return table().read(in);
}

void reset_style_table() { table() = StyleTable::defaults(); }
