// The input of a fuzz run as a file, in a folder of the run's own that is
// removed when the run ends: for the readers that take a file by its name.
// The folder is made in memory (/dev/shm) when the machine has it: a file
// rewritten for every input on a disk file system waits for the disk.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

// A folder of the run's own, removed when the run ends.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::error_code ec;
        const char* base = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string folder = std::string(base) + "/fuzz_input_XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        folder_ = folder;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return folder_; }
    // Makes the folder the current one, for readers that open their files by
    // fixed names.
    void enter() const { std::filesystem::current_path(folder_); }

private:
    std::string folder_;
};

class ScratchFile {
public:
    explicit ScratchFile(const char* name) : path_(folder_.path() + "/" + name) {}

    // Writes BYTES as the whole file and gives its name.
    const std::string& write(std::string_view bytes) const
    {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path_;
    }

private:
    ScratchFolder folder_;
    std::string path_;
};

} // namespace fuzz
