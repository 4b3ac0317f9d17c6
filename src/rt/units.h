// Numbered file units, shared by the module and the host: a unit number is
// connected to a file by open_unit and released by close_unit.  Units 1 to
// kMaxUnit exist; any other number gives BadUnit.
//
// File names are byte strings taken up to their first NUL byte and without
// trailing blanks, as a name in a fixed-length field is written.  An existing
// file whose name does not match exactly is found without regard to ASCII
// letter case in its folder (sys::resolve_existing); a file that is created
// takes the name as given.
//
// Direct access: a unit holds records of recl bytes, record r starting at
// byte recl*(r-1).  Numbers are stored little-endian: 4-byte integers and IEEE
// single-precision reals, 2-byte short integers; texts as their bytes.  A
// read or write starts at a named record and transfers its items back to back
// from there, running on through as many records as they need; the next
// record is then the first one it did not touch.  A read that runs past the
// end of the file gives End, with the items that lay wholly inside the file
// set and the others unchanged.
//
// Sequential formatted: the file is a sequence of text lines.  A line read
// loses its line end and a trailing carriage return; a line written ends in a
// line feed and becomes the last line of the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rt/io_status.h"
#include "rt/list_read.h"

namespace rt {

inline constexpr int kMaxUnit = 999;

enum class FileStatus { Old, New, Unknown, Scratch };
enum class Access { Sequential, Direct };
// Default: formatted for sequential access, unformatted for direct access.
enum class Form { Default, Formatted, Unformatted };
enum class Disposition { Keep, Delete };

struct OpenSpec {
    FileStatus status = FileStatus::Unknown;
    Access access = Access::Sequential;
    Form form = Form::Default;
    int32_t recl = 0;  // record length in bytes; required (> 0) for direct access
};

// Connects UNIT to the file NAME (ignored for Scratch, which makes a nameless
// file deleted at close).  Old needs the file to exist, New needs it absent,
// Unknown opens it or creates it.  Opening a unit that is connected to the
// same file again succeeds and keeps the connection as it is; a unit
// connected to another file is closed first.  A file connected to another
// unit gives FileInUse.  Sequential unformatted files are not supported
// (BadSpec).
IoStat open_unit(int unit, std::string_view name, const OpenSpec& spec);

// Releases UNIT, keeping or deleting its file (a scratch file is always
// deleted).  Closing a unit that is not open does nothing and succeeds.
IoStat close_unit(int unit, Disposition disposition = Disposition::Keep);

// Closes every unit, keeping their files.
void close_all_units();

// Whether a file of that name exists (found as for open_unit).
bool file_exists(std::string_view name);

// Whether UNIT is connected to a file; false for numbers outside the table.
bool unit_is_open(int unit);

// The units connected to a file, in ascending order.
std::vector<int> open_units();

// The next record number of the direct-access UNIT: one after the last record
// read or written, 1 before any.
IoStat next_record(int unit, int32_t& rec);

// ---- Direct access ----------------------------------------------------------

using RecordItem = std::variant<int32_t*, float*, int16_t*, std::span<int32_t>, std::span<float>,
                                std::span<int16_t>, std::span<char>>;
using RecordValue = std::variant<int32_t, float, int16_t, std::span<const int32_t>, std::span<const float>,
                                 std::span<const int16_t>, std::span<const char>>;

// Reads ITEMS starting at record REC.
IoStat read_direct(int unit, int32_t rec, std::initializer_list<RecordItem> items);
// Reads raw bytes starting at record REC; on End, the bytes inside the file are
// copied and BYTES_READ (when given) tells how many.
IoStat read_direct_bytes(int unit, int32_t rec, std::span<std::byte> bytes, std::size_t* bytes_read = nullptr);

// Writes VALUES starting at record REC; the last record touched is filled up
// with zero bytes (blanks for a formatted unit).
IoStat write_direct(int unit, int32_t rec, std::initializer_list<RecordValue> values);
IoStat write_direct_bytes(int unit, int32_t rec, std::span<const std::byte> bytes);

// ---- Sequential formatted -----------------------------------------------------

// Reads the next line into LINE (End at the end of the file).
IoStat read_line(int unit, std::string& line);

// Writes TEXT as the next line.
IoStat write_line(int unit, std::string_view text);

// List-directed read of ITEMS from the next lines of UNIT (see list_read.h).
IoStat read_list(int unit, std::initializer_list<ListItem> items);

}  // namespace rt
