// Design loads of a large project: 8000 nodes with the loads of four analysis
// programs and the additional loads, the default formulas selected, and every
// selected formula evaluated for every node.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "loads/com_coef.h"
#include "loads/default_formulas.h"
#include "loads/forcallc_loads.h"
#include "loads/node_loads.h"

namespace {

constexpr int32_t kNodes = 8000;

void Fill()
{
    DELNODELOADDATA(0);
    constexpr std::array<int32_t, 32> kCodes{101, 102, 401, 402, 403, 404, 405, 406, 407, 501, 502, 503, 504, 505, 506, 507,
                                             508, 509, 601, 602, 603, 604, 605, 606, 607, 801, 802, 803, 804, 805, 806, 807};
    for (const int32_t code : kCodes)
        for (int32_t node = 1; node <= kNodes; ++node)
            UPDATALOADSDATA(code / 100, code % 100, 1.0f, 2.0f, static_cast<float>(node % 97), 4.0f, 5.0f, node);
    SORTLOADDATA();
    theNodeLoads.SetFormulas(DefaultFormulas(theComCoef));
    CHOICECOMFORMULA();
}

void BM_EveryNodeEverySelectedFormula(benchmark::State& state)
{
    Fill();
    const int32_t n = NLOAD();
    float values[5];
    for (auto _ : state) {
        float sum = 0.0f;
        for (int32_t node = 1; node <= kNodes; ++node)
            for (int32_t i = 1; i <= n; ++i) {
                GETDHZ(node, i, values);
                sum += values[0];
            }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["formulas"] = n;
    state.SetItemsProcessed(state.iterations() * kNodes * n);
}
BENCHMARK(BM_EveryNodeEverySelectedFormula)->Unit(benchmark::kMillisecond);

}  // namespace
