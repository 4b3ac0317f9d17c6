// The load files that other programs of the package write (the member
// forces of DUNRA, the civil-defence loads): binary files of fixed-length
// records of 4-byte little-endian integers and reals, read record by record.
// A file is opened for reading only and never created; the bytes may also be
// given whole (tests, fuzzing).
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class LoadFile {
public:
    // The file NAME of the current folder (found as the run-time finds an
    // existing file), none when it is missing or cannot be opened.
    static std::optional<LoadFile> Open(std::string_view name, int64_t recl);
    // A file of these bytes.
    static LoadFile OfBytes(std::string bytes, int64_t recl);

    // Words of record REC from its start, as many as WORDS holds; false when
    // the record number is below 1 or the words run past the end of the file.
    bool Read(int64_t rec, std::span<uint32_t> words);
    bool Read(int64_t rec, std::span<int32_t> words);
    bool Read(int64_t rec, std::span<float> words);

    // Whole records in the file.
    int64_t Records() const { return recl_ > 0 ? size_ / recl_ : 0; }
    // The first byte of record 1 as a signed 8-bit integer; none for an empty file.
    std::optional<int8_t> FirstByte();

private:
    LoadFile(int64_t recl, int64_t size) : recl_(recl), size_(size) {}
    bool ReadBytes(int64_t offset, char* out, int64_t n);

    int64_t recl_;
    int64_t size_;
    std::ifstream file_;
    std::optional<std::string> bytes_;
};

// Shows that a load file is missing, empty, short or malformed: the
// civil-defence or member-force values it should give stay zero.
void ReportLoadFile(std::string_view name);
