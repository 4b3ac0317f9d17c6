// Steel of a doubly and symmetrically reinforced rectangle by capacity
// search (BS 8110 and ACI 318 rules): the steel area whose axial and moment
// capacity at the load's eccentricity covers the load.  A circle is designed
// as an equivalent rectangle.
#pragma once

// The rectangle of the search: width, height, depth of the tension bars and
// cover of the compression bars, mm.
struct NmSection {
    float b = 0.0f;
    float h = 0.0f;
    float d = 0.0f;
    float as = 0.0f;
};

// Code values of the search (from CONC_BS or CONC_ACI).
struct NmMaterial {
    float fcb = 0.0f;    // block stress, N/mm^2
    float fy = 0.0f;
    float Es = 0.0f;
    float ecu = 0.0f;    // ultimate strain
    float beta = 0.0f;   // block depth factor
    float alpha = 0.0f;  // block stress factor
};

// A capacity point: newtons and N·mm.
struct NmPoint {
    float Nu = 0.0f;
    float Mu = 0.0f;
};

// Capacity of face steel As (mm^2 each) at eccentricity e = M/N (mm) under
// the load N, M (N, N·mm).  phi in (0, 1) selects the ACI rules and is raised
// to 0.7 in place; phiUsed is the factor of the last point.  A scan that
// brackets no point of the load's line may leave the capacity as it was.
void NM_CAPACITY(float As, float e, const NmSection& s, const NmMaterial& m, float& phi, float& phiUsed,
                 NmPoint& capacity, float N, float M);

struct NmDesign {
    float ratio = 0.0f;    // 100·AsTotal/A
    float AsTotal = 0.0f;  // both faces, mm^2
    float Nu = 0.0f;       // axial capacity at the accepted steel, kN
    float Mu = 0.0f;       // moment capacity, kN·m
    float phiUsed = 0.0f;
    bool ok = false;       // false: the section is degenerate or no steel is sufficient
};

// Designs a rectangle b × h (a circle of diameter b when h < 0.1) with bar
// cover as for N (kN) and M (kN·m), reduction factor phi, steel between the
// ratios rho0 and rhoMax (searched beyond rhoMax when that is not enough,
// up to the section's own area).
NmDesign NM_DESIGN(float b, float h, float as, const NmMaterial& m, float N, float M, float phi, float rhoMax,
                   float rho0);
