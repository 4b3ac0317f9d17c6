/*
 * Generates a forwarding body for each HOST_OP entry of the operation list and writes out two
 * forwarders whose parameters differ from what the host takes.
 */
#include "host/ph.h"

#include "host/host_ops.h"

#define HOST_OP(RET, NAME, PARAMS, ARGS)     \
    RET PH_##NAME PARAMS                     \
    {                                        \
        HostOps* host = m_pCfg;              \
        if (host == nullptr) return RET();   \
        return host->NAME ARGS;              \
    }
// Expands to nothing, so entries listed this way get no generated body.
#define HOST_OP_OWN(RET, NAME, PARAMS, ARGS)
#include "host/host_ops.def"
#undef HOST_OP_OWN
#undef HOST_OP

void PH_SETMODULE(const int32_t& value)
{
    if (HostOps* host = m_pCfg) host->SETMODULE(value);
}

void PH_INT2STR(const int32_t& value, char* text, int /*text_len*/, int32_t& nchar)
{
    if (HostOps* host = m_pCfg) host->INT2STR(value, text, nchar);
}
