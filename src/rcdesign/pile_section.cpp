/*
 * Designs the steel of one column-like section by the code chosen in the input. The gross area
 * comes first, because computing it also normalises the flanges in the caller's section. GB input
 * then goes whole to the circle or rectangle designer, while BS and ACI input gets material
 * parameters, ratio limits and a starting steel ratio for one shared capacity search.
 */
#include "rcdesign/pile_section.h"

#include <algorithm>

#include "rcdesign/capacity_bs_aci.h"
#include "rcdesign/circular_section.h"
#include "rcdesign/materials.h"
#include "rcdesign/rect_section.h"

namespace {

// A flange thinner than 1 mm is dropped, one narrower than the web widened.
void flangeRule(float b, float& bf, float hf) { bf = hf < 1.0f ? b : std::max(bf, b); }

float grossArea(ColumnSection& s)
{
    if (!(s.h > 0.1f)) return 3.1416f * s.b * s.b / 4.0f;
    flangeRule(s.b, s.bf, s.hf);
    flangeRule(s.b, s.bf2, s.hf2);
    return s.b * s.h + (s.bf - s.b) * s.hf + (s.bf2 - s.b) * s.hf2;
}

// Steel for the axial force alone (N in newtons), the start of the search.
float axialSteel(const SectionInput& in, const CodeParams& p, float A)
{
    const float N = 1000.0f * in.N;
    if (in.code == design_code::bs) return (N - 0.4f * in.concrete * A) / (0.75f * in.fy);
    // Solves N = 0.7·0.8·(f·(A − As) + fy·As) for As: 5000 kN on 250000 mm^2 with f 25.5 and fy
    // 400 gives about 6819 mm^2.
    return (N / 0.7f / 0.8f - A * p.blockStress) / (in.fy - p.blockStress);
}

}  // namespace

bool RC_DESIGN(SectionInput& in, SectionResult& out)
{
    const float A = grossArea(in.section);
    out.gammaRE = 1.0f;
    out.reduction = 1.0f;

    CodeParams p;
    switch (in.code) {
    case design_code::gb:
        if (in.section.h < 0.1f) {
            float alpha = 0.0f;
            return CIRC_SECT(in, out, alpha);
        }
        return RECT_SECT(in, out);
    case design_code::bs:
        p = CONC_BS(in.concrete, in.fy);
        out.rhoMax = 0.08f;
        out.rhoMin = 0.004f;
        break;
    case design_code::aci:
    case design_code::aci2:
        p = CONC_ACI(in.concrete, in.fy, in.unitWeight);
        out.rhoMax = in.combination == combination_kind::seismic ? 0.07f : 0.09f;
        out.rhoMin = 0.01f;
        out.reduction = 0.7f;
        break;
    default:
        return false;
    }
    out.fc = p.blockStress;
    // The last test keeps the divisor fy − blockStress in axialSteel positive.
    if (!finiteInput(in) || !(A > 0.0f) || !(in.fy > p.blockStress)) {
        clearSteel(out);
        return false;
    }

    // A light or tensile force makes axialSteel negative, so the search starts no lower than the
    // minimum ratio.
    const float rho0 = std::max(axialSteel(in, p, A) / A, out.rhoMin);
    const NmMaterial m{p.blockStress, in.fy, p.Es, p.ecu, p.blockDepthFactor, p.blockStressFactor};
    const NmDesign d = NM_DESIGN(in.section.b, in.section.h, in.as, m, in.N, in.M, out.reduction, out.rhoMax, rho0);
    if (!d.ok) {
        clearSteel(out);
        return false;
    }
    out.rho = d.ratio;
    out.AsFace = d.AsTotal / 2.0f;
    out.axialCapacity = d.Nu;
    out.reduction = d.phiUsed;
    return true;
}
