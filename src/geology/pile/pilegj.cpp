// PILEGJ: the steel of a round pile section by the edition that the pile-cap
// method selects, in cm^2 either way.
#include <algorithm>

#include "geology/pile/pile_steel.h"
#include "geology/pile/strengths.h"
#include "rcdesign/pile_section.h"

namespace {

constexpr float kMm = 1000.0f;          // mm per m
constexpr float kMm2PerCm2 = 100.0f;
constexpr float kBarDepthMm = 40.0f;    // face to the bar centres, as RFTC has it

bool older_design(float D, float M, float N, float l0, float cgrade, float sgrade, float& As, float& Asmin)
{
    float fc = 0, fcm = 0, ft = 0, Ec = 0, fy = 0, fyc = 0, Es = 0;
    if (!SRG(cgrade, fc, fcm, ft, Ec) || !SRG1(sgrade, fy, fyc, Es)) return false;
    const float R = D / 2.0f;
    float A = 0.0f, fy_kn = fy / 10.0f, steel = 0.0f, minimum = 0.0f;
    char text[6];
    RFTC(R, M, N, 4, 1.0f, l0, l0, A, fcm * 1000.0f, fy_kn, fc * 1000.0f, 2, minimum, steel, 1.0f, text,
         sizeof text, 0);
    As = steel;
    Asmin = minimum;
    return true;
}

bool newer_design(float D, float M, float N, float l0, float cgrade, float sgrade, float& As, float& Asmin)
{
    float fc = 0, ft = 0, Ec = 0, fy = 0, fyc = 0, Es = 0;
    if (!SRG_N(cgrade, fc, ft, Ec) || !SRG1_N(sgrade, fy, fyc, Es)) return false;
    SectionInput in;
    in.code = design_code::gb;
    in.section.b = D * kMm;  // a circle: h, the flanges 0
    in.as = kBarDepthMm;
    in.l0x = in.l0y = l0 * kMm;
    in.concrete = cgrade;
    in.fy = in.fyw = fy;
    in.grade = 0;
    in.slender = 0;
    in.N = N;
    in.M = M;
    SectionResult out;
    if (!RC_DESIGN(in, out)) return false;
    As = std::max(2.0f * out.AsFace, out.AsAxial) / kMm2PerCm2;
    Asmin = out.AsMin / kMm2PerCm2;
    return true;
}

} // namespace

bool PILEGJ(const float& D, const float& M, const float& N, const float& l0, const float& cgrade, const float& sgrade,
            float& As, float& Asmin)
{
    return newer_edition() ? newer_design(D, M, N, l0, cgrade, sgrade, As, Asmin)
                           : older_design(D, M, N, l0, cgrade, sgrade, As, Asmin);
}
