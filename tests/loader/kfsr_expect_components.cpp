// What a load of a sample_spec file leaves in the component model and the
// load stores, worked out by hand from the file's description and the conversion rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "kfsr_expect.h"
#include "loads/forcallc_loads.h"
#include "model/caps/col_caps.h"
#include "model/caps/forcallc_caps.h"
#include "model/registry/forcallc_net.h"
#include "model/registry/forcallc_registry.h"
#include "model/registry/forcallc_sections.h"

namespace kfsr_test {

void clear_model_stores()
{
    for (int32_t kind = 1; kind <= 7; ++kind) {
        int32_t count = 0;
        DelHzComponentKind(kind, count);
    }
    DELALLNETDATA();
    theColCaps.RemoveAll();
    theDjParaMap.RemoveAll();
    DELNODELOADDATA(0);
    DELLINELOADDATA(0);
}

namespace {

// Strip footings placed: the records, or in the block forms one for each
// grid line whose pair names a section.
int32_t strips_placed(const KfsrSpec& m)
{
    if (m.form.strip_generation == 4) return static_cast<int32_t>(m.strip_footings.size());
    return static_cast<int32_t>(
        std::count_if(m.strip_pairs.begin(), m.strip_pairs.end(), [](const StripPair& p) { return p.section != 0; }));
}

int32_t size_of(const auto& v) { return static_cast<int32_t>(v.size()); }

} // namespace

void expect_components_hold(const KfsrSpec& m)
{
    EXPECT_EQ(GETNETNUM(), size_of(m.grid_lines));
    const std::array<int32_t, 7> kinds = {strips_placed(m),  size_of(m.walls),       size_of(m.fbeams),
                                          size_of(m.ground_beams), size_of(m.slab_band_members), size_of(m.ring_beams),
                                          size_of(m.full_walls)};
    for (int32_t kind = 1; kind <= 7; ++kind) EXPECT_EQ(GetHzCmpntCount(kind), kinds[static_cast<std::size_t>(kind - 1)]) << kind;

    // Sections: every strip section is named by a footing, so each form
    // keeps them under their numbers.
    for (std::size_t i = 0; i < m.strip_sections.size(); ++i) {
        EXPECT_EQ(GetTjSecB(static_cast<int32_t>(i + 1)), m.strip_sections[i].b) << i;
    }
    for (std::size_t i = 0; i < m.wall_thickness.size(); ++i) {
        float t = 0;
        GetWalSecData(static_cast<int32_t>(i + 1), t);
        EXPECT_EQ(t, m.wall_thickness[i]) << i;
    }
    int32_t w = 0, h = 0, b = 0, e = 0, f = 0, rib = 0;
    float level = 0;
    GetFBeamData(1, w, h, b, e, f, level, rib);
    EXPECT_EQ(w, m.fbeam_sections[0].value[0]);
    EXPECT_EQ(rib, m.fbeam_sections[0].seventh);

    // Links: wall k as the file places it.
    for (std::size_t k = 0; k < m.walls.size(); ++k) {
        std::array<int32_t, 5> rec{};
        GETENTITYDATA(2, static_cast<int32_t>(k + 1), rec.data());
        const Placement& p = m.walls[k];
        EXPECT_EQ(rec, (std::array<int32_t, 5>{p.section, p.node1, p.node2, p.net, p.ecc})) << k;
    }

    // Loads, from 20011127 on.
    std::array<float, 5> load{};
    GETLOADDATABYNODENUMANDTYPE(1, 201, load.data());
    const std::array<float, 5> want = m.node_loads.empty() ? std::array<float, 5>{} : m.node_loads[0].value;
    EXPECT_EQ(load, want);

    EXPECT_EQ(GETCAPTYPENUM(), size_of(m.column_cap_types));
    EXPECT_EQ(GETCOLCAPNUM(), size_of(m.column_caps));

    // Isolated-footing parameters of node 1: the first entry of the file.
    DjPara p{};
    GETDJCS(1, p);
    EXPECT_EQ(p.kind, m.footing_params[0].kind);
    EXPECT_EQ(p.v[0], m.footing_params[0].value[0]);
}

} // namespace kfsr_test
