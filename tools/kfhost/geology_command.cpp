/*
 * Draws a project's soil legend, soil columns and geological section without a user at the screen.
 * The command line is parsed into GeologyOptions; run_geology then prepares the folders, installs
 * a GeologyHost, reads the geology and calls the module's drawing routines. Columns and section
 * get their plan points as answers queued in the host's script before the routine runs. The legend
 * takes another path: the module writes it to the character screen, GeologyHost keeps those
 * writes, and draw_legend_page redraws them as a page. The geology must be loaded and INITPILECTXT
 * called before any of the three.
 */
#include "geology_command.h"

#include <cstring>
#include <algorithm>
#include <exception>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "detail/entry_points.h"
#include "drawing_manifest.h"
#include "geology/data/dz_tables.h"
#include "geology/drawings/legend.h"
#include "geology/drawings/point_columns.h"
#include "geology/drawings/section.h"
#include "host/ph.h"
#include "host_run.h"
#include "plothost/canvas.h"
#include "plothost/host_cell.h"
#include "plothost/script.h"
#include "plothost/text_layout.h"
#include "shared/cdzdata.h"
#include "work_folder.h"

namespace kfhost {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kHatched = 2, kOwnDrawing = 0, kLegendRow = 1, kLegendColumn = 1;
constexpr float kScale = 10.0f;                    // drawing units (paper mm) per metre of level: 1:100
constexpr float kCellWidth = 2.5f, kCellHeight = 5.0f;  // a character cell of the legend, mm

// The stand-in host keeping what the module writes on its character-cell
// screen, so that the legend can be drawn as a page.
class GeologyHost : public PlotHost {
public:
    using PlotHost::PlotHost;

    // Rows and columns include both ends. Rows are counted from 1 when drawn and columns from 0,
    // so rows 1 to 2 and columns 3 to 4 cover x 7.5 to 12.5 and y 0 to -10.
    struct Box {
        int32_t row1, row2, col1, col2, colour;
    };
    struct Cells {
        std::string text;
        int32_t row, col, attribute;
    };
    std::vector<Box> boxes;
    std::vector<Cells> texts;

    void SCRBOX(const int32_t& row1, const int32_t& row2, const int32_t& col1, const int32_t& col2,
                const int32_t& colour) override
    {
        PlotHost::SCRBOX(row1, row2, col1, col2, colour);
        boxes.push_back({row1, row2, col1, col2, colour});
    }
    void SCRTEXT(const int32_t& nchar, const char* text, int text_len, const int32_t& row, const int32_t& col,
                 const int32_t& attr) override
    {
        PlotHost::SCRTEXT(nchar, text, text_len, row, col, attr);
        // The count is held between 0 and text_len, so a negative nchar records an empty text and
        // a large one does not read past the given length. The text is copied because it is drawn
        // only after the module's call has returned.
        const int n = std::max(0, std::min(nchar, text_len));
        texts.push_back({std::string(text, static_cast<std::size_t>(n)), row, col, attr});
    }
};

PlanPick parse_pick(const std::string& text, const std::string& option)
{
    std::istringstream in(text);
    PlanPick p;
    char comma = 0;
    // Blanks may follow the second number but nothing else: "1200,3400 " gives x 1200 and y 3400,
    // while "1200,3400m" and "1200;3400" are refused.
    if (!(in >> p.x >> comma >> p.y) || comma != ',' || !(in >> std::ws).eof())
        throw CLI::ValidationError(option, "expected X,Y in mm");
    return p;
}

// The legend's character cells as a page: a cell kCellWidth by kCellHeight,
// rows downward; blocks in their colour, texts in their foreground colour.
void draw_legend_page(GeologyHost& host)
{
    // Starting from 1 keeps the page at a positive size when the module wrote nothing. The window
    // then adds two cells each way, so 40 columns give 42 * 2.5 = 105 mm.
    int32_t rows = 1, cols = 1;
    for (const auto& b : host.boxes) rows = std::max(rows, b.row2), cols = std::max(cols, b.col2);
    for (const auto& t : host.texts)
        cols = std::max(cols, t.col + static_cast<int32_t>(t.text.size()));
    host.canvas().name_next_drawing("legend");
    PH_OPENDRAW("LEGEND.T", 8, 6);
    PH_SETWINDOW(static_cast<float>(cols + 2) * kCellWidth, static_cast<float>(rows + 2) * kCellHeight, 1000, 1.0f);
    PH_SETORIGIN(0.0f, 0.0f);
    const auto x = [](int32_t col) { return static_cast<float>(col) * kCellWidth; };
    const auto y = [](int32_t row) { return -static_cast<float>(row) * kCellHeight; };
    for (const auto& b : host.boxes) {
        PH_SETCOLOR(b.colour);
        PH_RECT(x(b.col1), y(b.row1 - 1), x(b.col2 + 1), y(b.row2), 1);
    }
    for (const auto& t : host.texts) {
        PH_SETCOLOR(t.attribute % 256);
        // Adding half a cell height to the row's lower edge gives the middle of the cell: row 1
        // lies between 0 and -5, so its text is placed at -2.5.
        const auto n = static_cast<int32_t>(t.text.size());
        // A cell's text starts at its column.
        PH_HZTEXT(n, t.text.data(), n, x(t.col), y(t.row) + 0.5f * kCellHeight, kCellWidth, 0.8f * kCellHeight,
                  halign_running(1), 2, 0.0f);
    }
    PH_CLOSEDRAW();
}

// The prompts the module showed from event FROM on.
void print_prompts(const PlotHost& host, std::size_t from, std::ostream& err)
{
    const std::vector<std::string>& events = host.events();
    for (std::size_t k = from; k < events.size(); ++k)
        if (events[k].rfind("PROMPT ", 0) == 0) err << "kfhost: " << events[k].substr(7) << "\n";
}

// Runs one drawing routine of the module with the picks of SCRIPT and says
// what it drew as STEM; false when it drew nothing.
template <class Draw>
bool draw_picked(GeologyHost& host, const char* what, const std::string& stem, const std::vector<std::string>& script,
                 Draw draw, std::ostream& out, std::ostream& err)
{
    for (const std::string& answer : script) host.script().push(answer);
    // Both marks are taken before drawing, so that the count tells whether this routine finished a
    // drawing and only its own prompts are shown when it did not.
    const std::size_t events = host.events().size();
    const std::size_t before = host.canvas().drawings_finished();
    host.canvas().name_next_drawing(stem);
    draw();
    host.canvas().finish();
    // Answers the routine did not use are taken out here; otherwise the next routine would take
    // them as its own picks.
    while (host.script().next()) {
    }
    if (host.canvas().drawings_finished() > before) {
        out << what << ": " << stem << ".svg\n";
        return true;
    }
    out << what << ": not drawn\n";
    print_prompts(host, events, err);
    host.canvas().name_next_drawing("");
    return false;
}

std::string point_answer(const PlanPick& p) { return "point " + std::to_string(p.x) + " " + std::to_string(p.y); }

}  // namespace

