// Curve charts: up to 30 series of (x, y) points drawn into a chart drawing
// of their own, with rounded axis scales, ticks or grid, point marks and
// straight or smooth curves.
//
// Series tables are 30 x N reals with the series number running fastest:
// element (s, p), both from 1, stands at [(p - 1) * 30 + (s - 1)].
#pragma once

#include <cstdint>

namespace chart {
inline constexpr int kSeries = 30;
inline constexpr int kPoints = 300;        // points of a series
inline constexpr int kSmoothPoints = 296;  // when smoothing is on
inline constexpr int kNameLength = 80;
}  // namespace chart

// Draws NSER series of NPTS(s) points from X and Y (30 x chart::kPoints)
// into the drawing NAME (80 characters), smooth when SMOOTH is 1, after the
// settings screen.  Series beyond 30 and points beyond the lists are not
// drawn.
void DRW_LINE(const int32_t& smooth, const int32_t& nser, const int32_t* npts, const float* x, const float* y,
              const char* name, int name_len);

// The chart settings screen: coordinate code, width FX, height FY, the
// axis maxima and the smoothing flag, edited in place.
void HTXX(int32_t& code, float& FX, float& FY, float& XMAX, float& YMAX, int32_t& smooth);

// A rounded axis scale for a length L and a data maximum VMAX: the axis top
// (no lower than VMIN_TOP), its step and the drawing units per data unit.
// A maximum that is not above 0 gets the fixed scale of 0 to 1.
void QAMP(const float& L, const float& vmax, const float& vmin_top, float& top, float& step, float& scale);

// The linear axis frame with NX and NY divisions, and the two axis lines.
void XYT(const int32_t& code, const float& x0, const float& x1, const float& y0, const float& y1, const int32_t& nx,
         const int32_t& ny, const float& FX, const float& FY);
// A frame with a logarithmic x axis from TMIN to TMAX: DXDEC the width of a
// decade, DIR 1.0 when TMIN < TMAX, else -1.0.  Equal ends span one decade.
void LOGT(const int32_t& code, const float& tmin, const float& tmax, const float& y0, const float& y1,
          const int32_t& ny, const float& FX, const float& FY, float& dxdec, float& dir);
void DRWAXIS(const int32_t& code, const float& y0, const float& y1, const float& FX, const float& FY, const float& t);
