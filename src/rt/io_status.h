// Result of every file-unit operation: 0 success, negative the end of the
// file, positive an error (the iostat convention).  No operation throws or
// ends the process.
#pragma once

namespace rt {

enum class IoStat : int {
    Ok = 0,
    End = -1,            // end of file: no further line, or a record past the end
    BadUnit = 1,         // unit number outside 1..kMaxUnit
    NotOpen,             // the unit is not connected to a file
    NoSuchFile,          // status OLD and no such file
    FileExists,          // status NEW and the file is there already
    FileInUse,           // the file is already connected to another unit
    CannotOpen,          // the system refused to open or create the file
    BadSpec,             // a contradictory open (direct without a record length, ...)
    WrongAccess,         // a sequential operation on a direct unit or the reverse
    BadRecordNumber,     // record number below 1
    BadData,             // a token that is not a number of the wanted kind
    ReadFailed,          // the system reported a read error
    WriteFailed,         // the system reported a write error
};

constexpr bool ok(IoStat s) { return s == IoStat::Ok; }

}  // namespace rt
