// The geology mesh placed on the building plan: the borehole positions as
// read (XB, YB of CDZPROP) shifted by (x0, y0) and turned by an angle about a
// centre give the placed positions X, Y of CDZDATA.
#pragma once

// A placement as CDZFILE keeps it: shift and centre in mm, angle in degrees,
// counter-clockwise positive.
struct Placement {
    float x0 = 0.0f, y0 = 0.0f;
    float xc = 0.0f, yc = 0.0f;
    float angle = 0.0f;
};

// The placement kept in CDZFILE, and storing one there.
Placement stored_placement();
void store_placement(const Placement& p);

// Sets X, Y of every borehole 1 to NP from XB, YB by the placement, without
// drawing.
void place_boreholes(const Placement& p);

// Places the boreholes and draws the mesh with the current pen: each element
// as a closed polyline and each borehole's number at its placed position.
void DZPMT2(const float& x0, const float& y0, const float& xc, const float& yc, const float& angle);
