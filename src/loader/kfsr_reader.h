// The reader of the foundation model file kfsr.kf: the header index with the
// version word, the project name, the count record and the sections, read
// through the run-time's direct-access layer from a unit opened on the file
// with records of 4 bytes.
//
// The sections fill a staged copy of the shared records and the Model (what
// goes on to the component model and the load stores); the staged records
// replace the live ones only when every section has been read, so a file
// that is refused or ends early leaves every record as it was.  Only what
// the file touches is staged (kfsr_records.h).
#pragma once

#include <array>
#include <cstdint>

#include "loader/kfsr_file.h"
#include "loader/kfsr_model.h"
#include "loader/kfsr_records.h"

namespace kfsr {

// Slot 1, the version word at its record, then the whole index (31 or 100
// slots by the version) from record 1.
Status read_header(File& file, Header& header);

// Slot 2: the project name, 20 bytes blank padded.
Status read_project_name(File& file, const Header& header, std::array<char, kNameLength>& name);

// The count record and every section after it, into MODEL and STAGED.
// OverCapacity: a count beyond its table (nothing after the count record,
// or after the section that holds it, is read).
Status read_sections(File& file, const Options& options, Model& model, StagedRecords& staged);

// The whole file on UNIT: the header, the sections and the polygon section
// block are read first; only when all of them read cleanly are the records
// made live and the model handed to the component model, the load stores
// and the polygon section store.  A failure is shown through the host's
// message box and leaves the records and stores as they were.
Status read_model_file(int32_t unit, const Options& options, Model& model);

} // namespace kfsr
