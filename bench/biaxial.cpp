// The biaxial design driver over 100 load combinations for a rectangle (bar
// selection against the load contour), an I and an L section (fibre model):
// the time per combination.  Run with repetitions for the median, e.g.
//   build/bench/bench_biaxial --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <vector>

#include "rcdesign/biax_driver.h"

namespace {

constexpr int kCombinations = 100;

// Axial forces from 800 to 2780 kN, moments of both signs about both axes.
std::vector<BIAX_ROW> combinations()
{
    std::vector<BIAX_ROW> rows;
    for (int i = 0; i < kCombinations; ++i)
        rows.push_back(BIAX_ROW{static_cast<float>(800 + 20 * i),
                                static_cast<float>(100 + 5 * i) * (i % 2 != 0 ? 1.0f : -1.0f),
                                static_cast<float>(150 + 9 * (i % 17)), static_cast<float>(i % 7 == 0)});
    return rows;
}

void PerCombination(benchmark::State& state, BIAX_SECTION section)
{
    const std::vector<BIAX_ROW> rows = combinations();
    BIAX_DRIVER_IN in;
    in.code = 1;
    in.count = kCombinations;
    in.rows = rows.data();
    in.as = 40.0f;
    in.l0x = in.l0y = 4000.0f;
    in.fy = 360.0f;
    in.concrete = 30.0f;
    in.grade = 2;
    for (auto _ : state) {
        BIAX_SECTION sec = section;
        BIAX_DRIVER_OUT out;
        BIAX_DRIVER(in, sec, out);
        benchmark::DoNotOptimize(out.As);
    }
    state.SetItemsProcessed(state.iterations() * kCombinations);
    state.counters["per_combination"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kCombinations,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(PerCombination, rect_500x700, BIAX_SECTION{500, 700, 0, 0, 0, 0, 0, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerCombination, I_250x1200, BIAX_SECTION{250, 1200, 800, 150, 900, 200, 0, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerCombination, L_300x900, BIAX_SECTION{300, 900, 300, 0, 900, 200, 0, 300})
    ->Unit(benchmark::kMillisecond);

}  // namespace
