/*
 * Runs one lateral pile analysis from the command line's values and reports it as a table file,
 * with a summary line or a JSON object. Data reaches the analysis by three paths: arguments of
 * PILE_MZ, the shared records CKFDAT, CDETAILPARA and CJSPARA, and the answers PileHost gives when
 * the single-pile screen is asked for. The host must therefore be installed, the geology read and
 * the shared records filled before PILE_MZ is called. The results are read back from CJSPARA
 * afterwards, and on failure the prompts the host recorded are printed instead.
 */
#include "pile_command.h"

#include <exception>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "geology/pile_mz.h"
#include "geology/placement/shape.h"
#include "host/ph.h"
#include "host_run.h"
#include "plothost/host_cell.h"
#include "rt/units.h"
#include "shared/cdetailpara.h"
#include "shared/cdzdata.h"
#include "shared/ckfdat.h"
#include "shared/model_cjspara.h"
#include "work_folder.h"

namespace kfhost {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr char kTableFile[] = "pile.txt";
// Number of lines by which PARAMSCREEN recognises the single-pile screen among the parameter
// screens it answers.
constexpr int32_t kSinglePileScreenLines = 5;

// The stand-in host answering the single-pile screen with the grades and m
// values of the command line (a value not given stays as the screen shows
// it) and accepting the chart settings as they are.
class PileHost : public PlotHost {
public:
    // The options are kept by reference, so they must outlive the host.
    PileHost(PlotHostOptions host, const PileOptions& options) : PlotHost(std::move(host)), options_(options) {}

    void PARAMSCREEN(const int32_t& mode, const int32_t& nlines, const int32_t& a3, const int32_t& a4,
                     const int32_t& a5, const int32_t& nshow, const int32_t& width, const char* labels, int label_len,
                     float* values, int32_t& key) override
    {
        note("PARAMSCREEN");
        (void)mode, (void)a3, (void)a4, (void)a5, (void)nshow, (void)width, (void)labels, (void)label_len;
        // A screen with another number of lines keeps its values and is simply accepted with key
        // 0, like this one.
        if (nlines == kSinglePileScreenLines && values != nullptr) {
            const std::optional<float> given[] = {options_.steel, options_.concrete, options_.soil_m, options_.tip_m};
            for (int k = 0; k < 4; ++k)
                if (given[k]) values[k + 1] = *given[k];
        }
        key = 0;
    }

    // The chart is laid out in centimetres (13 by 20 by default): drawn on
    // paper at that size rather than 13 mm wide.
    void SETWINDOW(const float& width, const float& height, const int32_t& units, const float& scale) override
    {
        // With a scale of 1 passed in, a width of 13 units is laid out at 0.1 unit per millimetre,
        // which makes 130 mm on paper.
        PlotHost::SETWINDOW(width, height, units, scale * kCentimetre);
    }

private:
    static constexpr float kCentimetre = 0.1f;  // drawing units per paper millimetre
    const PileOptions& options_;
};

// The layer levels at the plan point, when the project's geology was read.
void levels_at(float x, float y)
{
    // Cleared before the checks, so that returning early leaves the layer levels switched off; it
    // goes to 1 only once all levels are stored. print_json reports this same switch as "geology".
    CKFDAT.DZSWITCH = 0;
    if (CDZFILE.LOADED != 1 || CDZDATA.NL <= 0) return;
    int32_t count = 0;
    float levels[ckfdat::kSoilLevels] = {};
    float second = 0.0f;
    SHAPE(x, y, count, levels, second);
    // SHAPE fills a zero-based array, while LAYLEV is set by indices from 1, hence the shift by
    // one.
    for (int i = 1; i <= ckfdat::kSoilLevels; ++i) CKFDAT.LAYLEV.set(i, levels[i - 1]);
    CKFDAT.LAYLEV2 = second;
    CKFDAT.DZSWITCH = 1;
}

// The set-up's material values, when no set-up ran before.
void default_materials()
{
    // Entry 4, the steel ratio, serves as the mark that the values are set: when it is not zero
    // all four are kept, otherwise all four are overwritten together.
    if (CDETAILPARA.PILEMATV.get(4) != 0.0f) return;
    CDETAILPARA.PILEMATV.set(1, cdetailpara::kSteelModulus);
    CDETAILPARA.PILEMATV.set(2, cdetailpara::kConcreteModulus);
    CDETAILPARA.PILEMATV.set(3, cdetailpara::kTensileStrength);
    CDETAILPARA.PILEMATV.set(4, cdetailpara::kSteelRatio);
}

void print_json(int points, std::ostream& out)
{
    Json list = Json::array();
    // Points are numbered from 1 to the count given, and the CJSPARA arrays are plain zero-based
    // ones, so point 1 is element 0.
    for (int k = 1; k <= points; ++k)
        list.push_back({{"depth", CJSPARA.ZDEPTH[k - 1]}, {"moment", CJSPARA.ZMOM[k - 1]}, {"steel", CJSPARA.ZAS[k - 1]}});
    Json j;
    j["points"] = list;
    // KMAX and KMIN are written as null when there are no points, so a reader can tell "no result"
    // from a value of zero.
    j["KMAX"] = points > 0 ? Json(CJSPARA.KMAX) : Json(nullptr);
    j["KMIN"] = points > 0 ? Json(CJSPARA.KMIN) : Json(nullptr);
    j["EFREE"] = CJSPARA.EFREE;
    j["moduli"] = {{"Es", CDETAILPARA.PILEMATV.get(1)},
                   {"Ec", CDETAILPARA.PILEMATV.get(2)},
                   {"ft", CDETAILPARA.PILEMATV.get(3)}};
    j["geology"] = CKFDAT.DZSWITCH == 1;
    out << j.dump() << "\n";
}

// The prompts the module showed (its messages on a problem).
void print_prompts(const PlotHost& host, std::ostream& err)
{
    // Only events that begin with "PROMPT " are messages; the 7 characters of that prefix are cut
    // off before printing.
    for (const std::string& e : host.events())
        if (e.rfind("PROMPT ", 0) == 0) err << "kfhost: " << e.substr(7) << "\n";
}

}  // namespace

