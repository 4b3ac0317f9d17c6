/*
 * Reads records at a cursor and folds each outcome into one lasting status. Both single-read calls
 * go through read_at, which does nothing once a failure is recorded and after a success takes the
 * next cursor position from the run-time. read_values builds long arrays from such reads and
 * places the cursor itself.
 */
#include "loader/kfsr_file.h"

#include <algorithm>

namespace kfsr {

bool File::fail(Status s)
{
    if (status_ == Status::Read) status_ = s;
    return false;
}

bool File::read_at(std::initializer_list<rt::RecordItem> items, bool tolerate_end)
{
    if (!good()) return false;
    if (!positioned()) return fail(Status::Broken);
    const rt::IoStat s = rt::read_direct(unit_, static_cast<int32_t>(cursor_), items);
    // Status and cursor both stay as they were, so the caller can seek and read on.
    if (s == rt::IoStat::End && tolerate_end) return false;
    if (!rt::ok(s)) return fail(Status::Broken);
    int32_t next = 0;
    rt::next_record(unit_, next);
    cursor_ = next;
    return true;
}

bool File::read(std::initializer_list<rt::RecordItem> items) { return read_at(items, false); }

bool File::read_if_there(std::initializer_list<rt::RecordItem> items) { return read_at(items, true); }

template <class T>
bool File::read_values(std::vector<T>& out, int64_t n)
{
    out.clear();
    if (!good()) return false;
    if (n < 0) return fail(Status::OverCapacity);
    // Pieces of an even number of values start on a record of their own.
    constexpr int64_t kPiece = 1 << 16;
    const int64_t start = cursor_;
    int64_t done = 0;
    do {
        const int64_t take = std::min(kPiece, n - done);
        out.resize(static_cast<std::size_t>(done + take));
        // A full piece of int16_t is 131072 bytes, so the second piece starts 32768 records after
        // the first.
        seek(start + done * static_cast<int64_t>(sizeof(T)) / kRecordLength);
        const std::span<T> piece(out.data() + done, static_cast<std::size_t>(take));
        if (!read({piece})) return false;
        done += take;
    } while (done < n);
    const int64_t bytes = n * static_cast<int64_t>(sizeof(T));
    // Rounds up to whole records, at least one: three int16_t values are 6 bytes and take 2
    // records.
    seek(start + std::max<int64_t>(1, (bytes + kRecordLength - 1) / kRecordLength));
    return true;
}

template bool File::read_values(std::vector<int32_t>&, int64_t);
template bool File::read_values(std::vector<int16_t>&, int64_t);
template bool File::read_values(std::vector<float>&, int64_t);

} // namespace kfsr
