// The host program's folder as the host gives it under the key "KF": its
// closing separator included, so that a file name can be appended at once;
// empty when the host gives none.
#pragma once

#include <string>

std::string HostProgramFolder();
