// Writing an output file in place of whatever bears its name.  The bytes go
// to a new temporary file in the same folder, which is then renamed to the
// name: a symbolic link of that name is replaced, never written through, and
// a write that fails (a full disk, a folder in the way) leaves no part-written
// file and whatever held the name as it was.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

// Writes `file` with `write`, which gets the open temporary file and returns
// false when it could not produce its bytes.  Returns an empty text when the
// file is written, else the reason it is not.
std::string write_replacing(const std::filesystem::path& file, const std::function<bool(std::FILE*)>& write);
