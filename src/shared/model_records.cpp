// The model records themselves, zero until the model loader (or the host,
// through their exported names) fills them.
#include "shared/model_ccolwallinepoint.h"
#include "shared/model_celvb.h"
#include "shared/model_cfbeam.h"
#include "shared/model_ciraft.h"
#include "shared/model_cjan.h"
#include "shared/model_cjspara.h"
#include "shared/model_cifbeam.h"
#include "shared/model_cifbeaminraft.h"
#include "shared/model_cislabband.h"
#include "shared/model_cplash.h"
#include "shared/model_craft.h"
#include "shared/model_craftload.h"
#include "shared/model_cs_kcl_stel.h"
#include "shared/model_cdjkind.h"
#include "shared/model_cdjlayout.h"
#include "shared/model_ctjbrick.h"
#include "shared/model_ctjkindnet.h"

extern "C" {
CIRAFT_t CIRAFT{};
CRAFT_t CRAFT{};
CPLASH_t CPLASH{};
// Both count structs come from headers of their own. model_counts.h defines the same two names, so
// including it here as well would stop the build with a redefinition.
CIFBEAM_t CIFBEAM{};
CISLABBAND_t CISLABBAND{};
CFBEAM_t CFBEAM{};
CJAN_t CJAN{};
CS_KCL_STEL_t CS_KCL_STEL{};
CCOLWALLINEPOINT_t CCOLWALLINEPOINT{};
CRAFTLOAD_t CRAFTLOAD{};
CIFBEAMINRAFT_t CIFBEAMINRAFT{};
CDJLAYOUT_t CDJLAYOUT{};
CDJKIND_t CDJKIND{};
CTJKINDNET_t CTJKINDNET{};
CJSPARA_t CJSPARA{};
CTJBRICK_t CTJBRICK{};
// At zero, end already has its invalidated value 0 while state reads 0 and not -1, and a level of
// 0.0 counts as found because it is not above kFoundBelow.
CELVB_t CELVB{};
}
