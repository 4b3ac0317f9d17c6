// Concrete and steel design values of the pile analysis in the two code
// editions.  SRG and SRG1 take the edition that the pile-cap calculation
// method of CJSMETHOD selects (PCMETHOD below 3 the older one), SRG_N and
// SRG1_N always the newer one.  Strengths and moduli in N/mm^2.
//
// Concrete grades are cube strengths (20.0 for C20) and are interpolated
// between the tabulated grades; steel grades are 1 to 4 (SRG1_N also takes
// 235, 335 and 400 for 1 to 3).  A grade outside the edition's table is
// refused: a message, nothing written, false returned, so that no analysis
// goes on with the values of an earlier grade.
#pragma once

// True when the newer edition applies (PCMETHOD of CJSMETHOD is 3 or more).
bool newer_edition();

// fc axial and fcm flexural compressive strength, ft tensile strength, Ec
// modulus.  Older edition C7.5 to C60, newer C15 to C80.
bool SRG(const float& grade, float& fc, float& fcm, float& ft, float& Ec);
bool SRG_N(const float& grade, float& fc, float& ft, float& Ec);

// fy tensile and fyc compressive design strength, Es modulus.
bool SRG1(const float& grade, float& fy, float& fyc, float& Es);
bool SRG1_N(const float& grade, float& fy, float& fyc, float& Es);
