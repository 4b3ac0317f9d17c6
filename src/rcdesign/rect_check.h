// The load-contour check of a rectangular column section: the capacity
// moments at ten neutral-axis directions under the given axial force, a
// contour fitted through them, and the load tested against that contour.
//
// Section frame: x along the width B, y along the height H, origin at the
// lower left corner; mm, mm^2, N/mm^2; N in kN (compression positive),
// moments in kN·m about the centre (B/2, H/2).  My has its lever along y
// (the bottom and top faces resist it), Mx its lever along x.
#pragma once

#include <cstdint>

#include "rcdesign/fiber_section.h"

// The section, its materials and the load of one check.
struct RECT_CHECK_IN {
    float N = 0.0f;
    float My = 0.0f;
    float Mx = 0.0f;
    float B = 0.0f;
    float H = 0.0f;
    float c = 0.0f;  // face to bar centre
    float fy = 0.0f;
    float fc = 0.0f;
    float Ec = 0.0f;
    float Es = 0.0f;
    float alpha1 = 1.0f;  // stress factor of the rectangular block
    float beta1 = 0.8f;   // depth factor of the rectangular block
    float epscu = 0.0033f;
    float rhoMax = 0.0f;
    float rhoMin = 0.0f;
    float AsMin = 0.0f;
};

// One bar arrangement: the corner bars (area a1 each), q2 bars on each of
// the bottom and top faces (a2 each), q3 on each of the left and right
// faces (a3 each).
struct RECT_BARS {
    float a1 = 0.0f;
    float a2 = 0.0f;
    float a3 = 0.0f;
    int32_t q2 = 0;
    int32_t q3 = 0;
};

// Work tables of the check: bar positions, the outline, centre and area.
struct RECT_TABLES {
    BAR_GROUP<20> g1;
    BAR_GROUP<30> g2;  // both faces
    BAR_GROUP<60> g3;  // both faces
    int32_t count = 0;  // outline points; point count + 1 repeats the first
    float x[5] = {};
    float y[5] = {};
    float xc = 0.0f;
    float yc = 0.0f;
    float A = 0.0f;
};

// Check status.
namespace rect_status {
inline constexpr int32_t fails = 0, passes = 1, above_max = 2, below_min = 3;
}

struct RECT_CHECK_OUT {
    float N = 0.0f;      // axial force at the neutral axis of the last direction
    float Mycap = 0.0f;  // capacity moments in the direction of the load
    float Mxcap = 0.0f;
    float percent = 0.0f;  // As/(B·H)·100
    float beta = 0.0f;     // contour parameter
    int32_t status = rect_status::fails;
};

// Lays the bars out, builds the outline and checks the load.  phi is the
// strength-reduction factor; a value between 0 and 0.7 is raised to 0.7.
// An arrangement with more bars than the work tables hold fails.
void BAR_CHECK(const RECT_CHECK_IN& in, float& phi, const RECT_BARS& bars, RECT_CHECK_OUT& out);

// The capacity contour and the test of the load on the laid-out tables.
void RECT_NA_SEARCH(const RECT_CHECK_IN& in, float& phi, const RECT_BARS& bars,
                    const RECT_TABLES& tab, RECT_CHECK_OUT& out);

// Forces of the section at one neutral axis.
struct RECT_FORCES_OUT {
    float x = 0.0f;  // neutral-axis depth
    float N = 0.0f;
    float My = 0.0f;
    float Mx = 0.0f;
    bool yield = false;  // every bar at +fy, or every bar at -fy
};

// Forces for the axis at angle theta (0 axis parallel to y with the right
// side compressed, π/2 parallel to x with the top compressed) whose farthest
// corner bar is strained t·fy/Es (compression positive); h the depth of the
// section and h0 that of the corner bars along the direction.
void RECT_FORCES(const RECT_CHECK_IN& in, const RECT_TABLES& tab, const RECT_BARS& bars,
                 float& phi, const float& t, const float& theta, const float& h, const float& h0,
                 RECT_FORCES_OUT& out);

// Depth h of the outline and h0 of the corner bars along angle theta.
void RECT_DEPTHS(const float& theta, const RECT_TABLES& tab, float& h0, float& h);

// The neutral axis at angle theta that carries the axial force in.N; status
// 1 found, -1 not found (the bars yield before the force is reached, or the
// bisection does not settle).
void RECT_NA_AT_ANGLE(const RECT_CHECK_IN& in, float& phi, const RECT_BARS& bars,
                      const RECT_TABLES& tab, const float& theta, RECT_FORCES_OUT& out,
                      int32_t& status);

// Area and centroid offset (dx, dy) from (xref, yref) of a triangle.
void TRIANGLE_PROPS(const float& xref, const float& yref, const float& x1, const float& y1,
                    const float& x2, const float& y2, const float& x3, const float& y3,
                    float& area, float& dx, float& dy);

// The bar positions: 4 corner bars, k2 and k3 face bars (totals of both
// faces, each taken as twice its half).  False, with every group empty,
// when they do not fit into the tables.
bool BARS_RECT_COUNT(const float& B, const float& H, const float& c, const int32_t& k2,
                     const int32_t& k3, RECT_TABLES& tab);
// The outline (0,0), (B,0), (B,H), (0,H), (0,0) with 4 points.
void RECT_OUTLINE(const float& B, const float& H, RECT_TABLES& tab);
// Bars, outline, centre and area.
bool RECT_SETUP(const float& B, const float& H, const float& c, const int32_t& k2,
                const int32_t& k3, RECT_TABLES& tab);
