// Placeholder bodies for the host operations that are built in other files of
// this library.  They are weak: each one gives way to the real definition as
// soon as that is linked in, and this file goes once every operation has one.
#include "plothost/plothost.h"

[[gnu::weak]] void PlotHost::REBUILDOUTLINE(const int32_t& /*n*/, const float* /*x*/, const float* /*y*/, const float* /*s*/, const int32_t* /*tag*/, int32_t& /*m*/, float* /*xr*/, float* /*yr*/, int32_t* /*tagr*/)
{}

[[gnu::weak]] void PlotHost::JOINTCORNER(const float* /*edge1*/, const float* /*edge2*/, const int32_t& /*code*/, float* /*corner*/, int32_t& /*flag*/, const float* /*nodexy*/)
{}

[[gnu::weak]] void PlotHost::NODENEIGHBORS(const int32_t& /*line*/, int32_t& /*node*/, int32_t& /*centre*/, int32_t& /*v*/, const int16_t* /*arcs*/, const int32_t* /*index*/)
{}