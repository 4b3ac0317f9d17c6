// The fibre model's inner loop and its neutral-axis searches: fibre
// evaluations per second of the internal forces at one axis, and searches
// per second with their passes and force evaluations, for each shape at the
// mesh of a typical column or flanged section (50 mm fibres).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/rcdesign/fiber_search_support.h"
#include "rcdesign/axis_projection.h"

namespace {

struct Shape {
    const char* name;
    int32_t shape;
    float B, H;
    SECT_DIMS dims;
};

const std::vector<Shape>& shapes()
{
    static const std::vector<Shape> v = {
        {"rect", 0, 600, 800, {}},
        {"T", 1, 300, 900, {1200, 150, 450, 0, 0, 0, 0}},
        {"T_inv", 2, 300, 900, {1200, 150, 450, 0, 0, 0, 0}},
        {"L_br", 3, 300, 900, {900, 200, 0, 0, 0, 0, 0}},
        {"L_bl", 4, 300, 900, {900, 200, 0, 0, 0, 0, 0}},
        {"L_tl", 5, 300, 900, {900, 200, 0, 0, 0, 0, 0}},
        {"L_tr", 6, 300, 900, {900, 200, 0, 0, 0, 0, 0}},
        {"I", 7, 250, 1200, {800, 150, 275, 0, 900, 200, 325}},
        {"cross", 8, 300, 1000, {1000, 200, 350, 200, 0, 0, 0}},
    };
    return v;
}

// One evaluation of the internal forces at an oblique axis through the
// middle of the section; items are fibres.
void AxisForces(benchmark::State& state, const Shape& sh)
{
    const SearchSection s(sh.shape, sh.B, sh.H, sh.dims);
    const BAR_AREAS_KN a{s.areas.A1 * 0.001f, s.areas.A2 * 0.001f, s.areas.A3 * 0.001f};
    const float psi = 0.6f;
    float d = 0.0f;
    MAX_PROJ(psi, 0.0f, d, s.outline);
    d *= 0.5f;
    float D = 0.0f;
    MAX_PROJ(psi, d, D, s.outline);
    float N = 0, Mx = 0, My = 0;
    for (auto _ : state) {
        AXIS_FORCES(d, psi, D, s.mat, s.geom.xc, s.geom.yc, a, *s.fibers, *s.bars, s.geom.A, N, Mx,
                    My);
        benchmark::DoNotOptimize(N);
        benchmark::DoNotOptimize(Mx);
        benchmark::DoNotOptimize(My);
    }
    state.SetItemsProcessed(state.iterations() * s.fibers->count);
    state.counters["fibres"] = static_cast<double>(s.fibers->count);
    state.counters["ns_per_fibre"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * s.fibers->count,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One neutral-axis search for a typical combination: the axial force at a
// third of the squash load, a moment about each axis.
void NeutralAxis(benchmark::State& state, const Shape& sh)
{
    const SearchSection s(sh.shape, sh.B, sh.H, sh.dims);
    const NA_LOAD load = SearchSection::load(0.3f * 14.3f * s.geom.A * 0.001f, 180.0f, 240.0f);
    double passes = 0;
    double evaluations = 0;
    for (auto _ : state) {
        NA_STATE st = s.start();
        search_for_shape(load, s.section(), s.mat, s.areas, st);
        benchmark::DoNotOptimize(st.Nc);
        passes += st.passes;
        evaluations += st.evaluations;
    }
    state.counters["passes"] = benchmark::Counter(passes, benchmark::Counter::kAvgIterations);
    state.counters["force_calls"] =
        benchmark::Counter(evaluations, benchmark::Counter::kAvgIterations);
    state.counters["fibres"] = static_cast<double>(s.fibers->count);
}

const bool registered = [] {
    for (const Shape& sh : shapes()) {
        benchmark::RegisterBenchmark((std::string("AxisForces/") + sh.name).c_str(), AxisForces, sh);
        benchmark::RegisterBenchmark((std::string("NeutralAxisSearch/") + sh.name).c_str(),
                                     NeutralAxis, sh);
    }
    return true;
}();

}  // namespace
