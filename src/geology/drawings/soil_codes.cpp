/*
 * Maps layer numbers and soil codes to colours, classes and hatch patterns by arithmetic and case
 * chains, keeping no state.
 */
#include "geology/drawings/soil_codes.h"

// The second remainder keeps numbers below 1 in range: 0 gives 7, and 8 gives 1 again.
int32_t layer_colour(int l) { return ((l - 1) % 7 + 7) % 7 + 1; }

int soil_class(int code)
{
    if (code >= 1 && code <= 6) return code;
    if (code >= 71 && code <= 79) return code - 64;
    // Carries on where the line above stops: 79 gives 15, 81 gives 16.
    if (code >= 81 && code <= 84) return code - 65;
    return 0;
}

void DZ_INDEX(const int32_t& code, int32_t& pattern)
{
    if (code == 1) pattern = 3;
    else if (code == 2 || code == 3) pattern = 7;
    else if (code == 4 || code == 5) pattern = 4;
    else if (code == 6) pattern = 8;
    else if (code >= 71 && code <= 75) pattern = code - 53;
    else if (code == 76) pattern = 24;
    else if (code == 77) pattern = 23;
    else if (code == 78) pattern = 26;
    else if (code == 79) pattern = 27;
    else if (code == 82) pattern = 29;
}
