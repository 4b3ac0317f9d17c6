// The load import of a large project: 8000 nodes with 30 load codes (HOV,
// DUNRA and LOBIS with cases 1 to 7, YK with cases 1 to 9), the default
// formulas selected, and the import run for HOV: its cases listed and the
// six values of every node in every case computed.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "loads/com_coef.h"
#include "loads/default_formulas.h"
#include "loads/forcallc_loads.h"
#include "loads/import/load_case_records.h"
#include "loads/import/load_source_menu.h"
#include "loads/node_loads.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"

namespace {

constexpr int32_t kNodes = 8000;
constexpr std::array<int32_t, 30> kCodes{401, 402, 403, 404, 405, 406, 407, 501, 502, 503, 504, 505, 506, 507, 508,
                                         509, 601, 602, 603, 604, 605, 606, 607, 801, 802, 803, 804, 805, 806, 807};

void Fill()
{
    DELNODELOADDATA(0);
    for (const int32_t code : kCodes)
        for (int32_t node = 1; node <= kNodes; ++node)
            UPDATALOADSDATA(code / 100, code % 100, 1.0f, 2.0f, static_cast<float>(node % 97), 4.0f, 5.0f, node);
    SORTLOADDATA();
    theNodeLoads.SetFormulas(DefaultFormulas(theComCoef));
    CHOICECOMFORMULA();
    for (int32_t n = 1; n <= kNodes; ++n) {
        CHZNODE.XYNODE[n - 1][0] = static_cast<float>(n % 100) * 6000.0f;
        CHZNODE.XYNODE[n - 1][1] = static_cast<float>(n / 100) * 6000.0f;
    }
    CHZNODE.NNODE = CHZNODE.NNODEB = kNodes;
}

void BM_ImportHov(benchmark::State& state)
{
    Fill();
    PlotHost host;  // the trimmed lengths of the classification, the progress
    ScopedHost installed(&host);
    char label[10];
    int32_t iret = 1;
    for (auto _ : state) {
        SELOAD_KF(0, 2, label, 10, iret);
        benchmark::DoNotOptimize(CHZCASE.FHZ[0][0][0]);
    }
    state.counters["cases"] = CHZCASE.NCASEHZ;
    state.counters["selected"] = NLOAD();
}
BENCHMARK(BM_ImportHov)->Unit(benchmark::kMillisecond);

}  // namespace
