// The longitudinal steel of a round pile section with its bars evenly spaced
// on a circle, under an axial force and a bending moment.
//
// RFTC is the design of the older code edition in metres and kilonewtons:
// concrete strengths in kN/m^2, the steel strength in kN/cm^2, steel areas in
// cm^2.  PILEGJ designs a pile section by the edition that the pile-cap
// method selects; it takes metres, kN and kN*m and gives cm^2 in both.
#pragma once

#include <cstdint>

// Status texts of RFTC (6 characters).
namespace pile_steel {
inline constexpr char kRegular[] = "      ";
inline constexpr char kAxialGoverns[] = "!!!   ";
inline constexpr char kOverThreePercent[] = " >3% !";
inline constexpr char kImpossible[] = " max  ";
inline constexpr float kImpossibleArea = 1000.0f;  // cm^2, with kImpossible
}

// G: the residual of the section's force and moment equations at the
// relative compressed angle ALPHA, for the design axial force ND, moment MD
// and the signed force NS (>= 0 compression), with FC = fcm A, radius R and
// bar-circle radius RS.
void DIEDAI(const float& alpha, float& g, const float& Fc, const float& R, const float& rs, const float& Nd,
            const float& Md, const float& Ns);

// The steel AS (and the minimum ASMIN) of a section of radius R under M and
// N: GRADE seismic grade (5 or more none), GAMMA adjustment factor, L0A and
// L0B the lengths of the short-pile and the slenderness rules, FCM, FY, FC
// the strengths, SIGN 2 when a positive N is compression, ETAN a factor on N
// in the compression check, FLAG 0.  A the section area; TEXT (6
// characters) the status; FY comes back capped at 31.0 under tension.
void RFTC(const float& R, const float& M, const float& N, const int32_t& grade, const float& gamma, const float& l0a,
          const float& l0b, float& A, const float& fcm, float& fy, const float& fc, const int32_t& sign, float& Asmin,
          float& As, const float& etaN, char* text, int text_len, const int32_t& flag);

// The total bar area AS and the minimum ASMIN (cm^2) of a round pile of
// diameter D (m) under M (kN*m) and N (kN, compression positive), designed
// over the length L0 (m) with the concrete grade and the steel grade given.
// The older edition designs with RFTC, the newer one with the GB circular
// section designer, its bars 40 mm in from the face as RFTC has them.
// Returns false, writing nothing, when a grade lies outside the strength
// tables (with their message), or when the newer designer finds no steel.
bool PILEGJ(const float& D, const float& M, const float& N, const float& l0, const float& cgrade, const float& sgrade,
            float& As, float& Asmin);
