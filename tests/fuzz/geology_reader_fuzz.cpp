// Any bytes given as a geology file are read by READ_DZ with a status of 0
// or 1; the counts stay within their tables and no unit stays connected.
// What was read is then placed on the plan, its levels taken at points in
// and around the mesh, and the m values of a pile found in those levels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_input.h"
#include "geology/data/dz_tables.h"
#include "geology/read_dz.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "geology/pile/m_values.h"
#include "geology/placement/placement.h"
#include "geology/placement/shape.h"
#include "rt/units.h"
#include "shared/cdzdata.h"
#include "shared/ckfdat.h"

namespace {

// The levels at (X, Y) become the current soil column, and a pile of 0.8 m
// from its top down 20 m is looked up in it.
void pile_at(float x, float y)
{
    float levels[dz::kLayers + 1] = {};
    int32_t count = 0;
    float second = 0.0f;
    SHAPE(x, y, count, levels, second);
    if (count < 0 || count > dz::kLayers) std::abort();
    for (int k = 0; k <= count; ++k) CKFDAT.LAYLEV.set(k + 1, levels[k]);
    const float top = levels[0], bottom = levels[0] - 20.0f, d = 0.8f;
    int32_t ltop = 0, l1 = 0, l2 = 0, lbot = 0;
    float z1 = 0.0f, m = 0.0f, avg3 = 0.0f, avg1 = 0.0f;
    JLAY_H(top, bottom, 0, d, ltop, l1, z1, l2, lbot);
    if (lbot > dz::layers_held() || l2 > dz::layers_held() + 1) std::abort();
    JCM(0, d, l1, z1, l2, m);
    JFAI(top, bottom, avg3, avg1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("site.dz");
    const std::string& path = file.write(std::string_view(reinterpret_cast<const char*>(data), size));
    PlotHost host;  // the number reader, the units and the prompt line
    ScopedHost installed(&host);
    int32_t ierr = -1;
    READ_DZ(path.data(), static_cast<int>(path.size()), ierr);
    if (ierr != 0 && ierr != 1) std::abort();
    if (CDZDATA.NP < 0 || CDZDATA.NP > dz::kBoreholes || CDZDATA.NE < 0 || CDZDATA.NE > dz::kElements ||
        CDZDATA.NL < 0 || CDZDATA.NL > dz::kLayers) {
        std::abort();
    }
    if (!rt::open_units().empty()) std::abort();
    place_boreholes({1000.0f, -2000.0f, 5000.0f, 5000.0f, 30.0f});
    for (const float x : {0.0f, 5000.0f, 12500.0f, -1.0e6f})
        for (const float y : {0.0f, 8000.0f, 1.0e6f}) pile_at(x, y);
    return 0;
}
