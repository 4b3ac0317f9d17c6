/*
 * Fetches a path from the host through a fixed, blank-filled buffer.
 */
#include "loads/host_folder.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "host/ph.h"

std::string HostProgramFolder()
{
    std::array<char, 80> path;
    path.fill(' ');
    const int32_t key_len = 2;
    int32_t len = 0;
    PH_GETPATH("KF", 2, key_len, path.data(), static_cast<int>(path.size()), len);
    // Without the clamp, a length outside 0 to 80 would overrun path.
    len = std::clamp<int32_t>(len, 0, static_cast<int32_t>(path.size()));
    return std::string(path.data(), static_cast<std::size_t>(len));
}
