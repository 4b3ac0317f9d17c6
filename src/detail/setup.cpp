// INITPILECTXT, the set-up of the detail tables.  For now it writes the
// settings defaults and leaves the tables empty: no pile-type and no cap-type
// row, so the host is told of no detail.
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

}  // namespace

extern "C" void INITPILECTXT()
{
    set_detail_defaults();
    CKFDAT.NPT = 0;
    CKFDAT.NCT = 0;
}
