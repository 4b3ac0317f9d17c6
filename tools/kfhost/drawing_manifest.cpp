/*
 * Keeps a text list, one file name per line, of the drawings in an output folder, and uses the
 * list of an earlier run to delete that run's files. Removal has to come before the new list is
 * written, because it deletes the manifest as well.
 */
#include "drawing_manifest.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "plothost/replacing_write.h"

namespace kfhost {
namespace {

namespace fs = std::filesystem;

// A name the manifest may hold: one plain name, no folder, no way up.
bool plain_name(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

void remove_earlier_drawings(const fs::path& folder)
{
    const fs::path manifest = folder / kDrawingManifest;
    std::ifstream in(manifest);
    for (std::string name; std::getline(in, name);) {
        if (!plain_name(name)) continue;
        std::error_code ec;
        // symlink_status does not follow links, so a link bearing a listed name is left alone, as
        // is a folder; a name that is gone yields another type and is skipped.
        if (fs::symlink_status(folder / name, ec).type() == fs::file_type::regular) fs::remove(folder / name, ec);
    }
    in.close();
    std::error_code ec;
    if (fs::symlink_status(manifest, ec).type() == fs::file_type::regular) fs::remove(manifest, ec);
}

void write_drawing_manifest(const fs::path& folder, const std::vector<fs::path>& files)
{
    std::string text;
    for (const fs::path& file : files) text += file.filename().string() + "\n";
    const fs::path manifest = folder / kDrawingManifest;
    const std::string fault = write_replacing(
        manifest, [&](std::FILE* out) { return std::fwrite(text.data(), 1, text.size(), out) == text.size(); });
    if (!fault.empty()) throw std::runtime_error(manifest.string() + ": cannot be written: " + fault);
}

} // namespace kfhost
