// Storage of the geology and calculation records, zero when the module is
// loaded.
#include "shared/cdzdata.h"
#include "shared/cdzsect.h"
#include "shared/cjsmethod.h"

extern "C" {
CDZDATA_t CDZDATA{};
CDZPROP_t CDZPROP{};
CDZFILE_t CDZFILE{};
CDZSECT_t CDZSECT{};
CJSMETHOD_t CJSMETHOD{};
CPILEFREE_t CPILEFREE{};
}
