// INITPILECTXT, the set-up of the detail tables.  For now it writes the
// settings defaults and counts the host's pile types and cap types, one detail
// each, leaving their table rows empty: the host asks for every detail and
// gets a drawing of its own for each, which the drawers fill in later.
#include <algorithm>

#include "detail/entry_points.h"
#include "host/kf_records.h"
#include "shared/cdetailpara.h"
#include "shared/ckfdat.h"

namespace {

void set_detail_defaults()
{
    using namespace cdetailpara;
    CDETAILPARA.DTCOLOR = kDefaultColor;
    CDETAILPARA.LTCOL = CDETAILPARA.LTPILE = CDETAILPARA.LTBAR = kDefaultLineType;
    CDETAILPARA.PILEMATV.set(1, kSteelModulus);
    CDETAILPARA.PILEMATV.set(2, kConcreteModulus);
    CDETAILPARA.PILEMATV.set(3, kTensileStrength);
    CDETAILPARA.PILEMATV.set(4, kSteelRatio);
    CKFDAT.DZSWITCH = CKFDAT.PTDUMP = CKFDAT.CTDUMP = 1;
    CDETAILPARA.SCALEPT = CDETAILPARA.SCALECT = CPAPERPARA.scale;
}

// A count read from a host record, held within the detail tables' rows.
int32_t table_count(int32_t count)
{
    return std::clamp<int32_t>(count, 0, ckfdat::kTableRows);
}

}  // namespace

extern "C" void INITPILECTXT()
{
    set_detail_defaults();
    CKFDAT.NPT = table_count(CTYPEPILE.count);
    CKFDAT.NCT = table_count(CDAIS.count);
}
