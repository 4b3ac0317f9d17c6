// Reading and writing direct-access records.
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "rt/record_codec.h"
#include "rt/unit_table.h"
#include "rt/units.h"

namespace rt {

using detail::Connection;

namespace {

// Records that a transfer of N bytes touches: at least one.
int64_t records_for(const Connection& c, std::size_t n)
{
    const int64_t recl = c.recl;
    const auto bytes = static_cast<int64_t>(n);
    return bytes == 0 ? 1 : (bytes + recl - 1) / recl;
}

// The connection of a direct unit and the offset of its record REC, or null
// with STATUS set.
Connection* record_at(int unit, int32_t rec, int64_t& offset, IoStat& status)
{
    Connection* c = detail::connection_for(unit, Access::Direct, status);
    if (!c) return nullptr;
    if (rec < 1) {
        status = IoStat::BadRecordNumber;
        return nullptr;
    }
    offset = static_cast<int64_t>(rec - 1) * c->recl;
    return c;
}

// The connection of a direct unit positioned at record REC, or null with
// STATUS set.
Connection* seek_record(int unit, int32_t rec, IoStat& status)
{
    int64_t offset = 0;
    Connection* c = record_at(unit, rec, offset, status);
    if (c && fseeko(c->file.get(), static_cast<off_t>(offset), SEEK_SET) != 0) {
        status = IoStat::ReadFailed;
        return nullptr;
    }
    return c;
}

// Reads up to BYTES.size() bytes of F from OFFSET, without moving the
// stream: one system call for a whole transfer, taken straight from the file
// as a write through any connection left it.  The bytes read; FAILED set on
// a read error.
std::size_t read_at(std::FILE* f, int64_t offset, std::span<std::byte> bytes, bool& failed)
{
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fileno(f), bytes.data() + got, bytes.size() - got, static_cast<off_t>(offset) + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

void advance(Connection& c, int32_t rec, std::size_t n)
{
    const int64_t next = rec + records_for(c, n);
    c.next_rec = next > INT32_MAX ? INT32_MAX : static_cast<int32_t>(next);
}

}  // namespace

IoStat read_direct_bytes(int unit, int32_t rec, std::span<std::byte> bytes, std::size_t* bytes_read)
{
    if (bytes_read) *bytes_read = 0;
    IoStat status = IoStat::Ok;
    int64_t offset = 0;
    Connection* c = record_at(unit, rec, offset, status);
    if (!c) return status;
    bool failed = false;
    const std::size_t got = read_at(c->file.get(), offset, bytes, failed);
    if (bytes_read) *bytes_read = got;
    advance(*c, rec, bytes.size());
    c->last = detail::LastTransfer::Read;
    if (failed) return IoStat::ReadFailed;
    // A record must exist even when no item is asked of it.
    std::byte probe{};
    const bool at_end = got < bytes.size() || (bytes.empty() && read_at(c->file.get(), offset, {&probe, 1}, failed) == 0);
    if (failed) return IoStat::ReadFailed;
    return at_end ? IoStat::End : IoStat::Ok;
}

IoStat read_direct(int unit, int32_t rec, std::initializer_list<RecordItem> items)
{
    // The items of a record or a few fit on the stack.
    std::array<std::byte, 256> small;
    std::vector<std::byte> large;
    const std::size_t size = detail::items_size(items);
    if (size > small.size()) large.resize(size);
    const std::span<std::byte> buffer = size > small.size() ? std::span(large) : std::span(small).first(size);
    std::size_t got = 0;
    const IoStat status = read_direct_bytes(unit, rec, buffer, &got);
    if (status == IoStat::Ok || status == IoStat::End) detail::decode_items(buffer.first(got), items);
    return status;
}

IoStat write_direct_bytes(int unit, int32_t rec, std::span<const std::byte> bytes)
{
    IoStat status = IoStat::Ok;
    Connection* c = seek_record(unit, rec, status);
    if (!c) return status == IoStat::ReadFailed ? IoStat::WriteFailed : status;
    const auto total = static_cast<std::size_t>(records_for(*c, bytes.size()) * c->recl);
    std::vector<std::byte> record(total, static_cast<std::byte>(c->formatted ? ' ' : 0));
    std::copy(bytes.begin(), bytes.end(), record.begin());
    const std::size_t put = std::fwrite(record.data(), 1, record.size(), c->file.get());
    advance(*c, rec, bytes.size());
    c->last = detail::LastTransfer::Write;
    if (put != record.size() || std::fflush(c->file.get()) != 0) {
        std::clearerr(c->file.get());
        return IoStat::WriteFailed;
    }
    return IoStat::Ok;
}

IoStat write_direct(int unit, int32_t rec, std::initializer_list<RecordValue> values)
{
    const std::vector<std::byte> bytes = detail::encode_values(values);
    return write_direct_bytes(unit, rec, bytes);
}

}  // namespace rt
