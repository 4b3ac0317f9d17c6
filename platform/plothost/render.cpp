/*
 * Builds the SVG text in memory, passes it to write_replacing, and sorts the outcome into written
 * files or fault messages.
 */
#include "plothost/render.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "plothost/replacing_write.h"
#include "plothost/svg_writer.h"

void RenderedFiles::note(const std::filesystem::path& file, const std::string& fault)
{
    if (fault.empty())
        written.push_back(file);
    else
        faults.push_back(file.string() + ": cannot be written: " + fault);
}

RenderedFiles write_svg_file(const Drawing& drawing, const Page& page, const std::filesystem::path& folder)
{
    std::error_code ec;
    // The error code is not read: a folder that could not be made shows up as the fault from
    // write_replacing, which cannot create its temporary file there.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / (drawing.stem + ".svg");
    const std::string document = svg_document(drawing, page);
    RenderedFiles files;
    files.note(file, write_replacing(file, [&](std::FILE* out) {
                   return std::fwrite(document.data(), 1, document.size(), out) == document.size();
               }));
    return files;
}
