// The node-load store of a large project: 8000 nodes with 30 load codes,
// stored case by case (the order an analysis program writes them, so the list
// is out of node order), sorted, then every load and every node's run looked up.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "loads/forcallc_loads.h"

namespace {

constexpr int32_t kNodes = 8000;

// 30 codes: HOV, DUNRA and LOBIS with cases 1 to 7, YK with cases 1 to 9.
constexpr std::array<int32_t, 30> kCodes{401, 402, 403, 404, 405, 406, 407, 501, 502, 503, 504, 505, 506, 507, 508,
                                         509, 601, 602, 603, 604, 605, 606, 607, 801, 802, 803, 804, 805, 806, 807};

void Store()
{
    DELNODELOADDATA(0);
    for (const int32_t code : kCodes)
        for (int32_t node = 1; node <= kNodes; ++node)
            UPDATALOADSDATA(code / 100, code % 100, 1.0f, 2.0f, static_cast<float>(node), 4.0f, 5.0f, node);
}

void BM_StoreSortQuery(benchmark::State& state)
{
    float values[5];
    for (auto _ : state) {
        Store();
        SORTLOADDATA();
        float sum = 0.0f;
        for (int32_t node = 1; node <= kNodes; ++node) {
            int32_t first = 0, count = 0;
            GETLOADNUMBYNODENUM(node, first, count);
            for (const int32_t code : kCodes) {
                GETLOADDATABYNODENUMANDTYPE(node, code, values);
                sum += values[0];
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kNodes * static_cast<int64_t>(kCodes.size()));
}
BENCHMARK(BM_StoreSortQuery)->Unit(benchmark::kMillisecond);

// Lookups in the list as stored, before it is sorted.
void BM_QueryUnsorted(benchmark::State& state)
{
    Store();
    float values[5];
    for (auto _ : state) {
        float sum = 0.0f;
        for (int32_t node = 1; node <= kNodes; ++node)
            for (const int32_t code : kCodes) {
                GETLOADDATABYNODENUMANDTYPE(node, code, values);
                sum += values[0];
            }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_QueryUnsorted)->Unit(benchmark::kMillisecond);

}  // namespace
