/*
 * Draws one section detail for each entry of the table that load_section_details builds from the
 * model file. Each turn of the loop names and starts a canvas drawing, lets HTJPM draw into it
 * through the installed host, optionally adds the sheet, and finishes it. Success is judged by the
 * canvas's list of written files, which must have grown. When tracing, a recorder stands in front
 * of the plotting host and its calls are saved beside the drawing.
 */
#include "sections.h"

#include <cstdio>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "detail/strip/strip_detail.h"
#include "draw/sheet_frame.h"
#include "drawing_names.h"
#include "host/kf_records.h"
#include "model/sections/tj_names.h"
#include "plothost/canvas.h"
#include "plothost/gbk.h"
#include "plothost/host_cell.h"
#include "plothost/recording_host.h"
#include "plothost/replacing_write.h"
#include "plothost/trace.h"
#include "sections_model.h"
#include "work_folder.h"

namespace kfhost {
namespace {

namespace fs = std::filesystem;

constexpr float kDefaultScale = 30.0f;
constexpr float kSheet = 3.0f;  // A3

// The section's name from the model's name table, "TJ-<id>" when blank.
std::string section_name(int32_t id)
{
    // The whole field is taken first, since a fixed-length name need not end in a null, and then
    // cut at the first null if there is one. Conversion to UTF-8 comes before the trailing blanks
    // are trimmed; a name of blanks only becomes empty, so section 7 would be called "TJ-7".
    char field[40];
    GETTJNAME(id, field, static_cast<int>(sizeof field));
    std::string gbk(field, sizeof field);
    gbk = gbk.substr(0, gbk.find('\0'));
    std::string name = gbk_to_utf8(gbk.data(), gbk.size());
    const std::size_t last = name.find_last_not_of(' ');
    name = last == std::string::npos ? std::string() : name.substr(0, last + 1);
    return name.empty() ? "TJ-" + std::to_string(id) : name;
}

// An A3 sheet around the detail, its sizes in drawing units at scale S (the
// frame routine's fixed binding margin of 25 and the title block stay at
// their own sizes), the detail a little above the sheet's middle.
void draw_sheet(float s)
{
    float w = 0, h = 0, m = 0, f = 0;
    int32_t z = 0;
    PAPERSIZE(kSheet, w, h, m, z, f);
    // Width, height and margin are multiplied by the scale because the detail is drawn at full
    // size: at scale 30 a sheet length of 100 takes 3000 drawing units.
    const float ws = w * s, hs = h * s, ms = m * s;
    const float x0 = -ws / 2.0f, y0 = -0.45f * hs;
    const int32_t title_block = 1;
    DRWFRAME(x0, y0, ws, hs, ms, title_block);
}

void write_trace_file(const fs::path& file, const std::vector<LoggedCall>& calls)
{
    // The trace is built in memory first, so the file is written by one call whose byte count
    // shows whether all of it went out. An empty fault text means success; otherwise it is thrown
    // with the file's name.
    std::ostringstream trace;
    write_trace(trace, calls);
    const std::string text = trace.str();
    const std::string fault = write_replacing(
        file, [&](std::FILE* out) { return std::fwrite(text.data(), 1, text.size(), out) == text.size(); });
    if (!fault.empty()) throw std::runtime_error(file.string() + ": cannot be written: " + fault);
}

} // namespace

int run_sections(const SectionsOptions& options, std::ostream& out, std::ostream& err)
{
    return run_prepared(options.run, err, [&] {
        PlotHost host(host_options(options.run, err));
        RecordingHost recorder(&host);
        // The cast gives both branches the common type HostOps*. Without tracing the recorder is
        // bypassed and its call list stays empty.
        ScopedHost installed(options.run.trace ? static_cast<HostOps*>(&recorder) : &host);
        ScopedCurrentFolder in_work(options.run.out_dir);
        if (!fs::exists("kfsr.kf")) throw std::runtime_error("the project has no model file kfsr.kf");
        const SectionDetails details = load_section_details("kfsr.kf");
        // A scale below 1, including an unset 0, is replaced by 30 in the shared record itself,
        // not just in the local copy, before any detail is drawn.
        if (CPAPERPARA.scale < 1.0f) CPAPERPARA.scale = kDefaultScale;
        const float s = CPAPERPARA.scale;

        DrawingNames names;
        int drawn = 0;
        const int count = static_cast<int>(details.table.size());
        for (int i = 1; i <= count; ++i) {
            const TjDetail& d = details.table[static_cast<std::size_t>(i - 1)];
            // Emptied for each detail, so that a trace file holds the calls of its own drawing
            // only.
            recorder.clear();
            const std::size_t before = host.canvas().files_written().size();
            host.canvas().name_next_drawing(names.unique(named_drawing("section-", section_name(d.section), d.section)));
            host.canvas().start("TJ.T", std::nullopt);
            // HTJPM gets the whole table and an entry number counted from 1, whereas the vectors
            // here are indexed from 0.
            HTJPM(i, details.table.data());
            if (options.frame) draw_sheet(s);
            host.canvas().finish();
            out << "section detail " << i << " of " << count << " (section " << d.section << ", "
                << details.placed[static_cast<std::size_t>(i - 1)] << " placed): ";
            if (host.canvas().files_written().size() > before) {
                ++drawn;
                // The stem is taken from the file actually written, so the trace carries the same
                // name as its drawing.
                const std::string stem = host.canvas().files_written().back().stem().string();
                if (options.run.trace) write_trace_file(host.options().output_dir / (stem + ".trace.jsonl"), recorder.calls);
                out << stem << "\n";
            } else {
                out << "not written\n";
            }
        }
        for (const std::string& fault : host.canvas().write_faults()) err << "kfhost: " << fault << "\n";
        out << drawn << " section details drawn to " << options.run.out_dir.string() << "\n";
        if (details.polygon_sections_skipped > 0)
            err << "kfhost: " << details.polygon_sections_skipped
                << " strip footings on polygon sections have no section detail\n";
        // Skipped polygon sections count against the result even if each table entry was drawn; an
        // empty table with none skipped counts as all drawn.
        return drawn == count && details.polygon_sections_skipped == 0 ? kAllDrawn : kNotAllDrawn;
    });
}

} // namespace kfhost
