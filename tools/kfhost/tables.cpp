/*
 * Runs the module's set-up on a copy of a project and prints the tables it leaves in global
 * records. Control goes from run_tables to set_up, which prepares a temporary folder, installs a
 * host, reads the geology, calls INITPILECTXT and lets read_tables copy the records into a Tables
 * value. That value outlives the host and the folder, and goes to either the JSON or the readable
 * printer. Both printers still take NJS1 and BARCOVER straight from CKFDAT, so they depend on the
 * set-up having run in the same process.
 */
#include "tables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "detail/entry_points.h"
#include "host_run.h"
#include "plothost/gbk.h"
#include "plothost/host_cell.h"
#include "rt/text_field.h"
#include "rt/units.h"
#include "geology/data/dz_tables.h"
#include "shared/cctcol.h"
#include "shared/cdzdata.h"
#include "shared/ckfdat.h"
#include "shared/soilnames.h"
#include "table_columns.h"
#include "work_folder.h"

namespace kfhost {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The project's geology as read and placed on the plan.
struct Borehole {
    double x = 0, y = 0;          // placed, mm
    std::vector<double> levels;   // the top, then the bottom of each layer, m
};
struct Geology {
    std::string file;             // UTF-8; empty: the project has none
    double x0 = 0, y0 = 0, xc = 0, yc = 0, angle = 0;
    int elements = 0, layers = 0;
    std::vector<Borehole> boreholes;
};

// The detail tables as the set-up left them.
struct Tables {
    int32_t npt = 0, nct = 0;
    std::vector<std::vector<double>> pile_types, cap_types;
    // Runs parallel to cap_types, with an empty list for a cap without columns, so one index
    // serves both.
    std::vector<std::vector<CtColumn>> cap_columns;
    std::vector<std::string> soil_names;   // UTF-8, trailing blanks removed
    Geology geology;
};

// A table value as the shortest decimal that reads back as the same REAL,
// so that 6.22 prints as 6.22.
double decimal(float v)
{
    // Widening the float directly would show its binary error: 6.22f becomes about 6.2199998 as a
    // double. Going through the shortest text gives the double nearest to 6.22. One byte of the
    // buffer is held back for the terminator that strtod needs.
    std::array<char, 32> text{};
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size() - 1, v);
    if (ec != std::errc()) return v;
    *end = '\0';
    return std::strtod(text.data(), nullptr);
}

template <typename Table>
std::vector<double> row_of(const Table& table, int row)
{
    // Table columns count from 1 and the vector from 0, so column k ends up at index k - 1.
    std::vector<double> values;
    for (int k = 1; k <= Table::cols(); ++k) values.push_back(decimal(table.get(row, k)));
    return values;
}

Geology read_geology_records()
{
    Geology g;
    const std::string_view name = rt::field_text(CDZFILE.DZNAME);
    // Returning the default Geology leaves `file` empty, which both printers take as the sign that
    // there is no geology.
    if (CDZFILE.LOADED != 1 || name.empty()) return g;
    g.file = gbk_to_utf8(name.data(), name.size());
    g.x0 = decimal(CDZFILE.DZX0);
    g.y0 = decimal(CDZFILE.DZY0);
    g.xc = decimal(CDZFILE.DZXC);
    g.yc = decimal(CDZFILE.DZYC);
    g.angle = decimal(CDZFILE.DZANG);
    g.elements = dz::elements_held();
    g.layers = dz::layers_held();
    for (int b = 1; b <= dz::boreholes_held(); ++b) {
        // The coordinate arrays are indexed from 0, while dz::level takes the borehole number
        // counted from 1.
        Borehole h{decimal(CDZDATA.X[b - 1]), decimal(CDZDATA.Y[b - 1]), {}};
        // Level 0 is the top, so a borehole has one level more than there are layers: 3 layers
        // give 4 levels.
        for (int l = 0; l <= g.layers; ++l) h.levels.push_back(decimal(dz::level(b, l)));
        g.boreholes.push_back(h);
    }
    return g;
}

