// The host object cell m_pCfg (declared in host/host_ops.h) and a guard that
// installs an object in it for a scope.
#pragma once

#include "host/host_ops.h"

class ScopedHost {
public:
    explicit ScopedHost(HostOps* host) : previous_(m_pCfg) { m_pCfg = host; }
    ~ScopedHost() { m_pCfg = previous_; }
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;

private:
    HostOps* previous_;
};
