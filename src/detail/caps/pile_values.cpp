/*
 * Reads one pile-type row, splitting its code first because the kind decides how E and H are
 * formed and the layer how G is.
 */
#include "detail/caps/pile_values.h"

#include <cmath>

#include "rt/truth.h"
#include "shared/ckfdat.h"

namespace {

constexpr int32_t kSquare = 1;
constexpr int32_t kPacked = 5;   // the kind whose H packs the two counts
constexpr float kMetres = 1000.0f;
constexpr float kLengthWithoutGeology = 10.0f;

float cell(int32_t row, int64_t col)
{
    return col >= 1 && col <= ckfdat::kPileColumns ? CKFDAT.PTP.get(row, static_cast<int>(col)) : 0.0f;
}

}  // namespace

void PTPVALS(const int32_t& IPT, int32_t& KIND, float& D, float& E, float& F, float& G, float& H)
{
    const int32_t i = IPT;
    const float code = cell(i, 1);
    // The hundreds hold the soil layer: code 302 is layer 3, kind 2.
    const int32_t layer = rt::INT(code / 100.0f);
    KIND = rt::NINT(code - 100.0f * static_cast<float>(layer));
    D = cell(i, 2) / kMetres;

    E = 0.0f;
    if (KIND != kSquare && KIND != kPacked) {
        const int64_t p = rt::INT(cell(i, 7));
        const int64_t q = rt::INT(cell(i, 8));
        // The column depends on two counts in the row: 2 and 1 lead to column 16. Sums beyond the
        // table read as 0 through cell().
        E = cell(i, 10 + 2 * (p + q)) / kMetres;
    }
    F = cell(i, 39);

    const float length = cell(i, 3) / kMetres;
    G = length;
    if (layer > 0) {
        const bool levels = CKFDAT.DZSWITCH > 0 && CKFDAT.LAYLEV.holds(layer);
        // Top level 5, layer level -8 and length 12 give 25.
        G = levels ? cell(i, 39) - CKFDAT.LAYLEV.get(layer) + length : length + kLengthWithoutGeology;
    }

    H = cell(i, 6) / kMetres;
    if (KIND == kPacked) {
        const float a = static_cast<float>(rt::NINT(cell(i, 8)));
        const float b = static_cast<float>(rt::NINT(cell(i, 7)));
        // Counts 12 and 3 with 50 mm in column 4 pack to 1203.05.
        H = 100.0f * a + b + cell(i, 4) / kMetres;
    }
}
