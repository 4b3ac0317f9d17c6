/*
 * Defines the host pointer, null at start, that ScopedHost swaps and restores.
 */
#include "plothost/host_cell.h"

extern "C" {
HostOps* m_pCfg = nullptr;
}
