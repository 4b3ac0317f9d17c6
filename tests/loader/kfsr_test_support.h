// A fixture for reading model files: a folder of its own, the records
// cleared, a recording host for the messages, and the file read through a
// direct-access unit of 4-byte records.
#pragma once

#include <string>

#include "kfsr_expect.h"
#include "kfsr_writer.h"
#include "loader/kfsr_reader.h"
#include "plothost/host_cell.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"

namespace kfsr_test {

class KfsrFileTest : public TempFolderTest {
protected:
    void SetUp() override;

    // Reads BYTES as a model file with OPTIONS; the model comes back in model_.
    kfsr::Status read_bytes(const std::string& bytes, const kfsr::Options& options = {});
    kfsr::Status read_spec(const KfsrSpec& spec, const kfsr::Options& options = {})
    {
        return read_bytes(write_kfsr(spec), options);
    }
    // The messages shown through the host's message box.
    std::size_t messages() const { return host_.of("MSG").size(); }

    kfsr::Model model_;
    RecordingHost host_;
    ScopedHost installed_{&host_};
};

} // namespace kfsr_test
