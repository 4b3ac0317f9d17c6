// Reads of the model file through the run-time's direct-access layer: a
// cursor on the open unit (records of 4 bytes), reads that start at the cursor
// and leave it on the next record after them, and the outcome of the reading
// so far.  A read of no items still takes one record, as the run-time's
// statements do.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "rt/units.h"

namespace kfsr {

inline constexpr int32_t kRecordLength = 4;

enum class Status {
    Read,          // every section read
    OverCapacity,  // a count beyond the record or table it fills
    Broken,        // the file ends early, or a record number lies outside it
};

class File {
public:
    explicit File(int32_t unit) : unit_(unit) {}

    int32_t unit() const { return unit_; }
    Status status() const { return status_; }
    bool good() const { return status_ == Status::Read; }

    // The first failure is kept; always false, for "return file.fail(...)".
    bool fail(Status s);

    // Puts the cursor on record REC (a slot's record, or one named by
    // arithmetic); a number outside the file's records fails the next read.
    void seek(int64_t rec) { cursor_ = rec; }
    int64_t cursor() const { return cursor_; }

    // One read of ITEMS at the cursor.
    bool read(std::initializer_list<rt::RecordItem> items);

    // The same, but the end of the file only ends it: the items that lay
    // inside the file are set, the others keep their values, and false
    // comes back without failing the reading.
    bool read_if_there(std::initializer_list<rt::RecordItem> items);

    // One read of N values at the cursor into OUT, taken in pieces, so that
    // a count from a damaged file never asks for more memory than the file
    // holds.
    template <class T>
    bool read_values(std::vector<T>& out, int64_t n);

private:
    bool positioned() const { return cursor_ >= 1 && cursor_ <= INT32_MAX; }
    bool read_at(std::initializer_list<rt::RecordItem> items, bool tolerate_end);

    int32_t unit_;
    int64_t cursor_ = 1;
    Status status_ = Status::Read;
};

extern template bool File::read_values(std::vector<int32_t>&, int64_t);
extern template bool File::read_values(std::vector<int16_t>&, int64_t);
extern template bool File::read_values(std::vector<float>&, int64_t);

} // namespace kfsr
