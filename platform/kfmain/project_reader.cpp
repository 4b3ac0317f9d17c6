/*
 * Turns a project's JSON text, read from a file or already in memory, into filled host records.
 * load_project fetches the bytes and hands them to load_project_text, which parses them, lets the
 * section readers fill a staging RecordSet and copies that out with commit. A ProjectError or a
 * JSON exception on the way becomes the message, and the host records are then emptied instead of
 * keeping the previous project.
 */
#include "kfmain/project_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "kfmain/json_document.h"
#include "kfmain/project_parts.h"

namespace kfproject {
namespace {

void read_all(const nlohmann::json& document, const std::string& file_label, RecordSet& set)
{
    const Node root(document, file_label, "");
    root.expect_object({"paper", "drawing", "nodes", "column_sections", "columns", "pile_types", "piles",
                        "cap_types", "caps", "full_walls", "ground_beams", "ring_beams", "geology"});
    // Comes first so that the node, section and column counts are in the set for a later reader
    // that checks references against them; until then they are 0.
    read_structure(root, set);
    read_piles(root, set);
    read_caps(root, set);
    read_settings(root, set);
}

// Closes a file descriptor at the end of a scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The whole text of a regular file of at most kMaxProjectBytes; empty with
// `fault` set otherwise.  The file is opened without blocking, so that a FIFO
// or a device is refused at once instead of read.
std::string read_project_file(const std::filesystem::path& file, std::string& fault)
{
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        fault = "cannot be read";
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        fault = "is not a regular file";
        return {};
    }
    if (info.st_size > kMaxProjectBytes) {
        fault = "is larger than a project file can be (" + std::to_string(info.st_size) + " bytes, at most " +
                std::to_string(kMaxProjectBytes) + ")";
        return {};
    }
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::read(fd.get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the file ended before the size that fstat gave, and a negative value is a
        // read error; both leave done short, which sets the fault below.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done != text.size()) fault = "cannot be read";
    return text;
}

} // namespace

bool load_project_text(std::string_view text, const std::string& file_label, std::string& message)
{
    message.clear();
    RecordSet* set = nullptr;
    try {
        const nlohmann::json document = parse_document(text, file_label);
        // The set is taken only for a text that parses.
        set = &empty_record_set();
        read_all(document, file_label, *set);
    } catch (const ProjectError& e) {
        message = e.what();
    } catch (const nlohmann::json::exception& e) {
        // The library's message can quote bytes of the input, so it is escaped and cut.
        message = file_label + ": " + escaped_prefix(e.what(), 160);
    }
    // The message is the only sign of failure here, so each handler must leave it non-empty: set
    // is still null when parsing failed.
    if (!message.empty()) {
        clear_records();
        return false;
    }
    commit(*set);
    return true;
}

bool load_project(const std::filesystem::path& file, std::string& message)
{
    std::string fault;
    const std::string text = read_project_file(file, fault);
    // An empty file gives an empty text without a fault, so the fault decides, not the text.
    if (!fault.empty()) {
        message = file.string() + ": " + fault;
        clear_records();
        return false;
    }
    return load_project_text(text, file.string(), message);
}

} // namespace kfproject