Tables read_tables()
{
    Tables t;
    t.geology = read_geology_records();
    // The counts come from global records, and clamping them keeps the loops below within the
    // tables' rows. The printed NPT and NCT are these clamped counts.
    t.npt = std::clamp(CKFDAT.NPT, 0, ckfdat::kTableRows);
    t.nct = std::clamp(CKFDAT.NCT, 0, ckfdat::kTableRows);
    for (int i = 1; i <= t.npt; ++i) t.pile_types.push_back(row_of(CKFDAT.PTP, i));
    for (int c = 1; c <= t.nct; ++c) {
        t.cap_types.push_back(row_of(CKFDAT.CTP, c));
        std::vector<CtColumn> columns;
        // A count outside 0..kSlots is cut to that range, so no slot beyond the table is asked
        // for.
        const int n = std::clamp(CCTCOL.NCTCOL.get(c), 0, cctcol::kSlots);
        for (int s = 1; s <= n; ++s) columns.push_back(*CCTCOL.column(c, s));
        // Pushed even when empty, which keeps this list in step with cap_types.
        t.cap_columns.push_back(columns);
    }
    for (const auto& name : SOILNAMES.NAME) {
        const std::string_view text = rt::field_text(name);
        // Blank names are stored too, so a name's index remains its place in the table. The length
        // is passed along because a string_view need not end in a null.
        t.soil_names.push_back(gbk_to_utf8(text.data(), text.size()));
    }
    return t;
}

// Runs the set-up in a fresh work folder, removed afterwards.
Tables set_up(const TablesOptions& options, std::ostream& err)
{
    // Declared first and so destroyed last: by then the previous current folder is restored, the
    // host is uninstalled and destroyed, and on the normal path the units are closed.
    const TemporaryFolder work("kfhost-tables");
    RunOptions run;
    run.project_dir = options.project_dir;
    run.out_dir = work.path();
    run.config_dir = options.config_dir;

    std::vector<fs::path> created;   // inside the folder removed as a whole
    // Comes before the change of current folder below, after which a relative project path would
    // point somewhere else.
    prepare(run, created, err);
    PlotHost host(host_options(run, err));
    ScopedHost installed(&host);
    ScopedCurrentFolder in_work(run.out_dir);
    read_geology(host);
    INITPILECTXT();
    Tables tables = read_tables();
    rt::close_all_units();   // NV1.CHK stays open after the set-up
    return tables;
}

Json point(double x, double y) { return Json{{"x", x}, {"y", y}}; }

// The geology with its placement and the boreholes where it put them; null
// when the project has none.
Json geology_json(const Geology& g)
{
    // A null pointer converts to JSON null, so the "geology" key is present in the output either
    // way.
    if (g.file.empty()) return nullptr;
    Json boreholes = Json::array();
    for (const Borehole& b : g.boreholes) boreholes.push_back({{"x", b.x}, {"y", b.y}, {"levels", b.levels}});
    return {{"file", g.file},
            {"shift", point(g.x0, g.y0)},
            {"centre", point(g.xc, g.yc)},
            {"angle", g.angle},
            {"elements", g.elements},
            {"layers", g.layers},
            {"boreholes", boreholes}};
}

void print_geology(const Geology& g, std::ostream& out)
{
    if (g.file.empty()) {
        out << "geology: none\n";
        return;
    }
    out << "geology: " << g.file << ", " << g.boreholes.size() << " boreholes, " << g.elements << " elements, "
        << g.layers << " layers; shifted by (" << g.x0 << ", " << g.y0 << ") mm, turned " << g.angle
        << " degrees about (" << g.xc << ", " << g.yc << ")\n";
    for (std::size_t b = 0; b < g.boreholes.size(); ++b) {
        out << "  borehole " << b + 1 << " at (" << g.boreholes[b].x << ", " << g.boreholes[b].y << "), levels";
        for (const double level : g.boreholes[b].levels) out << " " << level;
        out << "\n";
    }
}

