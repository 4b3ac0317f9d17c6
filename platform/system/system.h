// The operating-system services the module uses: message boxes, the current
// folder, file status, folders, deleting and renaming files, and starting a
// program.  File names are byte strings (GBK texts on the module's side), used
// as given by the file system.
//
// Names of existing files are looked up the way the module's home system
// does: a name that does not exist exactly is matched against its folder
// without regard to ASCII letter case (see resolve_existing).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// ---- Message boxes --------------------------------------------------------

inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;

// Answers a message box: the text (GBK) and whether it offers OK and Cancel
// (true) or OK alone (false); returns kAnswerOk or kAnswerCancel.
using MessageBoxHandler = std::function<int(const std::string& text_gbk, bool ok_cancel)>;

// Installs the handler that answers every message box from now on; an empty
// handler removes it.  The stand-in host program installs one.
void set_message_box_handler(MessageBoxHandler handler);

// Shows a message box and returns the handler's answer, passed on unchanged;
// with no handler installed the answer is kAnswerOk.
int message_box(const std::string& text_gbk, bool ok_cancel);

// ---- Names ------------------------------------------------------------------

// The existing file or folder that NAME denotes: NAME itself when it exists
// exactly, else the entry of NAME's folder whose name equals NAME's last
// component ignoring ASCII letter case (bytes of two-byte GBK characters are
// compared as they are; the first such entry in byte order when there are
// several).  Empty when nothing matches.
std::optional<std::string> resolve_existing(std::string_view name);

// ---- Folders and file status -----------------------------------------------

// The process's current folder; empty when it cannot be read.
std::string current_folder();

struct FileInfo {
    bool is_directory = false;
    std::uintmax_t size = 0;  // bytes; 0 for a folder
};

// Status of an existing file or folder (name resolved as above); nullopt when
// there is none or its status cannot be read.
std::optional<FileInfo> file_info(std::string_view name);

// Size in bytes of an existing regular file; nullopt when the file is missing,
// is a folder, or its status cannot be read.
std::optional<std::uintmax_t> file_size(std::string_view name);

// Makes the folder NAME with any missing parents; true when the folder exists
// afterwards (made now or already there).
bool make_folder(std::string_view name);

// Deletes the regular files that PATTERN names.  The last component of
// PATTERN may hold the wildcards * (any run of characters) and ? (any one
// character), matched ignoring ASCII letter case; without wildcards the name
// is resolved as above.  Folders are never deleted.  Returns the number of
// files deleted.
int delete_files(std::string_view pattern);

// Renames the existing file FROM (resolved as above) to TO.  Fails, changing
// nothing, when FROM does not exist or TO exists already (no file is ever
// replaced).  True on success.
bool rename_file(std::string_view from, std::string_view to);

// ---- Programs ---------------------------------------------------------------

// Starts PROGRAM (a path, resolved as above; the search path is not used) with
// the arguments ARGS (argv[1] onward, each passed as it is: no command
// interpreter is involved) and waits for it to end.  Returns its exit status
// (128 + the signal number when a signal ended it), or nullopt when it could
// not be started.
std::optional<int> run_program(std::string_view program, const std::vector<std::string>& args);

}  // namespace sys
