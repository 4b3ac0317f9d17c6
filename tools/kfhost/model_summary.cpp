#include "model_summary.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/kf_records.h"
#include "host_run.h"
#include "loader/read_fdmodel.h"
#include "loads/forcallc_loads.h"
#include "model/caps/forcallc_caps.h"
#include "model/registry/forcallc_net.h"
#include "model/registry/forcallc_registry.h"
#include "plothost/host_cell.h"
#include "rt/text_field.h"
#include "shared/cdzdata.h"
#include "shared/model_cdjlayout.h"
#include "shared/model_cifbeam.h"
#include "shared/model_ciraft.h"
#include "shared/model_cislabband.h"
#include "shared/model_cjan.h"
#include "shared/model_cplash.h"
#include "shared/model_craft.h"
#include "work_folder.h"

namespace kfhost {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Counts = std::vector<std::pair<std::string, int32_t>>;

// Holds plain copies, with no reference into the global records. An ok of 0 means the model
// loaded; other values are the loader's failure codes.
struct Summary {
    int32_t ok = 0;
    Counts records, components, stores;
    std::string geology;
    int32_t geology_loaded = 0, boreholes = 0;
};

// The names become the JSON keys and the labels of the text form, and both keep the order given
// here.
Counts record_counts()
{
    return {{"nodes", CXY_RV_FDT.count},         {"grid_lines", CJAN.nrecords},
            {"column_sections", CRVGJ.count},    {"columns", CRVGJBZ.count},
            {"walls", CRVGJBZ.wall_count},       {"full_walls", CFULLWALL.placed},
            {"footing_types", CDJLAYOUT.ntypes}, {"strip_sections", CDJLAYOUT.ntjsec},
            {"strip_footings", CDJLAYOUT.ntj},   {"ground_beams", CIDJQL.ground_beams},
            {"ring_beams", CIDJQL.ring_beams},   {"foundation_beams", CIFBEAM.count},
            {"slab_bands", CISLABBAND.count},    {"pile_types", CTYPEPILE.count},
            {"piles", CPILE.count},              {"cap_types", CDAIS.count},
            {"caps", CIDAIS.count},              {"raft_sections", CRAFT.count},
            {"rafts", CIRAFT.count},             {"slab_band_records", CPLASH.count}};
}

Counts component_counts()
{
    // A name's place is its kind number less one: kind 1 is strip_footing, kind 7 full_wall. The
    // loop bound below must change together with this list.
    const char* kinds[] = {"strip_footing", "wall", "foundation_beam", "ground_beam", "slab_band", "ring_beam",
                           "full_wall"};
    Counts c;
    for (int32_t kind = 1; kind <= 7; ++kind) c.emplace_back(kinds[kind - 1], GetHzCmpntCount(kind));
    return c;
}

// The loads held: the positions of a store up to the first that holds none
// (code 0 past the end).
template <std::size_t N>
int32_t loads_in(void (*at)(const int32_t&, int32_t&, float*))
{
    int32_t n = 0, code = 0;
    // Passed as a bare pointer, so N must cover all the values the accessor writes: 5 for node
    // loads, 3 for line loads.
    float values[N];
    for (;; ++n) {
        // Positions count from 0, so the first empty one equals the number held: if 0, 1 and 2
        // answer with a code and 3 gives 0, the result is 3. An empty store gives 0 at once.
        at(n, code, values);
        if (code == 0) return n;
    }
}

Counts store_counts()
{
    return {{"grid_line_list", GETNETNUM()},
            {"column_cap_types", GETCAPTYPENUM()},
            {"column_caps", GETCOLCAPNUM()},
            {"node_loads", loads_in<5>(GETLOADDATABYNUM)},
            {"line_loads", loads_in<3>(GETLINELOADDATABYNUM)}};
}

Summary load(const ModelOptions& options, std::ostream& err)
{
    // Declared first and so destroyed last, after the current folder has been restored and the
    // host uninstalled.
    const TemporaryFolder work("kfhost-model");
    RunOptions run;
    run.project_dir = options.project_dir;
    run.out_dir = work.path();
    std::vector<fs::path> created;  // inside the folder removed as a whole
    prepare(run, created, err);
    PlotHost host(host_options(run, err));
    ScopedHost installed(&host);
    ScopedCurrentFolder in_work(run.out_dir);
    Summary s;
    // The counts below are taken even when this reports a failure, so they then show whatever the
    // records hold at that point.
    READ_FDMODEL(1, s.ok, 0, 0);
    s.records = record_counts();
    s.components = component_counts();
    s.stores = store_counts();
    // field_text() gives a view into the global record; the string makes a copy that outlives it.
    s.geology = std::string(rt::field_text(CDZFILE.DZNAME, dz::kNameLength));
    s.geology_loaded = CDZFILE.LOADED;
    s.boreholes = CDZDATA.NP;
    return s;
}

Json object_of(const Counts& counts)
{
    // Starting from an explicit object makes an empty list print as {} rather than null.
    Json j = Json::object();
    for (const auto& [name, n] : counts) j[name] = n;
    return j;
}

void print_json(const Summary& s, std::ostream& out)
{
    Json j;
    j["ok"] = s.ok;
    j["records"] = object_of(s.records);
    j["components"] = object_of(s.components);
    j["stores"] = object_of(s.stores);
    j["geology"] = {{"name", s.geology}, {"loaded", s.geology_loaded}, {"boreholes", s.boreholes}};
    out << j.dump() << "\n";
}

void print_counts(std::ostream& out, const char* title, const Counts& counts)
{
    out << title << ":";
    for (const auto& [name, n] : counts) out << "  " << name << "=" << n;
    out << "\n";
}

void print_readable(const Summary& s, std::ostream& out)
{
    out << "model loaded: " << (s.ok == 0 ? "yes" : "no") << " (OK " << s.ok << ")\n";
    print_counts(out, "records", s.records);
    print_counts(out, "components", s.components);
    print_counts(out, "stores", s.stores);
    // The borehole count appears only for a geology that was read; a name whose file was not
    // loaded shows as "NAME, not read".
    out << "geology: " << (s.geology.empty() ? "none" : s.geology) << ", "
        << (s.geology_loaded != 0 ? "read, " + std::to_string(s.boreholes) + " boreholes" : "not read") << "\n";
}

} // namespace

// A model that fails to load is still printed before kFailed is returned, so its code can be seen.
// An exception from load() leaves nothing on `out`, because printing starts after it returns.
int run_model(const ModelOptions& options, std::ostream& out, std::ostream& err)
{
    try {
        const Summary s = load(options, err);
        if (options.json)
            print_json(s, out);
        else
            print_readable(s, out);
        return s.ok == 0 ? kAllDrawn : kFailed;
    } catch (const std::exception& e) {
        err << "kfhost: " << e.what() << "\n";
        return kFailed;
    }
}

} // namespace kfhost
