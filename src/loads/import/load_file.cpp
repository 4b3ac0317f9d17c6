/*
 * Reads fixed-length records either from a file on disk or from a byte string held in memory. The
 * size is taken once when the object is made, and later bounds checks rely on it. Signed and float
 * reads go through the unsigned overload, which turns a record number into a byte offset and calls
 * ReadBytes to pick the source.
 */
#include "loads/import/load_file.h"

#include <bit>
#include <cstring>
#include <vector>

#include "host/ph.h"
#include "system/system.h"

std::optional<LoadFile> LoadFile::Open(std::string_view name, int64_t recl)
{
    const std::optional<std::string> path = sys::resolve_existing(name);
    if (!path || recl <= 0) return std::nullopt;
    const std::optional<std::uintmax_t> size = sys::file_size(*path);
    if (!size || *size > static_cast<std::uintmax_t>(INT64_MAX)) return std::nullopt;
    LoadFile f(recl, static_cast<int64_t>(*size));
    f.file_.open(*path, std::ios::binary | std::ios::in);
    if (!f.file_) return std::nullopt;
    return f;
}

LoadFile LoadFile::OfBytes(std::string bytes, int64_t recl)
{
    LoadFile f(recl, static_cast<int64_t>(bytes.size()));
    f.bytes_ = std::move(bytes);
    return f;
}

bool LoadFile::ReadBytes(int64_t offset, char* out, int64_t n)
{
    // Comparing n with size_ - offset avoids the overflow that offset + n could cause.
    if (offset < 0 || n < 0 || offset > size_ || n > size_ - offset) return false;
    if (bytes_) {
        std::memcpy(out, bytes_->data() + offset, static_cast<std::size_t>(n));
        return true;
    }
    // A short read leaves the stream in a failed state, and without this reset later seeks and
    // reads would fail too.
    file_.clear();
    file_.seekg(offset);
    file_.read(out, n);
    return file_.gcount() == n;
}

bool LoadFile::Read(int64_t rec, std::span<uint32_t> words)
{
    // Record numbers come from the files themselves: one that overflows the
    // file's size never reaches a read.
    if (rec < 1 || recl_ <= 0 || rec - 1 > size_ / recl_) return false;
    // The record length fixes only where reading starts: with 40-byte records in a 100-byte file,
    // record 3 starts at 80 and yields at most 5 words.
    const int64_t n = static_cast<int64_t>(words.size()) * 4;
    std::vector<char> raw(static_cast<std::size_t>(n));
    if (!ReadBytes((rec - 1) * recl_, raw.data(), n)) return false;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const auto* b = reinterpret_cast<const unsigned char*>(raw.data() + 4 * k);
        // Shifting bytes makes the result independent of the machine's byte order: 01 02 00 00
        // gives 513.
        words[k] = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
                   static_cast<uint32_t>(b[3]) << 24;
    }
    return true;
}

bool LoadFile::Read(int64_t rec, std::span<int32_t> words)
{
    std::vector<uint32_t> raw(words.size());
    if (!Read(rec, std::span<uint32_t>(raw))) return false;
    for (std::size_t k = 0; k < words.size(); ++k) words[k] = std::bit_cast<int32_t>(raw[k]);
    return true;
}

bool LoadFile::Read(int64_t rec, std::span<float> words)
{
    std::vector<uint32_t> raw(words.size());
    if (!Read(rec, std::span<uint32_t>(raw))) return false;
    for (std::size_t k = 0; k < words.size(); ++k) words[k] = std::bit_cast<float>(raw[k]);
    return true;
}

std::optional<int8_t> LoadFile::FirstByte()
{
    char c = 0;
    if (!ReadBytes(0, &c, 1)) return std::nullopt;
    return static_cast<int8_t>(c);
}

void ReportLoadFile(std::string_view name)
{
    const std::string text = "荷载文件 " + std::string(name) + " 缺失、不完整或已损坏, 其荷载按零计!";
    PH_MSG(text.data(), static_cast<int>(text.size()));
}
