// Storage of the detail drawings' shared records, zero when the module is
// loaded.  CKFDAT and CPROJECT are exported under their names for the host.
#include "shared/cctcol.h"
#include "shared/cdetailpara.h"
#include "shared/cdimvars.h"
#include "shared/cdrawstate.h"
#include "shared/ckfdat.h"
#include "shared/cproject.h"
#include "shared/ctjdimsize.h"
#include "shared/soilnames.h"

extern "C" {
CKFDAT_t CKFDAT{};
CPROJECT_t CPROJECT{};
CDETAILPARA_t CDETAILPARA{};
CCTCOL_t CCTCOL{};
CDRAWSTATE_t CDRAWSTATE{};
SOILNAMES_t SOILNAMES{};
CDIMVARS_t CDIMVARS{};
CTJDIMSIZE_t CTJDIMSIZE{};
}
