// The dimension chains that place a cap's piles in plan: along x above the
// cap and along y to its left.
#pragma once

#include <array>
#include <cstdint>

#include "shared/ckfdat.h"

// Chains from the pile-grid positions of a grid-laid cap whose lower left
// corner is (X0, Y0); S the detail scale.
void DIM_PGRID(const float& X0, const float& Y0, const float& S);

// Chains from the piles' own positions, sorted, between the first step's
// edges; S the detail scale.
void DIM_PROWS(const float& S);

// The numbers 1..N of the cap's piles ordered by KEY ascending, piles of equal
// key in their own order (N at most the 50 piles of a cap).
struct PileOrder {
    std::array<int, ckfdat::kCapPiles> pile{};
    int count = 0;
};
PileOrder piles_in_order(const CapPileList& key, int n);
