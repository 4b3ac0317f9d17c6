// The exported job end to end on a generated project of 99 pile-cap types
// (the sample's cap kinds in turn) and 99 pile types (round, round with an
// enlarged base, square): the set-up, the drawing of all 198 details into no
// host (the module's own work), and whole kfhost runs writing SVG, and SVG
// with PNG.  File writing is the whole run less the set-up and the drawing.
// Each benchmark reports the process's peak resident size so far; run one at
// a time (--benchmark_filter) for the peak of each.
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "detail/entry_points.h"
#include "host_run.h"
#include "kfmain/project_reader.h"
#include "plothost/host_cell.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kTypes = 99;

const fs::path kSample = fs::path(NVRB_SOURCE_DIR) / "examples" / "sample";

json sample()
{
    std::ifstream in(kSample / "project.json");
    return json::parse(in);
}

// 99 pile types each placed once, and 99 cap types each placed once on a
// node of its own, with a column on it.
json generated_project()
{
    json p = sample();
    const json caps = p["cap_types"];
    p["pile_types"] = json::array();
    p["piles"] = json::array();
    p["cap_types"] = json::array();
    p["caps"] = json::array();
    p["nodes"] = json::array();
    p["columns"] = json::array();
    for (int i = 0; i < kTypes; ++i) {
        const int size = 400 + 50 * (i % 9);
        json type = {{"name", "P" + std::to_string(i + 1)}, {"size_a", size}};
        switch (i % 3) {
        case 0: type.update({{"kind", "round"}, {"base", {0, 0, 0, 0}}}); break;
        case 1: type.update({{"kind", "round"}, {"base", {size + 600, 800, 300, 200}}}); break;
        default: type.update({{"kind", "square"}}); break;
        }
        p["pile_types"].push_back(type);
        p["piles"].push_back({{"type", i + 1}, {"x", 200000 + 3000 * i}, {"y", -50000}, {"length", 12.0 + i % 20}});

        json cap = caps[static_cast<std::size_t>(i) % caps.size()];
        cap["name"] = "CT-" + std::to_string(i + 1);
        p["cap_types"].push_back(cap);
        p["nodes"].push_back({{"x", 12000 * (i % 10)}, {"y", 12000 * (i / 10)}});
        p["columns"].push_back({{"node", i + 1}, {"section", 1 + i % 3}, {"name", "KZ" + std::to_string(i + 1)}});
        p["caps"].push_back({{"type", i + 1}, {"node", i + 1}, {"pile_length", 15.0}});
    }
    return p;
}

// A folder holding the generated project, removed at the end.
class ProjectFolder {
public:
    ProjectFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "bench-details-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        root_ = pattern;
        fs::create_directories(project());
        const json generated = generated_project();
        std::ofstream(project() / "project.json") << generated.dump();
        // The sample's geology file goes with the project that names it.
        if (generated.contains("geology")) {
            const std::string geology = generated["geology"].get<std::string>();
            fs::copy_file(kSample / geology, project() / geology);
        }
    }
    ~ProjectFolder() { fs::remove_all(root_); }
    ProjectFolder(const ProjectFolder&) = delete;
    ProjectFolder& operator=(const ProjectFolder&) = delete;

    fs::path project() const { return root_ / "project"; }
    fs::path out() const { return root_ / "out"; }

private:
    fs::path root_;
};

void report_peak(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void load(const ProjectFolder& folder)
{
    std::string message;
    if (!kfproject::load_project(folder.project() / "project.json", message)) throw std::runtime_error(message);
}

void BM_SetUp(benchmark::State& state)
{
    const ProjectFolder folder;
    const ScopedHost none(nullptr);
    for (auto _ : state) {
        load(folder);
        INITPILECTXT();
    }
    report_peak(state);
}
BENCHMARK(BM_SetUp)->Unit(benchmark::kMillisecond);

void BM_DrawingOnly(benchmark::State& state)
{
    const ProjectFolder folder;
    const ScopedHost none(nullptr);
    load(folder);
    INITPILECTXT();
    int32_t piles = 0, caps = 0;
    GETPILEXTNUM(piles);
    GETCTXTNUM(caps);
    for (auto _ : state) {
        for (int32_t i = 1; i <= piles; ++i) DRAWPILEXT(i);
        for (int32_t i = 1; i <= caps; ++i) DRAWCTXT(i);
    }
    state.counters["details"] = piles + caps;
    report_peak(state);
}
BENCHMARK(BM_DrawingOnly)->Unit(benchmark::kMillisecond);

void whole_run(benchmark::State& state, bool png)
{
    const ProjectFolder folder;
    kfhost::RunOptions options;
    options.project_dir = folder.project();
    options.out_dir = folder.out();
    options.png = png;
    std::ostringstream out, err;
    for (auto _ : state) {
        out.str("");
        if (kfhost::run_details(options, out, err) != 0) state.SkipWithError(err.str().c_str());
    }
    const std::string summary = out.str();
    state.SetLabel(summary.substr(summary.rfind('\n', summary.size() - 2) + 1, 40));
    report_peak(state);
}

void BM_KfhostSvg(benchmark::State& state) { whole_run(state, false); }
BENCHMARK(BM_KfhostSvg)->Unit(benchmark::kMillisecond);

void BM_KfhostSvgPng(benchmark::State& state) { whole_run(state, true); }
BENCHMARK(BM_KfhostSvgPng)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
