// The default combination formulas, written from the combination
// coefficients with every factor to two decimals: four for each of the
// sources 附加, RV and 砖混, then for HOV, YK, DUNRA and LOBIS a characteristic
// and a basic pass of dead, live, wind, crane and seismic combinations (YK's
// without the formulas that hold a "-").  824 formulas in all.
#pragma once

#include <vector>

#include "loads/com_coef.h"
#include "loads/com_formula.h"

std::vector<CComFormula> DefaultFormulas(const CComCoef& coef);
