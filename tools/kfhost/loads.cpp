/*
 * Imports a project's loads for one chosen source and prints the resulting cases, working on a
 * temporary copy of the project. run_loads() drives the steps in a fixed order: the model file
 * fills the shared records, the combination formulas are read and chosen, the nodes and import
 * settings are set, and the menu answer is queued before SELOAD_KF needs it. Results come back
 * through the global records CHZCASE and CJSPARA, from which print() builds one JSON value that
 * serves both output forms. The helpers report faults by throwing, and run_loads() turns those
 * into status 1.
 */
#include "loads.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/kf_records.h"
#include "host_run.h"
#include "loader/kfsr_reader.h"
#include "loads/forcallc_loads.h"
#include "loads/import/formula_class.h"
#include "loads/import/load_case_records.h"
#include "loads/import/load_source_menu.h"
#include "plothost/gbk.h"
#include "plothost/host_cell.h"
#include "plothost/script.h"
#include "rt/text_field.h"
#include "rt/units.h"
#include "shared/model_cjspara.h"
#include "work_folder.h"

namespace kfhost {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr int kModelUnit = 61;

// The sources in the order of the load-source menu, with their names here.
struct SourceName {
    std::string_view name;
    int32_t source;
};
// The position here, not the source number, decides the place in the menu: masonry is source 3 but
// comes fifth. offered() leaves out a source that has no entry here.
constexpr std::array<SourceName, 7> kSources{{
    {"direct", 1}, {"hov", 4}, {"dunra", 6}, {"lobis", 8}, {"masonry", 3}, {"rv", 2}, {"yk", 5},
}};

// The model file of the work folder into the shared records, the component
// model and the load stores; the loads sorted for the import.
void load_model()
{
    // Status Old makes a missing file fail the open instead of creating an empty one. The name is
    // relative, so the work folder must already be the current folder.
    const rt::OpenSpec spec{rt::FileStatus::Old, rt::Access::Direct, rt::Form::Unformatted, kfsr::kRecordLength};
    if (!rt::ok(rt::open_unit(kModelUnit, "kfsr.kf", spec))) throw std::runtime_error("the project has no kfsr.kf");
    kfsr::Model model;
    const kfsr::Status status = kfsr::read_model_file(kModelUnit, {}, model);
    // Closed before the status is looked at, so a failed read does not leave the unit open.
    rt::close_unit(kModelUnit);
    if (status != kfsr::Status::Read) throw std::runtime_error("kfsr.kf could not be read");
    SORTLOADDATA();
    SORTLINELOADDATA();
}

// CHZNODE from the structural model's nodes; the import's settings from
// loads.json, each field optional.
void set_records(const fs::path& settings)
{
    CHZNODE = {};
    // The clamp keeps the loop inside XYNODE whatever count the model holds. Nodes are numbered
    // from 1 and stored from 0, so node 1 goes to row 0.
    const int32_t nodes = std::clamp(CXY_RV_FDT.count, 0, hz::kMaxNodes);
    for (int32_t n = 1; n <= nodes; ++n) {
        CHZNODE.XYNODE[n - 1][0] = CXY_RV_FDT.node(n)->x;
        CHZNODE.XYNODE[n - 1][1] = CXY_RV_FDT.node(n)->y;
    }
    // NNODEB starts equal to the node count; loads.json may replace it below, so this has to come
    // first.
    CHZNODE.NNODE = CHZNODE.NNODEB = nodes;
    CGENPARA = {};
    CHZCASE.IHZLINE = CHZCASE.IAFSW = CHZCASE.NWALLB = 0;
    CHZCASE.AFWATER = 0.0f;
    // Without the file the settings stay at the zeros just written.
    if (!fs::exists(settings)) return;
    std::ifstream in(settings);
    // With exceptions turned off, malformed text yields a discarded value, which is not an object,
    // so bad syntax and a wrong top-level type end in the same message.
    const Json j = Json::parse(in, nullptr, false);
    if (!j.is_object()) throw std::runtime_error("loads.json is not a JSON object");
    const auto integer = [&](const char* key, int32_t& field) {
        if (j.contains(key)) field = j.at(key).get<int32_t>();
    };
    const auto real = [&](const char* key, float& field) {
        if (j.contains(key)) field = j.at(key).get<float>();
    };
    // An unknown key is refused, so that a misspelt setting cannot pass unnoticed and leave its
    // field at the default. A new setting needs its name in this list as well as a call below.
    for (const auto& item : j.items()) {
        static constexpr std::array<std::string_view, 9> kKnown{"ISLAB",   "IHZOPT", "RFCOEF",  "IRFSRC", "IHZLINE",
                                                                "IAFSW",   "AFWATER", "NWALLB", "NNODEB"};
        if (std::find(kKnown.begin(), kKnown.end(), item.key()) == kKnown.end())
            throw std::runtime_error("loads.json: unknown field " + item.key());
    }
    integer("ISLAB", CGENPARA.ISLAB);
    integer("IHZOPT", CGENPARA.IHZOPT);
    real("RFCOEF", CGENPARA.RFCOEF);
    integer("IRFSRC", CGENPARA.IRFSRC);
    integer("IHZLINE", CHZCASE.IHZLINE);
    integer("IAFSW", CHZCASE.IAFSW);
    real("AFWATER", CHZCASE.AFWATER);
    integer("NWALLB", CHZCASE.NWALLB);
    integer("NNODEB", CHZNODE.NNODEB);
}

// The sources the menu offers, in its order.
std::vector<SourceName> offered()
{
    // May hold the same source many times, one entry per load. Walking kSources afterwards removes
    // the repeats and gives menu order: loads of sources 4, 1, 4 become direct, hov.
    std::vector<int32_t> present;
    for (int32_t i = 1; i <= NLOAD(); ++i) present.push_back(ITYPELOAD(i, kAskSource));
    std::vector<SourceName> shown;
    for (const SourceName& s : kSources)
        if (std::find(present.begin(), present.end(), s.source) != present.end()) shown.push_back(s);
    return shown;
}

// The menu item (from 1, item 1 being back) of the source asked for.
int menu_item(const std::vector<SourceName>& shown, const std::string& wanted)
{
    std::string names;
    for (const SourceName& s : shown) names += " " + std::string(s.name);
    if (shown.empty()) throw std::runtime_error("no combination formula fits the project's loads");
    // Item 2 is the first source offered, because item 1 is back.
    if (wanted.empty()) return 2;
    // The index counts from 0 and the sources start at item 2, hence the 2 added: with hov and
    // lobis offered, lobis has k = 1 and is item 3.
    for (std::size_t k = 0; k < shown.size(); ++k)
        if (shown[k].name == wanted) return static_cast<int>(k) + 2;
    throw std::runtime_error("no load source '" + wanted + "' among those offered:" + names);
}

// The conversion to UTF-8 matters for the JSON form too, since dump() throws on a string that is
// not valid UTF-8.
std::string label(const char* field, std::size_t len)
{
    const std::string_view t = rt::field_text(field, len);
    return gbk_to_utf8(t.data(), t.size());
}

void print(const std::string& source_label, bool json, std::ostream& out)
{
    // Both counts are clamped to the sizes of the record's arrays before they serve as loop
    // bounds.
    const int32_t ncase = std::clamp(CHZCASE.NCASEHZ, 0, hz::kMaxCases);
    const int32_t nodes = std::clamp(CHZCASE.NNODHZ, 0, hz::kMaxStoredNodes);
    Json j;
    j["label"] = source_label;
    j["source"] = CJSPARA.ILOADSRC;
    Json cases = Json::array();
    for (int32_t c = 1; c <= ncase; ++c)
        cases.push_back({{"case", c},
                         {"code", label(CHZCASE.CASETXT[c - 1], hz::kLabelLen)},
                         {"formula", label(CHZCASE.FMLTXT[c - 1], hz::kLabelLen)},
                         {"IFML", CHZCASE.IFML[c - 1]}});
    Json rows = Json::array();
    for (int32_t k = 1; k <= nodes; ++k) {
        // Row k gives the node's number, and fhz() is indexed by that number, not by the row: if
        // row 2 holds node 17, its values are read with n = 17.
        const int32_t n = CHZCASE.NODHZ[k - 1][0];
        Json values = Json::array();
        for (int32_t c = 1; c <= ncase; ++c) {
            Json six = Json::array();
            // + 0.0 shows a negated zero as 0.
            for (int v = 1; v <= hz::kValues; ++v) six.push_back(CHZCASE.fhz(v, n, c) + 0.0);
            values.push_back(six);
        }
        rows.push_back({{"node", n}, {"values", values}});
    }
    j["cases"] = cases;
    j["nodes"] = rows;
    if (json) {
        out << j.dump() << "\n";
        return;
    }
    out << "load source " << CJSPARA.ILOADSRC << " \"" << source_label << "\": " << ncase << " cases, " << nodes
        << " nodes\n";
    for (const Json& c : cases)
        out << "case " << c["case"].get<int>() << ": " << c["code"].get<std::string>() << "  |  "
            << c["formula"].get<std::string>() << "\n";
    for (const Json& r : rows) {
        out << "node " << r["node"].get<int>() << ":\n";
        int c = 0;
        for (const Json& six : r["values"]) {
            out << "  case " << ++c << ":";
            for (const Json& v : six) out << " " << v.get<double>();
            out << "\n";
        }
    }
}

} // namespace

