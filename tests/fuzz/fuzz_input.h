// The input of a fuzz run as a file, in a folder of the run's own that is
// removed when the run ends: for the readers that take a file by its name.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

class ScratchFile {
public:
    explicit ScratchFile(const char* name)
    {
        char folder[] = "/tmp/fuzz_input_XXXXXX";
        if (!mkdtemp(folder)) std::abort();
        folder_ = folder;
        path_ = folder_ + "/" + name;
    }
    ~ScratchFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Writes BYTES as the whole file and gives its name.
    const std::string& write(std::string_view bytes) const
    {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path_;
    }

private:
    std::string folder_;
    std::string path_;
};

} // namespace fuzz
