/*
 * Converts record items to and from bytes, lowest byte first whatever the host's order. Decoding
 * moves one shared position through the bytes and encoding appends to one buffer, so the order of
 * the list alone decides where an item lies. Single values and arrays are told apart at compile
 * time while each variant is visited.
 */
#include "rt/record_codec.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace rt::detail {

namespace {

// The unsigned integer that carries T's bits; T must be 2 or 4 bytes wide, since std::bit_cast
// rejects a size mismatch at compile time.
template <typename T>
using Bits = std::conditional_t<sizeof(T) == 2, uint16_t, uint32_t>;

template <typename T>
T get_le(const std::byte* p)
{
    Bits<T> bits = 0;
    // Hex bytes 34 12 give 0x34 | (0x12 << 8) = 0x1234; widening to uint32_t first keeps a shift
    // by 24 unsigned.
    for (std::size_t k = 0; k < sizeof(T); ++k) bits |= static_cast<Bits<T>>(std::to_integer<uint32_t>(p[k]) << (8 * k));
    return std::bit_cast<T>(bits);
}

template <typename T>
void put_le(std::vector<std::byte>& out, T value)
{
    const auto bits = std::bit_cast<Bits<T>>(value);
    for (std::size_t k = 0; k < sizeof(T); ++k) out.push_back(static_cast<std::byte>((bits >> (8 * k)) & 0xFF));
}

// Reads elements of T from BYTES at POS while they fit.
template <typename T>
void take(std::span<const std::byte> bytes, std::size_t& pos, std::span<T> targets)
{
    for (T& t : targets) {
        // POS moves past whole elements only, so a partial one at the end is not read.
        if (pos + sizeof(T) > bytes.size()) return;
        // A char is copied directly, as Bits has no one-byte type.
        if constexpr (std::is_same_v<T, char>) {
            t = static_cast<char>(bytes[pos]);
        } else {
            t = get_le<T>(bytes.data() + pos);
        }
        pos += sizeof(T);
    }
}

template <typename T>
void put(std::vector<std::byte>& out, std::span<const T> values)
{
    for (const T& v : values) {
        if constexpr (std::is_same_v<T, char>) {
            out.push_back(static_cast<std::byte>(v));
        } else {
            put_le(out, v);
        }
    }
}

// Bytes that one item takes.
template <typename T>
std::size_t bytes_of(T* /*p*/) { return sizeof(T); }
template <typename T>
std::size_t bytes_of(std::span<T> s) { return s.size_bytes(); }

}  // namespace

std::size_t items_size(std::initializer_list<RecordItem> items)
{
    std::size_t n = 0;
    for (const RecordItem& item : items) n += std::visit([](auto v) { return bytes_of(v); }, item);
    return n;
}

void decode_items(std::span<const std::byte> bytes, std::initializer_list<RecordItem> items)
{
    std::size_t pos = 0;
    for (const RecordItem& item : items) {
        std::visit(
            [&](auto v) {
                // A pointer becomes a span of one element, so that single variables and arrays
                // share the bounds check in take().
                if constexpr (std::is_pointer_v<decltype(v)>) {
                    take(bytes, pos, std::span(v, 1));
                } else {
                    take(bytes, pos, v);
                }
            },
            item);
    }
}

std::vector<std::byte> encode_values(std::initializer_list<RecordValue> values)
{
    std::vector<std::byte> out;
    for (const RecordValue& value : values) {
        std::visit(
            [&](auto v) {
                if constexpr (std::is_arithmetic_v<decltype(v)>) {
                    put_le(out, v);
                } else {
                    put(out, v);
                }
            },
            value);
    }
    return out;
}

}  // namespace rt::detail