CLI::App* add_geology_command(CLI::App& app, GeologyOptions& options)
{
    CLI::App* c = app.add_subcommand("geology", "draw the soil legend, soil columns at plan points and a geological section");
    c->add_option("PROJECT_DIR", options.project_dir, "project folder (holds project.json and its geology file)")
        ->required()
        ->check(CLI::ExistingDirectory);
    c->add_option("-o,--out", options.out_dir, "output and work folder")->required();
    c->add_flag("--legend", options.legend, "draw the soil legend (the default when nothing else is asked)");
    c->add_option_function<std::vector<std::string>>(
        "--points",
        [&options](const std::vector<std::string>& texts) {
            for (const std::string& t : texts) options.points.push_back(parse_pick(t, "--points"));
        },
        "plan points X,Y (mm) of the soil columns, picked in this order");
    c->add_option_function<std::string>(
        "--section",
        [&options](const std::string& text) {
            // The cut is at the second comma: "0,0,5000,0" splits into "0,0" and "5000,0". With no
            // comma at all the inner find gives npos, adding 1 wraps to 0, and the outer search
            // fails as well.
            const auto cut = text.find(',', text.find(',') + 1);
            if (cut == std::string::npos) throw CLI::ValidationError("--section", "expected X1,Y1,X2,Y2 in mm");
            options.section = {parse_pick(text.substr(0, cut), "--section"), parse_pick(text.substr(cut + 1), "--section")};
        },
        "start and end X1,Y1,X2,Y2 (mm) of the section line");
    c->add_flag("--png", options.png, "also write each drawing as PNG");
    return c;
}

int run_geology(const GeologyOptions& options, std::ostream& out, std::ostream& err)
{
    RunOptions run;
    run.project_dir = options.project_dir;
    run.out_dir = options.out_dir;
    run.png = options.png;
    if (!prepare_reporting(run, err)) return kFailed;
    // The detail set-up fills the soil names from the host's configuration
    // file; a run of its own gives it an empty one.
    const TemporaryFolder config("kfhost-geology");
    { std::ofstream(config.path() / "CFGPATH").put('\n'); }
    run.config_dir = config.path();
    GeologyHost host(host_options(run, err));
    // The host is declared before the three guards and so outlives them, which matters because the
    // message box handler refers to it.
    ScopedHost installed(&host);
    ScopedMessageBoxes boxes(host);
    ScopedCurrentFolder in_work(run.out_dir);
    read_geology(host);
    // read_geology returns quietly when the project names no geology, so the outcome is read from
    // the shared record here.
    if (CDZFILE.LOADED != 1 || dz::layers_held() == 0) {
        err << "kfhost: the project has no geology file (project.json names none)\n";
        return kFailed;
    }
    INITPILECTXT();

    bool all = true;
    if (options.legend || (options.points.empty() && !options.section)) {
        TUNAM(0, 1, kLegendRow, kLegendColumn);
        draw_legend_page(host);
        out << "legend: legend.svg\n";
    }
    if (!options.points.empty()) {
        std::vector<std::string> picks;
        for (const PlanPick& p : options.points) picks.push_back(point_answer(p));
        // The number of points is not fixed, so "esc" follows the last one to end the picking.
        picks.push_back("esc");
        all = draw_picked(host, "point columns", "points", picks, [] { DRAWP(kOwnDrawing, kHatched, kScale); }, out,
                          err) && all;
        if (options.points.size() > static_cast<std::size_t>(kMostPoints))
            err << "kfhost: only the first " << kMostPoints << " points have a column\n";
    }
    if (options.section) {
        const std::vector<std::string> picks{point_answer(options.section->first), point_answer(options.section->second),
                                             "key 13", "key 13"};
        // draw_picked stands on the left of &&, so the section is still drawn after the columns
        // failed, while all stays false.
        all = draw_picked(host, "section", "section", picks, [] { DRAWL(kOwnDrawing, kHatched, kScale); }, out, err) &&
              all;
    }
    for (const std::string& fault : host.canvas().write_faults()) err << "kfhost: " << fault << "\n";
    write_drawing_manifest(fs::absolute(run.out_dir), host.canvas().files_written());
    return all ? kAllDrawn : kNotAllDrawn;
}

} // namespace kfhost