CLI::App* add_pile_command(CLI::App& app, PileOptions& options)
{
    CLI::App* c = app.add_subcommand("pile", "analyse one pile under a lateral force and moment at its head");
    c->add_option("PROJECT_DIR", options.project_dir, "project folder (holds project.json)")
        ->required()
        ->check(CLI::ExistingDirectory);
    c->add_option("-o,--out", options.out_dir, "output and work folder")->required();
    c->add_option("--size", options.size, "pile diameter, m (negative: the side of a square pile)")->required();
    c->add_option("--length", options.length, "pile length below the top, m")->required();
    c->add_option("--top", options.top, "level of the pile top, m")->required();
    c->add_option("--force", options.force, "horizontal force at the top, kN")->required();
    c->add_option("--moment", options.moment, "moment at the top, kN*m")->required();
    c->add_option("--axial", options.axial, "axial force, kN (compression positive)")->required();
    c->add_option("--cover", options.cover, "concrete cover to the bars, m (default 0.05)");
    c->add_option_function<std::string>(
        "--at",
        [&options](const std::string& text) {
            // Splits at the first comma: "1200,-350" gives x = 1200 and y = -350. Text without a
            // comma is refused as a validation error of the option.
            const auto comma = text.find(',');
            if (comma == std::string::npos) throw CLI::ValidationError("--at", "expected X,Y");
            options.x = std::stof(text.substr(0, comma));
            options.y = std::stof(text.substr(comma + 1));
        },
        "plan point of the layer levels, mm (default 0,0)");
    c->add_option("--steel", options.steel, "pile steel grade (1 to 4)");
    c->add_option("--concrete", options.concrete, "pile concrete grade (20 for C20)");
    c->add_option("--soil-m", options.soil_m, "horizontal m of the soil around the pile, MN/m4");
    c->add_option("--tip-m", options.tip_m, "vertical m0 of the soil at the tip, MN/m4");
    c->add_flag("--png", options.png, "also write the moment chart as PNG");
    c->add_flag("--json", options.json, "print the results as one JSON object");
    return c;
}

int run_pile(const PileOptions& options, std::ostream& out, std::ostream& err)
{
    RunOptions run;
    run.project_dir = options.project_dir;
    run.out_dir = options.out_dir;
    run.png = options.png;
    if (!prepare_reporting(run, err)) return kFailed;
    // The host and the current folder are scoped objects, so both stay in force until the function
    // returns, on each return path. The table's bare file name relies on this folder.
    PileHost host(host_options(run, err), options);
    ScopedHost installed(&host);
    ScopedCurrentFolder in_work(run.out_dir);
    // levels_at tests what reading the geology leaves in CDZFILE and CDZDATA, so it has to come
    // second.
    read_geology(host);
    levels_at(options.x, options.y);
    default_materials();
    // The loads are not arguments of PILE_MZ; they go through CJSPARA and have to be stored before
    // the call.
    CJSPARA.HF0 = options.force;
    CJSPARA.MOM0 = options.moment;
    CJSPARA.NF0 = options.axial;

    int32_t unit = 0;
    PH_GETUNIT(unit);
    // A default-constructed IoStat stands for success, so any other value means the table could
    // not be opened.
    if (rt::open_unit(unit, kTableFile, {}) != rt::IoStat{}) {
        err << "kfhost: cannot write " << (run.out_dir / kTableFile).string() << "\n";
        return kFailed;
    }
    const bool done = PILE_MZ(options.size, options.length, options.top, options.cover, unit);
    // The unit is closed and given back before the result is looked at, so a failed analysis
    // releases it too.
    rt::close_unit(unit);
    PH_FREEUNIT(unit);
    if (!done) {
        print_prompts(host, err);
        return kNotAllDrawn;
    }
    if (options.json) print_json(pile_mz_points(), out);
    else out << "pile: " << pile_mz_points() << " points, table " << (run.out_dir / kTableFile).string() << "\n";
    return kAllDrawn;
}

}  // namespace kfhost
