/*
 * Draws one contour plot for each geology layer top. run_contours sets up a plot host, loads the
 * geology and copies the borehole mesh into the shared CTRIMESH once. Each layer then gets a
 * drawing of its own, in which the mesh edges come first and the contour lines follow. The mesh
 * has to be filled before the first drawing, since the drawing code reads it from the shared
 * record.
 */
#include "contours_command.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "geology/contours/contour_records.h"
#include "geology/contours/contour_values.h"
#include "geology/contours/sufer.h"
#include "geology/data/dz_tables.h"
#include "host/ph.h"
#include "host_run.h"
#include "plothost/host_cell.h"
#include "shared/cdzdata.h"
#include "work_folder.h"

namespace kfhost {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kMeshColour = 8, kContourColour = 3, kDrawingKind = 6;
constexpr float kLabelShare = 0.015f;  // label size as a share of the mesh's extent

// The placed borehole mesh as the contour mesh; its extent (mm).
float fill_mesh()
{
    // Clears what an earlier mesh may have left beyond the counts filled below.
    std::memset(&CTRIMESH, 0, sizeof CTRIMESH);
    const int nb = dz::boreholes_held();
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int b = 1; b <= nb; ++b) {
        CTRIMESH.X[b - 1] = CDZDATA.X[b - 1];
        CTRIMESH.Y[b - 1] = CDZDATA.Y[b - 1];
        // The first borehole starts the bounds; starting from 0 would stretch the extent to the
        // origin.
        x0 = b == 1 ? CDZDATA.X[0] : std::min(x0, CDZDATA.X[b - 1]);
        x1 = b == 1 ? CDZDATA.X[0] : std::max(x1, CDZDATA.X[b - 1]);
        y0 = b == 1 ? CDZDATA.Y[0] : std::min(y0, CDZDATA.Y[b - 1]);
        y1 = b == 1 ? CDZDATA.Y[0] : std::max(y1, CDZDATA.Y[b - 1]);
    }
    const int ne = dz::elements_held();
    for (int e = 1; e <= ne; ++e)
        for (int k = 1; k <= 3; ++k) CTRIMESH.IT[k - 1][e - 1] = dz::element_borehole(e, k);
    CTRIMESH.NT = ne;
    // The longer side of the bounding box sets the label size: 100000 mm gives labels of 1500.
    return std::max(x1 - x0, y1 - y0);
}

void draw_mesh()
{
    PH_SETCOLOR(kMeshColour);
    for (int e = 0; e < CTRIMESH.NT; ++e)
        for (int k = 0; k < 3; ++k) {
            // The edges run 1-2, 2-3 and 3-1 through the remainder. An edge shared by two
            // triangles is drawn twice.
            const int a = CTRIMESH.IT[k][e], b = CTRIMESH.IT[(k + 1) % 3][e];
            // Borehole numbers start at 1, so a smaller one has no coordinates to draw to.
            if (a < 1 || b < 1) continue;
            PH_LINE(CTRIMESH.X[a - 1], CTRIMESH.Y[a - 1], CTRIMESH.X[b - 1], CTRIMESH.Y[b - 1]);
        }
}

// One drawing: the mesh and the contours of the top of LAYER; its name.
std::string draw_layer_top(int layer, float size)
{
    std::vector<float> f(static_cast<std::size_t>(dz::boreholes_held()));
    // Levels are counted from 0 at the top of layer 1, so layer 3's top is level 2.
    for (int b = 1; b <= dz::boreholes_held(); ++b) f[static_cast<std::size_t>(b - 1)] = dz::level(b, layer - 1);
    char name[32];
    std::snprintf(name, sizeof name, "contours-%02d.T", layer);
    PH_OPENDRAW(name, static_cast<int>(std::strlen(name)), kDrawingKind);
    draw_mesh();
    // Both iterators are read straight away, so at least one borehole must be held.
    const auto [lo, hi] = std::minmax_element(f.begin(), f.end());
    // A level surface has no contours, and its drawing shows the mesh alone.
    if (*hi > *lo) {
        float values[kContourValues] = {};
        int32_t n = 0;
        JDGXV(*hi, *lo, n, values);
        // Reset for each drawing, so that labels of the previous layer do not carry over.
        std::memset(&CDGLABEL, 0, sizeof CDGLABEL);
        PH_SETCOLOR(kContourColour);
        for (int i = 1; i <= n; ++i) {
            float v = values[i - 1];
            int32_t count = 0;
            SUFER(i, v, f.data(), size, 0, count, 1);
        }
    }
    PH_CLOSEDRAW();
    // Drops the two characters of ".T": contours-03.T becomes contours-03, to which the caller
    // adds .svg.
    return std::string(name, std::strlen(name) - 2);
}

}  // namespace

CLI::App* add_contours_command(CLI::App& app, ContoursOptions& options)
{
    CLI::App* c = app.add_subcommand("contours", "draw the contour lines of the geology's layer tops");
    c->add_option("PROJECT_DIR", options.project_dir, "project folder (holds project.json)")
        ->required()
        ->check(CLI::ExistingDirectory);
    c->add_option("-o,--out", options.out_dir, "output and work folder")->required();
    c->add_flag("--png", options.png, "also write each drawing as PNG");
    return c;
}

int run_contours(const ContoursOptions& options, std::ostream& out, std::ostream& err)
{
    RunOptions run;
    run.project_dir = options.project_dir;
    run.out_dir = options.out_dir;
    run.png = options.png;
    if (!prepare_reporting(run, err)) return kFailed;
    // Declared before the scoped objects, so the host is still alive when they are destroyed in
    // reverse order.
    PlotHost host(host_options(run, err));
    ScopedHost installed(&host);
    ScopedCurrentFolder in_work(run.out_dir);
    read_geology(host);
    // Checked before fill_mesh and the drawing, which need boreholes, triangles and layers to work
    // on.
    if (CDZFILE.LOADED != 1 || dz::elements_held() == 0 || dz::layers_held() == 0) {
        err << "kfhost: the project names no geology with a borehole mesh\n";
        return kFailed;
    }
    const float size = kLabelShare * fill_mesh();
    for (int l = 1; l <= dz::layers_held(); ++l)
        out << "layer " << l << " top: " << draw_layer_top(l, size) << ".svg\n";
    return kAllDrawn;
}

} // namespace kfhost