void print_json(const Tables& t, std::ostream& out)
{
    // An ordered object, so the keys print in the order they are assigned here.
    Json j;
    j["NPT"] = t.npt;
    j["NCT"] = t.nct;
    j["NJS1"] = CKFDAT.NJS1;
    j["BARCOVER"] = decimal(CKFDAT.BARCOVER);
    j["pile_types"] = t.pile_types;
    j["cap_types"] = t.cap_types;
    Json columns = Json::array();
    for (const auto& cap : t.cap_columns) {
        Json numbers = Json::array();
        // Only the column numbers go into the JSON; sections and positions appear in the readable
        // print alone.
        for (const CtColumn& column : cap) numbers.push_back(column.column);
        columns.push_back(numbers);
    }
    j["cap_columns"] = columns;
    j["soil_names"] = t.soil_names;
    j["geology"] = geology_json(t.geology);
    // dump() throws on text that is not valid UTF-8, which is why the names were converted from
    // GBK on reading. It builds the whole text first, so such a failure leaves no partial object
    // on `out`.
    out << j.dump() << "\n";
}

// One row: the columns its layout names always, the others by their number
// and only when not zero.
void print_row(std::ostream& out, const std::vector<double>& row, const std::vector<std::string>& names)
{
    for (std::size_t k = 0; k < row.size(); ++k) {
        const bool named = k < names.size() && !names[k].empty();
        // An unnamed column holding 12.5 at index 6 prints as c7=12.5, using the same numbering
        // from 1 as ColumnNames; a named column prints even at zero.
        if (!named && row[k] == 0.0) continue;
        out << "  " << (named ? names[k] : "c" + std::to_string(k + 1)) << "=" << row[k];
    }
    out << "\n";
}

// A column standing on a cap: its number in the structural model, its
// section sizes and its place on the cap.
void print_column(std::ostream& out, const CtColumn& column)
{
    // Starts with the line break instead of ending with one, so the caller closes the list with a
    // single break after the last column.
    out << "\n    column " << column.column << ": section " << column.section << ", " << column.b << " x " << column.h
        << " mm at (" << column.x << ", " << column.y << ")";
    if (column.angle != 0) out << ", turned " << column.angle << " degrees";
}

void print_readable(const Tables& t, std::ostream& out)
{
    out << "pile types: " << t.npt << "\n";
    for (std::size_t i = 0; i < t.pile_types.size(); ++i) {
        out << "pile type " << i + 1 << ":";
        // The names are worked out anew for each row, as two rows with different counts have
        // different layouts.
        print_row(out, t.pile_types[i], pile_column_names(t.pile_types[i]));
    }
    out << "cap types: " << t.nct << "  (JS1.NV rows " << CKFDAT.NJS1 << ", bar cover " << CKFDAT.BARCOVER << ")\n";
    for (std::size_t c = 0; c < t.cap_types.size(); ++c) {
        out << "cap type " << c + 1 << ":";
        print_row(out, t.cap_types[c], cap_column_names(t.cap_types[c]));
        out << "  columns on the cap:";
        for (const CtColumn& column : t.cap_columns[c]) print_column(out, column);
        out << (t.cap_columns[c].empty() ? " none\n" : "\n");
    }
    out << "soil names:";
    bool any = false;
    for (const std::string& name : t.soil_names) {
        // Blank entries are skipped here but kept in the JSON, where the position carries the
        // number.
        if (name.empty()) continue;
        out << " " << name;
        any = true;
    }
    out << (any ? "\n" : " none\n");
    print_geology(t.geology, out);
}

} // namespace

int run_tables(const TablesOptions& options, std::ostream& out, std::ostream& err)
{
    // set_up is given only `err`, so when it throws nothing has been printed to `out`. Exceptions
    // derived from std::exception become a message and status 1.
    try {
        const Tables tables = set_up(options, err);
        if (options.json)
            print_json(tables, out);
        else
            print_readable(tables, out);
        return 0;
    } catch (const std::exception& e) {
        err << "kfhost: " << e.what() << "\n";
        return 1;
    }
}

} // namespace kfhost
