// Any bytes given as a file are read by the run-time's readers (list-directed
// numbers, lines, direct-access records) with a status; no read crashes,
// reads outside the file or leaves a unit connected.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "rt/units.h"

namespace {

constexpr int kUnit = 16;
constexpr int kMaxReads = 256;  // bounds a run on an input of many short lines

const std::string& input_file(std::string_view bytes)
{
    static const fuzz::ScratchFile file("input.dat");
    return file.write(bytes);
}

void open_or_abort(const std::string& path, const rt::OpenSpec& spec)
{
    if (!rt::ok(rt::open_unit(kUnit, path, spec))) std::abort();
}

void close_or_abort()
{
    if (!rt::ok(rt::close_unit(kUnit)) || rt::unit_is_open(kUnit)) std::abort();
}

// Lines and list-directed numbers, as the text-file readers take them.
void read_sequential(const std::string& path)
{
    rt::OpenSpec spec;
    spec.status = rt::FileStatus::Old;
    open_or_abort(path, spec);
    int32_t count = 0;
    float value = 0.0f;
    std::array<float, 3> triple{};
    std::string line;
    for (int i = 0; i < kMaxReads; ++i) {
        if (rt::read_list(kUnit, {&count, &value, std::span<float>(triple)}) == rt::IoStat::End) break;
        if (rt::read_line(kUnit, line) == rt::IoStat::End) break;
    }
    close_or_abort();
}

// Records of a length taken from the input, as the record-file readers take them.
void read_direct(const std::string& path, std::string_view bytes)
{
    rt::OpenSpec spec;
    spec.status = rt::FileStatus::Old;
    spec.access = rt::Access::Direct;
    spec.recl = bytes.empty() ? 4 : 1 + static_cast<unsigned char>(bytes[0]) % 64;
    open_or_abort(path, spec);
    int32_t whole = 0;
    float real = 0.0f;
    int16_t half = 0;
    std::array<char, 6> text{};
    for (int32_t rec = 1; rec <= kMaxReads; ++rec) {
        if (rt::read_direct(kUnit, rec, {&whole, &real, &half, std::span<char>(text)}) == rt::IoStat::End) break;
    }
    close_or_abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    int32_t count = 0;
    float value = 0.0f;
    rt::read_list(bytes, {&count, &value});
    const std::string& path = input_file(bytes);
    read_sequential(path);
    read_direct(path, bytes);
    return 0;
}
