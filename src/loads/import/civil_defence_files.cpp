/*
 * Reads two result files into tables owned by the caller. Both readers gather the values in local
 * vectors and copy them to the spans only after the last check has passed.
 */
#include "loads/import/civil_defence_files.h"

#include <algorithm>
#include <bit>
#include <vector>

bool ReadCivilDefenceFile(LoadFile& file, std::span<float> node_values, std::span<float> line_values)
{
    int32_t counts[2] = {};
    if (!file.Read(1, std::span<int32_t>(counts))) return false;
    const int64_t na = counts[0], nb = counts[1];
    if (na < 0 || nb < 0 || na > static_cast<int64_t>(node_values.size()) ||
        nb > static_cast<int64_t>(line_values.size()))
        return false;
    // The two counts fill records 1 and 2, so the pairs start at record 3. A pair is two words, a
    // number and the bits of a float: NA = 2 and NB = 1 need six.
    std::vector<uint32_t> pairs(static_cast<std::size_t>(2 * (na + nb)));
    if (!pairs.empty() && !file.Read(3, std::span<uint32_t>(pairs))) return false;
    // The tables start at zero, so an entry the file does not name ends as zero; a number given
    // twice keeps its last value.
    std::vector<float> nodes(node_values.size()), lines(line_values.size());
    for (int64_t i = 0; i < na + nb; ++i) {
        const auto number = std::bit_cast<int32_t>(pairs[static_cast<std::size_t>(2 * i)]);
        const auto value = std::bit_cast<float>(pairs[static_cast<std::size_t>(2 * i + 1)]);
        std::vector<float>& table = i < na ? nodes : lines;
        if (number < 1 || number > static_cast<int64_t>(table.size())) return false;
        table[static_cast<std::size_t>(number - 1)] = value;
    }
    std::copy(nodes.begin(), nodes.end(), node_values.begin());
    std::copy(lines.begin(), lines.end(), line_values.begin());
    return true;
}

bool ReadQubResults(LoadFile& file, std::span<float> node_values, std::span<float> wall_values)
{
    const std::optional<int8_t> k = file.FirstByte();
    if (!k) return false;
    // The record number is itself a signed 8-bit value.
    const auto rec = static_cast<int8_t>(static_cast<uint8_t>(static_cast<uint8_t>(*k) + 2u));
    // The two extra words make the read cover the closing integers, which are not passed on.
    std::vector<float> values(node_values.size() + wall_values.size() + 2);
    if (!file.Read(rec, std::span<float>(values))) return false;
    const auto walls = values.begin() + static_cast<std::ptrdiff_t>(node_values.size());
    std::copy(values.begin(), walls, node_values.begin());
    std::copy(walls, walls + static_cast<std::ptrdiff_t>(wall_values.size()), wall_values.begin());
    return true;
}
