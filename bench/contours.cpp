// Contour lines over the largest triangle mesh the contour record holds
// (40000 triangles) and over the largest geology mesh (250 elements): one
// contour value a run, traced and drawn with no host object installed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geology/contours/contour_records.h"
#include "geology/contours/sufer.h"

namespace {

// A grid of NX x NY squares, each cut into two triangles, 1 m apart, with a
// wavy surface of hills and hollows as node values.
std::vector<float> grid(int nx, int ny)
{
    const int row = nx + 1;
    std::vector<float> f;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            CTRIMESH.X[j * row + i] = static_cast<float>(i);
            CTRIMESH.Y[j * row + i] = static_cast<float>(j);
            f.push_back(std::sin(i * 0.15f) * std::cos(j * 0.11f) * 10.0f);
        }
    int t = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int n = j * row + i + 1;
            const int tri[2][3] = {{n, n + 1, n + row + 1}, {n, n + row + 1, n + row}};
            for (const auto& c : tri) {
                for (int k = 0; k < 3; ++k) CTRIMESH.IT[k][t] = c[k];
                ++t;
            }
        }
    CTRIMESH.NT = t;
    return f;
}

void contour(benchmark::State& state, int nx, int ny)
{
    const std::vector<float> f = grid(nx, ny);
    for (auto _ : state) {
        float v = 2.5f;
        int32_t count = 0;
        SUFER(1, v, f.data(), 0.3f, 1, count, 1);
        benchmark::DoNotOptimize(count);
    }
}

void BM_LargestContourMesh(benchmark::State& state) { contour(state, 200, 100); }      // 40000 triangles
void BM_LargestGeologyMesh(benchmark::State& state) { contour(state, 25, 5); }         // 250 triangles

}  // namespace

BENCHMARK(BM_LargestContourMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestGeologyMesh)->Unit(benchmark::kMicrosecond);
