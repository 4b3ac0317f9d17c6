// MYTEST, the self-test: the set-up, every single-pile detail and every
// pile-cap detail in turn, then the end of the process.
#include <cstdint>
#include <cstdlib>

#include "detail/entry_points.h"
#include "host/ph.h"
#include "rt/units.h"

namespace {

constexpr int kMarkerUnit = 30;   // the marker file tmlib.lt
constexpr int kCheckUnit = 77;    // NV1.CHK, opened by the set-up
constexpr const char* kMarkerFile = "tmlib.lt";
constexpr int32_t kMarkerRecordLength = 80;

void open_marker()
{
    rt::OpenSpec spec;
    spec.status = rt::FileStatus::Unknown;
    spec.access = rt::Access::Direct;
    spec.recl = kMarkerRecordLength;
    rt::open_unit(kMarkerUnit, kMarkerFile, spec);
}

void start_drawing()
{
    PH_OPEN();
    PH_SETUPFLAG(0);
    PH_SETWINDOW(1.0f, 1.0f, 1, 1.0f);
    PH_SETORIGIN(1.0f, 1.0f);
    int32_t layer = 69, line_type = 8, width = 3, colour = 5, tag = 79;
    PH_SETPEN(layer, line_type, width, colour, tag);
}

void draw_every_detail()
{
    int32_t piles = 0;
    GETPILEXTNUM(piles);
    for (int32_t i = 1; i <= piles; ++i) DRAWPILEXT(i);
    int32_t caps = 0;
    GETCTXTNUM(caps);
    for (int32_t i = 1; i <= caps; ++i) DRAWCTXT(i);
}

}  // namespace

extern "C" void MYTEST()
{
    INITPILECTXT();
    start_drawing();
    open_marker();
    rt::close_unit(kMarkerUnit, rt::Disposition::Delete);
    open_marker();
    draw_every_detail();
    rt::write_direct(kMarkerUnit, 1, {int32_t{0}});
    rt::close_unit(kMarkerUnit);
    PH_CLOSE();
    PH_SHUTDOWN();
    rt::close_unit(kCheckUnit);
    std::exit(0);
}
