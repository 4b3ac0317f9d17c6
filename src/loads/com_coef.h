// CComCoef: the fifteen load-combination coefficients from which the default
// combination formulas are written, and the factor applied to live loads when
// a formula is evaluated.  Words 0 to 13 are reals, moved as raw 32-bit words
// (word 8 is one that no formula reads), word 14 an integer.  The record is exchanged with callers as
// fifteen reals in the order in which the foundation model file stores them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

class CComCoef {
public:
    static constexpr int kWords = 15;

    // Words of the coefficients the formulas and the evaluation use.
    enum Word : int {
        kDeadDominant = 0,     // dead-load factor of the dead-dominated basic combination
        kDead = 1,             // dead-load factor of the other basic combinations
        kVariable = 3,         // factor of live, wind and crane loads in basic combinations
        kLiveCombination = 4,  // combination value of an accompanying live load
        kLiveQuasi = 5,        // quasi-permanent value of the live load
        kWindCombination = 6,  // combination value of an accompanying wind load
        kCraneCombination = 7, // combination value of an accompanying crane load
        kGravityShare = 9,     // live and crane share of the gravity load under earthquake
        kSeismicH = 10,        // factor of the horizontal seismic action
        kSeismicV = 11,        // factor of the vertical seismic action
        kWindSeismic = 12,     // combination value of wind under earthquake
        kLiveFactor = 13,      // factor on every live load when a formula is evaluated
    };

    // Built holding the defaults.
    CComCoef();

    // Real word w (0 to 13).
    float Real(int w) const { return std::bit_cast<float>(words_[static_cast<std::size_t>(w)]); }

    // The exchange record: position p holds the word whose place in the model
    // file is p; word 14 becomes a real.
    void Get(float* record) const;
    // The inverse; word 14 takes position 14 truncated toward zero (clamped
    // to the integer range, 0 for a NaN).
    void Set(const float* record);

private:
    std::array<uint32_t, 14> words_;
    int32_t word14_;
};
static_assert(sizeof(CComCoef) == 60);

// record(15) = the coefficients in the exchange order.
void GETCOMCOEF(float* record);
// The coefficients from record(15) in the exchange order.
void SETCOMCOEF(const float* record);

// The combination coefficients, one of the global stores built in order when the module is loaded
// (stores/stores.cpp).
extern CComCoef& theComCoef;
