// The module's binding to the host object: one forwarder PH_<NAME> per host
// operation.  Each reads m_pCfg on every call; with no host object it does
// nothing and returns 0 (integer results) or 0.0 (real results), writing no
// argument.
#pragma once

#include <cstdint>

#define HOST_OP(RET, NAME, PARAMS, ARGS) RET PH_##NAME PARAMS;
#define HOST_OP_OWN(RET, NAME, PARAMS, ARGS)
#include "host/host_ops.def"
#undef HOST_OP_OWN
#undef HOST_OP

// The caller's variable is read and its value handed on.
void PH_SETMODULE(const int32_t& value);
// The caller passes the text's length; the host does not receive it.
void PH_INT2STR(const int32_t& value, char* text, int text_len, int32_t& nchar);
