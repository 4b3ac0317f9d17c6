// An independent fibre calculation for the biaxial design tests: the
// section's concrete integrated on a fine grid of its own, with the concrete
// curve written out here, and the bars at their strain-compatible stresses.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

#include "rcdesign/fiber_geometry.h"
#include "rcdesign/section_shapes.h"

struct FibreCheck {
    double N = 0.0;
    double Mx = 0.0;  // Σ F·(x - xc)
    double My = 0.0;  // Σ F·(y - yc)
};

struct CheckMaterial {
    double fc = 14.3, fy = 360.0, n = 2.0, eps0 = 0.002, epscu = 0.0033, Es = 200000.0;
};

inline double concrete_stress(const CheckMaterial& m, double eps)
{
    if (eps <= 0.0) return 0.0;
    if (eps >= m.eps0) return m.fc;
    return m.fc * (1.0 - std::pow(1.0 - eps / m.eps0, m.n));
}

// The bars of the shape as the design lays them out, and the centroid.
struct CheckSection {
    CheckSection(int32_t shape, float B, float H, SECT_DIMS dims, float cover)
        : shape(shape), B(B), H(H), dims(dims)
    {
        float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f, AsMin = 1000.0f;
        int32_t sw = 0;
        OUTLINE outline;
        auto fibers = std::make_unique<FIBERS>();
        ok = SECT_GEOM(shape, B, H, this->dims, cover, *bars, *fibers, outline, sw, a1, a2, a3, AsMin,
                       0.0f, 0.0f, 360.0f, 200000.0f, 32, 250, geom);
        rects = SHAPE_RECTS(shape, B, H, this->dims);
    }

    // Forces at the axis x·cos ψ + y·sin ψ = d with the per-bar areas of
    // the three groups (mm^2); kN and kN·m about the centroid.
    FibreCheck forces(double d, double psi, double A1, double A2, double A3,
                      const CheckMaterial& m = {}) const
    {
        const double c = std::cos(psi), s = std::sin(psi);
        double top = 0.0;
        for (int32_t i = 0; i < rects.count; ++i) {
            const SECT_RECT& r = rects.rect[i];
            for (double x : {r.x0, r.x1})
                for (double y : {r.y0, r.y1}) top = std::max(top, x * c + y * s);
        }
        const double D = top - d;
        FibreCheck f;
        const auto add = [&](double x, double y, double F) {
            f.N += F;
            f.Mx += F * (x - geom.xc) / 1000.0;
            f.My += F * (y - geom.yc) / 1000.0;
        };
        // Cells of at most 4 mm that fill each rectangle exactly.
        for (int32_t i = 0; i < rects.count; ++i) {
            const SECT_RECT& r = rects.rect[i];
            const int nx = static_cast<int>(std::ceil((r.x1 - r.x0) / 4.0));
            const int ny = static_cast<int>(std::ceil((r.y1 - r.y0) / 4.0));
            const double w = (r.x1 - r.x0) / nx, h = (r.y1 - r.y0) / ny;
            for (int ix = 0; ix < nx; ++ix)
                for (int iy = 0; iy < ny; ++iy) {
                    const double x = r.x0 + (ix + 0.5) * w, y = r.y0 + (iy + 0.5) * h;
                    const double eps = (x * c + y * s - d) * m.epscu / D;
                    add(x, y, concrete_stress(m, eps) * w * h / 1000.0);
                }
        }
        const auto group = [&](const auto& g, double a) {
            for (int32_t k = 0; k < g.count; ++k) {
                const double eps = (g.x[k] * c + g.y[k] * s - d) * m.epscu / D;
                add(g.x[k], g.y[k], std::clamp(eps * m.Es, -m.fy, m.fy) * a / 1000.0);
            }
        };
        group(bars->g1, A1);
        group(bars->g2, A2);
        group(bars->g3, A3);
        return f;
    }

    int32_t shape;
    float B, H;
    SECT_DIMS dims;
    bool ok = false;
    std::unique_ptr<BAR_LAYOUT> bars = std::make_unique<BAR_LAYOUT>();
    SECT_GEOM_OUT geom;
    SECT_RECTS rects;
};
