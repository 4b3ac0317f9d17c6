// The text of a formula file: GBK, one formula a line, a leading "*" for a
// starred formula, lines ended by CR LF when written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "loads/com_formula.h"

// Every line of BYTES (without its LF and a CR before it) becomes an entry,
// an empty line too: leading tabs, then leading blanks removed, and leading
// "*" removed with the star flag set.
std::vector<CComFormula> ParseFormulaFile(std::string_view bytes);

// One line per formula: "*" when starred, the text, CR LF.
std::string FormulaFileBytes(const std::vector<CComFormula>& formulas);
