#include "model/levels/celvb.h"

#include <algorithm>
#include <cstdint>

#include "model/caps/forcallc_caps.h"
#include "model/levels/count_elvb.h"
#include "model/registry/kept_arrays.h"
#include "shared/model_celvb.h"

namespace {

// Where slot k starts; one past the record's slots for a part that starts at
// its end.  Only called once the parts are known to fit.
float* From(int32_t k) { return CELVB.level + (k - 1); }

void Compute()
{
    const ElvbParts n = CountElvbParts();
    if (!ElvbPartsFit(n)) {
        // The class side keeps no levels.
        SetElvArray1(nullptr, 0);
        SetElvArray2(nullptr, 0);
        SETCAPVALUEPTR(nullptr, 0);
        return;
    }
    COUNTELVB(From(CELVB.first_column), From(CELVB.first_wall), From(CELVB.first_fwall), From(CELVB.first_cap),
              CELVB.upper);
    // The parts fit the record, so each count fits a word.
    SetElvArray1(From(CELVB.first_wall), static_cast<int32_t>(n.walls));
    SetElvArray2(From(CELVB.first_fwall), static_cast<int32_t>(n.fwalls));
    SETCAPVALUEPTR(From(CELVB.first_cap), static_cast<int32_t>(n.caps));
}

// A count laid out as a word of the record, held to what a word can take.
int32_t Word(int64_t v) { return static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX)); }

}  // namespace

void CBELV(const int32_t& MODE)
{
    const ElvbParts n = CountElvbParts();
    CELVB.first_column = 1;
    CELVB.first_wall = Word(1 + n.columns);
    CELVB.first_fwall = Word(1 + n.columns + n.walls);
    CELVB.first_cap = Word(1 + n.columns + n.walls + n.fwalls);
    CELVB.end = Word(1 + n.Slots());
    if (MODE == 1) {
        Compute();
    } else if (MODE == 0) {
        CELVB.state = -1;
        CELVB.end = 0;
    } else if (MODE == 2) {
        CELVB.state = 0;
    }
}
