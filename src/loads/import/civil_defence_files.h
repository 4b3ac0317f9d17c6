// The files of the civil-defence loads: the civil-defence load file
// RFHZZF.KF and DATW.qub, the result file of the program QUB.  Each gives a
// value per foundation node and a value per grid line (RFHZZF.KF) or per wall
// (DATW.qub).  A reader fills its tables only from a file that is whole and
// whose numbers and counts fit the tables; otherwise it leaves them as they
// were and returns false.
#pragma once

#include <cstdint>
#include <span>

#include "loads/import/load_file.h"

inline constexpr const char* kCivilDefenceFile = "RFHZZF.KF";
inline constexpr const char* kQubResultFile = "DATW.qub";
inline constexpr int64_t kCivilDefenceRecordLength = 4;  // bytes

// The record length of DATW.qub for NNODEB nodes (bytes).
constexpr int64_t QubRecordLength(int32_t nnodeb) { return 24 * int64_t{nnodeb}; }

// RFHZZF.KF: NA, NB, then NA pairs of node (1..node_values.size()) and value,
// then NB pairs of grid line (1..line_values.size()) and value.
bool ReadCivilDefenceFile(LoadFile& file, std::span<float> node_values, std::span<float> line_values);

// DATW.qub: k, the first byte of record 1 (signed 8-bit); record k + 2 (a
// signed 8-bit number too) holds the values of nodes 1..node_values.size(),
// then of walls 1..wall_values.size(), then two integers.
bool ReadQubResults(LoadFile& file, std::span<float> node_values, std::span<float> wall_values);
