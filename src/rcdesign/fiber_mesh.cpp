#include "rcdesign/fiber_mesh.h"

#include <cmath>
#include <cstdint>

#include "rcdesign/section_shapes.h"

namespace {

constexpr float FIBER_SIZE = 50.0f;
// Growth of the fibre size while a section's mesh does not fit.
constexpr float COARSEN = 1.05f;

bool usable_side(float v)
{
    return v > 0.0f && std::isfinite(v);
}

// The fewest fibres of at most size along a side of length v; saturates far
// beyond the table's capacity.
int64_t cells_along(float v, float size)
{
    const float q = v / size;
    if (!(q < 1.0e9f)) return 1000000001;
    auto n = static_cast<int64_t>(q);
    if (static_cast<float>(n) * size < v) ++n;
    return n;
}

int64_t rect_cells(float W, float V, float size)
{
    if (!usable_side(W) || !usable_side(V)) return 0;
    return cells_along(W, size) * cells_along(V, size);
}

int64_t mesh_cells(const SECT_RECTS& rects, float size)
{
    int64_t total = 0;
    for (int32_t k = 0; k < rects.count; ++k) {
        const SECT_RECT& r = rects.rect[k];
        total += rect_cells(r.x1 - r.x0, r.y1 - r.y0, size);
    }
    return total;
}

}  // namespace

bool RECT_FIBERS(const float& W, const float& V, const float& size, const float& x0,
                 const float& y0, FIBERS& fibers)
{
    if (!usable_side(W) || !usable_side(V) || !usable_side(size)) return true;
    const int64_t cells = rect_cells(W, V, size);
    if (cells > FIBERS::CAPACITY - fibers.count) return false;
    const auto nx = static_cast<int32_t>(cells_along(W, size));
    const auto ny = static_cast<int32_t>(cells_along(V, size));
    const float w = W / static_cast<float>(nx);
    const float h = V / static_cast<float>(ny);
    for (int32_t j = 1; j <= ny; ++j) {
        for (int32_t i = 1; i <= nx; ++i) {
            const int32_t k = fibers.count++;
            fibers.x[k] = x0 + (static_cast<float>(i) - 0.5f) * w;
            fibers.y[k] = y0 + (static_cast<float>(j) - 0.5f) * h;
            fibers.w[k] = w;
            fibers.h[k] = h;
        }
    }
    return true;
}

void FIBER_MESH(const int32_t& shape, const float& B, const float& H, SECT_DIMS& dims,
                FIBERS& fibers, OUTLINE& outline)
{
    fibers.count = 0;
    CENTRE_OFFSETS(shape, B, H, dims);
    const SECT_RECTS rects = SHAPE_RECTS(shape, B, H, dims);
    // Every rectangle keeps at least one fibre, so the size ends growing
    // once it passes the largest side.
    float size = FIBER_SIZE;
    while (mesh_cells(rects, size) > FIBERS::CAPACITY) size *= COARSEN;
    for (int32_t k = 0; k < rects.count; ++k) {
        const SECT_RECT& r = rects.rect[k];
        RECT_FIBERS(r.x1 - r.x0, r.y1 - r.y0, size, r.x0, r.y0, fibers);
    }
    SECT_OUTLINE(shape, B, H, dims, outline);
}