int run_loads(const LoadsOptions& options, std::ostream& out, std::ostream& err)
{
    // Declared outside the try block so that the folder still exists while the handler closes the
    // units, and is removed on every return.
    const TemporaryFolder temporary("kfhost-loads");
    const fs::path& work = temporary.path();
    try {
        std::vector<fs::path> created;
        prepare_work_folder(options.project_dir, work, created);
        RunOptions run;
        run.out_dir = work;
        PlotHostOptions host_settings = host_options(run, err);
        host_settings.program_dir = work;  // where the default formula file goes
        PlotHost host(host_settings);
        ScopedHost installed(&host);
        ScopedMessageBoxes boxes(host);
        // Entered before load_model(), which opens its file by a relative name. Being declared
        // last, it is also the first to be undone, before the host is uninstalled and the folder
        // removed.
        ScopedCurrentFolder in_work(work);
        load_model();
        READCOMFORMULAFILE();
        CHOICECOMFORMULA();
        set_records(work / "loads.json");
        // offered() needs the loads in their stores, so the answer is worked out after
        // load_model(). A source that is not offered throws here, before the import starts.
        host.script().push("menu " + std::to_string(menu_item(offered(), options.source)));
        std::array<char, 10> source_label;
        // The label is a blank-filled field without a terminating null; its length travels beside
        // it, both into the import and into label().
        source_label.fill(' ');
        int32_t iret = 1;
        SELOAD_KF(0, 0, source_label.data(), static_cast<int>(source_label.size()), iret);
        // Units still open are closed while the work folder exists, as some systems refuse to
        // delete an open file.
        rt::close_all_units();
        print(label(source_label.data(), source_label.size()), options.json, out);
        return 0;
    } catch (const std::exception& e) {
        rt::close_all_units();
        err << "kfhost: " << e.what() << "\n";
        return 1;
    }
}

} // namespace kfhost
