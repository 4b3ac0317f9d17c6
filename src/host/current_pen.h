// The host's current pen: read back (PH_SETPEN with layer 9999) and set
// again, so that a drawer leaves its caller's pen as it found it.
#pragma once

#include <cstdint>

// A pen in the order of PH_SETPEN's arguments.
struct HostPen {
    int32_t layer = 0, ltype = 0, width = 0, colour = 0, tag = 0;
};

// The layer code that asks the host for its current pen.
inline constexpr int32_t kCurrentPenLayer = 9999;

// The current pen as the host writes it back.  A host that does not answer
// (none installed) leaves the layer at 9999; the pen is then all zeros, so
// that setting it again never asks the host a question instead.
HostPen current_pen();

void set_host_pen(const HostPen& pen);

// Reads the pen back when made and sets it again when it goes.
class PenKeeper {
public:
    PenKeeper() : saved_(current_pen()) {}
    ~PenKeeper() { set_host_pen(saved_); }
    PenKeeper(const PenKeeper&) = delete;
    PenKeeper& operator=(const PenKeeper&) = delete;

    const HostPen& saved() const { return saved_; }

private:
    HostPen saved_;
};
