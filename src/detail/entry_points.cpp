// The count queries and the per-detail draw calls of the host.
#include "detail/entry_points.h"

#include <string_view>

#include "detail/detail_dispatch.h"
#include "detail/drawing_file_name.h"
#include "shared/ckfdat.h"

namespace {

constexpr int32_t kDrawingUnit = 8;

// Hands detail NUMBER of KIND to DRWSR with the drawing file named after
// STEM, compared with no count and at the configured scale.
void draw_detail(std::string_view stem, int32_t kind, int32_t number)
{
    DrawingFileName name = drawing_file_name(stem);
    const int32_t nocheck = 1;
    const int32_t usescale = 1;
    DRWSR(kDrawingUnit, name.data(), static_cast<int>(name.size()), nocheck, kind, number, usescale);
}

}  // namespace

extern "C" {

void INITPILECTXT_TEXT() {}

void GETPILEXTNUM(int32_t& N) { N = CKFDAT.NPT; }

void GETCTXTNUM(int32_t& N) { N = CKFDAT.NCT; }

void DRAWCTXT(const int32_t& ICT) { draw_detail("GRID", detail_dispatch::kCapDetail, ICT); }

void DRAWPILEXT(const int32_t& IPT) { draw_detail("PILE", detail_dispatch::kPileDetail, IPT); }

}  // extern "C"
