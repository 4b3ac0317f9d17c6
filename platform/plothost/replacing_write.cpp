#include "plothost/replacing_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The permissions of a new file under the process's umask.  The umask can
// only be read by setting it, so it is read once: files are written from
// several threads, and one reading it while another has it at 0 would keep 0.
mode_t new_file_mode()
{
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }();
    return mode;
}

std::string reason(int error) { return error != 0 ? std::strerror(error) : "the data could not be produced"; }

}  // namespace

std::string write_replacing(const std::filesystem::path& file, const std::function<bool(std::FILE*)>& write)
{
    std::string temporary = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return reason(errno);
    std::FILE* out = ::fdopen(fd, "wb");
    if (out == nullptr) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return reason(error);
    }
    errno = 0;
    bool written = write(out) && std::fflush(out) == 0 && ::fchmod(fd, new_file_mode()) == 0;
    int error = errno;
    if (std::fclose(out) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.c_str(), file.c_str()) == 0) return {};
    if (written) error = errno;
    ::unlink(temporary.c_str());
    return reason(error);
}
