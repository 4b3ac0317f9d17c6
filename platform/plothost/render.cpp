#include "plothost/render.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "plothost/page.h"
#include "plothost/png_writer.h"
#include "plothost/replacing_write.h"
#include "plothost/svg_writer.h"

namespace {

bool write_svg(std::FILE* file, const Drawing& drawing, const Page& page)
{
    const std::string document = svg_document(drawing, page);
    return std::fwrite(document.data(), 1, document.size(), file) == document.size();
}

// Writes one file of the drawing with `write`, noting it as written or failed.
void write_file(const std::filesystem::path& file, bool (*write)(std::FILE*, const Drawing&, const Page&),
                const Drawing& drawing, const Page& page, RenderedFiles& files)
{
    const std::string fault =
        write_replacing(file, [&](std::FILE* out) { return write(out, drawing, page); });
    if (fault.empty())
        files.written.push_back(file);
    else
        files.faults.push_back(file.string() + ": cannot be written: " + fault);
}

}  // namespace

RenderedFiles render_drawing(const Drawing& drawing, const std::filesystem::path& folder, bool png)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const Page page = fit_page(drawing);

    RenderedFiles files;
    write_file(folder / (drawing.stem + ".svg"), write_svg, drawing, page, files);
    if (png) write_file(folder / (drawing.stem + ".png"), write_png, drawing, page, files);
    return files;
}
