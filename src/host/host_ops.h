// The host's graphics and interaction object, as the module sees it: one
// virtual operation per entry of the host's operation table, in table order.
// A real run installs the stand-in host (platform/plothost); tests install a
// recorder.  Nothing but the PH_ forwarders calls these operations.
#pragma once

#include <cstdint>

class HostOps {
public:
    virtual ~HostOps() = default;

#define HOST_OP(RET, NAME, PARAMS, ARGS) virtual RET NAME PARAMS = 0;
#include "host/host_ops.def"
#undef HOST_OP
};

// The cell that holds the host object.  It belongs to the host's graphics
// library; the module reads it afresh on every call and never writes it.
extern "C" HostOps* m_pCfg;
