// Storage of the geology records, zero when the module is loaded.
#include "shared/cdzdata.h"

extern "C" {
CDZDATA_t CDZDATA{};
CDZPROP_t CDZPROP{};
CDZFILE_t CDZFILE{};
}
