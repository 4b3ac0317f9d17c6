// The table of connected units behind units.h, shared by its parts.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "rt/io_status.h"
#include "rt/units.h"

namespace rt::detail {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

enum class LastTransfer { None, Read, Write };

struct Connection {
    std::unique_ptr<std::FILE, FileCloser> file;
    std::string path;  // as opened; empty for a scratch file
    dev_t device = 0;  // identity of the file, to find it on another unit
    ino_t inode = 0;
    Access access = Access::Sequential;
    bool formatted = true;
    int32_t recl = 0;
    int32_t next_rec = 1;
    LastTransfer last = LastTransfer::None;
};

// The connected units by number (1..kMaxUnit), in ascending order: a unit
// not in the table is not connected.  Only the connected units are held, so
// that closing all of them or finding a file among them visits only those.
using UnitSlots = std::map<int, Connection>;
UnitSlots& units();

bool in_range(int unit);

// The connection of UNIT; null with STATUS set to BadUnit or NotOpen when
// there is none.
Connection* connection(int unit, IoStat& status);

// As connection(), and also WrongAccess when the unit's access is not ACCESS.
Connection* connection_for(int unit, Access access, IoStat& status);

}  // namespace rt::detail
