// The input of a fuzz run as a file, in a folder of the run's own that is
// removed when the run ends: for the readers that take a file by its name.
// The folder is made in memory (/dev/shm) when the machine has it: a file
// rewritten for every input on a disk file system waits for the disk.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// Writes BYTES as the whole file NAME, with the system calls alone (a file
// stream costs more than the writing); aborts when it cannot.
inline void write_file(const std::string& name, std::string_view bytes)
{
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) std::abort();
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) std::abort();
}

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

private:
    std::string folder_;
};

// Makes FOLDER the current one for one input, for readers that open their
// files by fixed names, and gives the folder it found back at the end of the
// input, so that libFuzzer still finds a corpus given by a relative path.
// Aborts when the folder cannot be entered or left as it was.
class InFolder {
public:
    explicit InFolder(const ScratchFolder& folder) : previous_(current())
    {
        if (::chdir(folder.path().c_str()) != 0) std::abort();
    }
    ~InFolder()
    {
        if (::chdir(previous_.c_str()) != 0 || current() != previous_) std::abort();
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    static std::string current()
    {
        std::error_code ec;
        std::string folder = std::filesystem::current_path(ec).string();
        if (ec) std::abort();
        return folder;
    }

    std::string previous_;
};

class ScratchFile {
public:
    explicit ScratchFile(const char* name) : path_(folder_.path() + "/" + name) {}

    // Writes BYTES as the whole file and gives its name.
    const std::string& write(std::string_view bytes) const
    {
        write_file(path_, bytes);
        return path_;
    }

private:
    ScratchFolder folder_;
    std::string path_;
};

} // namespace fuzz
