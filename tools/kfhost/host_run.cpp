/*
 * Carries out the runs of kfhost: the drawing of the single-pile and pile-cap details, the
 * self-test, and the preparation that other commands share. A run loads the project, prepares the
 * output folder, builds a PlotHost, installs it with the message box handler, moves into the work
 * folder and reads the geology, in that order, before it calls the module. The module works on
 * process-wide records such as CDZFILE, so these steps cannot be swapped freely. DetailsRun draws
 * the details in turn and keeps account of their files. The run functions turn an exception into
 * one message and kFailed.
 */
#include "host_run.h"

#include <chrono>
#include <functional>
#include <sstream>
#include <cstring>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "detail/entry_points.h"
#include "geology/placement/placement.h"
#include "geology/read_dz.h"
#include "detail_summary.h"
#include "drawing_manifest.h"
#include "drawing_names.h"
#include "host/kf_records.h"
#include "kfmain/plausibility.h"
#include "kfmain/project_reader.h"
#include "kfmain/record_set.h"
#include "plothost/canvas.h"
#include "plothost/gbk.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "plothost/recording_host.h"
#include "plothost/replacing_write.h"
#include "plothost/trace.h"
#include "rt/text_field.h"
#include "shared/cdzdata.h"
#include "system/system.h"
#include "kfmain/shown_text.h"
#include "project_details.h"
#include "self_test_child.h"
#include "work_folder.h"

namespace kfhost {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kPileDetailUnit = 19;   // the module closes it after a single-pile detail
constexpr std::size_t kMaxMessageBytes = 400;

// The message of a fault that ends a run: one of the filesystem layer is
// given as the path concerned and what went wrong.
std::string fault_message(const std::exception& e)
{
    if (const auto* fault = dynamic_cast<const fs::filesystem_error*>(&e)) return path_fault(fault->path1(), fault->code());
    return e.what();
}

// Every message the module shows, on `err`, one line each.
std::function<void(const std::string&)> message_printer(std::ostream& err)
{
    return [&err](const std::string& text) {
        err << "kfhost: module message: " << kfproject::escaped_prefix(text, kMaxMessageBytes) << "\n";
    };
}

// Draws the details one by one, each into its own drawing file.
class DetailsRun {
public:
    // With a recorder, each detail's host calls are written beside its drawing.
    DetailsRun(PlotHost& host, RecordingHost* recorder, std::ostream& out, std::ostream& err)
        : host_(host), recorder_(recorder), out_(out), err_(err)
    {
    }

    void pile(int number, int count)
    {
        // The name must be set before the unit is opened, since it applies to the next drawing;
        // pile-03 given out twice would become pile-03-2.
        const Mark before = begin(names_.unique(pile_drawing_name(number)));
        const std::string file = "PILE.T";
        const int32_t length = static_cast<int32_t>(file.size());
        host_.OPENFILE(kPileDetailUnit, file.data(), length, length);
        DRAWPILEXT(number);
        finish("pile", number, count, before, pile_sheet_summary(number));
    }

    void cap(int number, int count)
    {
        // A cap type without a name falls back on the detail's row number, so row 4 gives cap-4.
        // Unlike a pile detail, a cap has no unit opened for it: the canvas is started directly.
        const Mark before = begin(names_.unique(cap_drawing_name(cap_type_name(cap_type_of_row(number)), number)));
        host_.canvas().start("CAP.T", std::nullopt);
        DRAWCTXT(number);
        finish("cap", number, count, before, cap_sheet_summary(number));
    }

    // Waits for the images still being painted, says which could not be
    // written, and counts the details whose every file was written.
    int drawn()
    {
        Canvas& canvas = host_.canvas();
        canvas.wait_for_images();
        int drawn = 0;
        for (const Detail& detail : details_) {
            // A detail without a drawing has first equal to last and does not count. One with
            // several drawings counts once, and only if each has files and no fault.
            bool all = detail.last > detail.first;
            for (std::size_t k = detail.first; k < detail.last; ++k) {
                const RenderedFiles& files = canvas.drawing_files(k);
                all = all && files.faults.empty() && !files.written.empty();
                // Files and faults that finish() already told are skipped: if it saw one file and
                // the painted image made it two, the loop starts at 1 and adds just the second.
                // The marks are then moved up, so a second call of drawn() repeats nothing.
                for (std::size_t i = files_told_.at(k); i < files.written.size(); ++i) written_.push_back(files.written[i]);
                for (std::size_t i = faults_told_.at(k); i < files.faults.size(); ++i)
                    err_ << "kfhost: " << files.faults[i] << "\n";
                files_told_[k] = files.written.size();
                faults_told_[k] = files.faults.size();
            }
            drawn += all ? 1 : 0;
        }
        return drawn;
    }
    int traces() const { return traces_; }
    // Every file written: drawings, PNGs (once drawn() has waited for them)
    // and traces.
    const std::vector<fs::path>& written() const { return written_; }

private:
    // The drawings of a detail.
    struct Detail {
        std::size_t first = 0, last = 0;
    };
    using Mark = std::size_t;

    // Names the detail's drawing and starts its trace; the drawings finished
    // before it.
    Mark begin(const std::string& name)
    {
        if (recorder_ != nullptr) recorder_->clear();
        host_.canvas().name_next_drawing(name);
        return host_.canvas().drawings_finished();
    }

    // The progress line: the drawing written (or "not written") and, after
    // it, what the sheet shows; its image is told once painted (drawn()).
    void finish(const char* kind, int number, int count, Mark before, const std::string& summary)
    {
        Canvas& canvas = host_.canvas();
        canvas.finish();   // a single-pile detail has usually closed its unit itself
        const Detail detail{before, canvas.drawings_finished()};
        bool written = detail.last > detail.first;
        for (std::size_t k = detail.first; k < detail.last; ++k) {
            const RenderedFiles& files = canvas.drawing_files(k);
            for (const std::string& fault : files.faults) err_ << "kfhost: " << fault << "\n";
            written = written && files.faults.empty() && !files.written.empty();
            written_.insert(written_.end(), files.written.begin(), files.written.end());
            // The index k runs over the drawings of the whole run, so the vectors grow to reach it
            // and drawn() can look up the same k.
            files_told_.resize(k + 1);
            files_told_[k] = files.written.size();
            faults_told_.resize(k + 1);
            faults_told_[k] = files.faults.size();
        }
        details_.push_back(detail);
        out_ << kind << " detail " << number << " of " << count << ": ";
        if (written) {
            // written is true only if the range is not empty and each drawing in it has a file, so
            // last - 1 and back() are valid here.
            const std::string stem = canvas.drawing_files(detail.last - 1).written.back().stem().string();
            if (recorder_ != nullptr) write_detail_trace(stem);
            out_ << stem;
        } else {
            out_ << "not written";
        }
        out_ << "  (" << summary << ")\n";
    }

    void write_detail_trace(const std::string& stem)
    {
        const fs::path file = host_.options().output_dir / (stem + ".trace.jsonl");
        // The trace is put together in memory first, so the writer has one block to put out and
        // can compare its length. A fault throws and ends the whole run instead of leaving a
        // detail without its trace.
        std::ostringstream trace;
        write_trace(trace, recorder_->calls);
        const std::string text = trace.str();
        const std::string fault = write_replacing(
            file, [&](std::FILE* out) { return std::fwrite(text.data(), 1, text.size(), out) == text.size(); });
        if (!fault.empty()) throw std::runtime_error(file.string() + ": cannot be written: " + fault);
        recorder_->clear();
        written_.push_back(file);
        ++traces_;
    }

    // Host, recorder and streams are borrowed and must outlive the run; recorder_ is null when no
    // trace was asked for.
    PlotHost& host_;
    RecordingHost* recorder_;
    std::ostream& out_;
    std::ostream& err_;
    DrawingNames names_;
    std::vector<Detail> details_;
    // Of each drawing, the files and faults told when its detail was finished.
    std::vector<std::size_t> files_told_, faults_told_;
    std::vector<fs::path> written_;
    int traces_ = 0;
};

// Whether every detail of the project got its drawing; says on `err` what is
// missing when not.
bool all_drawn(const ProjectDetails& project, int piles, int caps, int drawn, std::ostream& err)
{
    bool all = true;
    // More pile details than types is normal, as a type can need a row for each length and top
    // level; only a shortfall is reported.
    if (piles < project.pile_types_in_use || caps < project.cap_types) {
        err << "kfhost: not every detail of the project was drawn: the module gave " << piles
            << " single-pile details for " << project.pile_types_in_use << " pile types in use and " << caps
            << " pile-cap details for " << project.cap_types << " cap types\n";
        all = false;
    }
    if (drawn < piles + caps) {
        err << "kfhost: " << piles + caps - drawn << " of " << piles + caps
            << " drawings could not be written\n";
        all = false;
    }
    return all;
}

// The module's configuration file, in the configuration folder.
constexpr const char* kConfigFile = "CFGPATH";

// The marker file the self-test writes once every detail is drawn.
constexpr const char* kSelfTestMarker = "tmlib.lt";

} // namespace

// Without a geology name nothing is read and CDZFILE.LOADED stays as it was, so a caller that
// needs geology has to test it.
void read_geology(const PlotHost& host)
{
    const std::string name = kfproject::project_geology();
    if (name.empty()) return;
    const std::size_t before = host.events().size();
    int32_t ierr = 0;
    READ_DZ(name.data(), static_cast<int>(name.size()), ierr);
    // The placement is stored and the boreholes are placed only after a read that reported 0, so a
    // refused file does not mark the geology as loaded.
    if (ierr == 0) {
        CDZFILE.LOADED = 1;
        rt::set_field(CDZFILE.DZNAME, name);
        const kfproject::GeologyPlacement p = kfproject::project_geology_placement();
        const Placement placement{p.x0, p.y0, p.xc, p.yc, p.angle};
        store_placement(placement);
        place_boreholes(placement);
        return;
    }
    std::string message = "geology file " + gbk_to_utf8(name.data(), name.size()) +
                          (ierr == 9 ? ": not found in the project folder" : ": refused by the geology reader");
    const std::vector<std::string>& events = host.events();
    for (std::size_t k = before; k < events.size(); ++k) {
        if (events[k].rfind("PROMPT ", 0) == 0) message += "\n  " + events[k].substr(7);
    }
    throw std::runtime_error(message);
}

ScopedMessageBoxes::ScopedMessageBoxes(PlotHost& host)
{
    // The handler refers to host and stays installed until the destructor puts an empty one in its
    // place, so the host must outlive this object.
    sys::set_message_box_handler(
        [&host](const std::string& text_gbk, bool ok_cancel) { return host.answer_message_box(text_gbk, ok_cancel); });
}

ScopedMessageBoxes::~ScopedMessageBoxes() { sys::set_message_box_handler({}); }

void prepare(const RunOptions& options, std::vector<fs::path>& created, std::ostream& err)
{
    std::string message;
    // Loading comes first, so a project that is refused leaves no new folder behind. Implausible
    // items are only warned about and the run goes on.
    if (!kfproject::load_project(options.project_dir / "project.json", message)) throw std::runtime_error(message);
    for (const std::string& warning : kfproject::implausible_items())
        err << "kfhost: warning: project.json: " << warning << "\n";
    prepare_work_folder(options.project_dir, options.out_dir, created);
}

bool prepare_reporting(const RunOptions& options, std::ostream& err)
{
    // Work that does nothing turns run_prepared into preparation alone. The test relies on
    // kAllDrawn and kFailed being different values.
    return run_prepared(options, err, [] { return kAllDrawn; }) != kFailed;
}

int run_prepared(const RunOptions& options, std::ostream& err, const std::function<int()>& work)
{
    // Declared outside the try block so that the handler can still reach the folders made before
    // the fault, even when prepare() itself threw halfway.
    std::vector<fs::path> created;
    try {
        prepare(options, created, err);
        return work();
    } catch (const std::exception& e) {
        remove_empty_folders(created);
        err << "kfhost: " << fault_message(e) << "\n";
        return kFailed;
    }
}

PlotHostOptions host_options(const RunOptions& options, std::ostream& err)
{
    // Made absolute now because the callers change the current folder afterwards; a relative path
    // would then point elsewhere.
    const fs::path out = fs::absolute(options.out_dir);
    PlotHostOptions host;
    host.output_dir = out;
    host.work_dir = out;
    host.config_dir = options.config_dir.empty() ? out : fs::absolute(options.config_dir);
    if (!options.config_dir.empty() && !fs::is_regular_file(host.config_dir / kConfigFile))
        err << "kfhost: warning: the configuration folder " << options.config_dir.string() << " holds no configuration file "
            << kConfigFile << ": the module runs without it (no soil names)\n";
    host.png = options.png;
    host.images_in_background = true;
    // The scale is copied as it stands at this call, so the project has to be loaded before.
    host.paper_scale = CPAPERPARA.scale;
    host.on_message = message_printer(err);
    return host;
}

int run_details(const RunOptions& options, std::ostream& out, std::ostream& err)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<fs::path> created;
    try {
        prepare(options, created, err);
        PlotHost host(host_options(options, err));
        RecordingHost recorder(&host);
        ScopedHost installed(options.trace ? static_cast<HostOps*>(&recorder) : &host);
        ScopedMessageBoxes boxes(host);
        ScopedCurrentFolder in_work(options.out_dir);
        read_geology(host);

        INITPILECTXT();
        int32_t piles = 0;
        int32_t caps = 0;
        GETPILEXTNUM(piles);
        GETCTXTNUM(caps);
        DetailsRun run(host, options.trace ? &recorder : nullptr, out, err);
        for (int i = 1; i <= piles; ++i) run.pile(i, piles);
        for (int i = 1; i <= caps; ++i) run.cap(i, caps);

        // drawn() has to run before run.written() is read, since it adds the images painted in the
        // background to the list.
        const int drawn = run.drawn();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        write_drawing_manifest(host.options().output_dir, run.written());  // absolute: the run stands in the folder
        out << drawn << " details drawn, " << host.canvas().files_written().size() << " files";
        if (options.trace) out << " and " << run.traces() << " traces";
        out << " written to " << options.out_dir.string() << " in " << std::fixed << std::setprecision(2)
            << took.count() << " s\n";
        return all_drawn(project_details(), piles, caps, drawn, err) ? kAllDrawn : kNotAllDrawn;
    } catch (const std::exception& e) {
        err << "kfhost: " << fault_message(e) << "\n";
        remove_empty_folders(created);
        return kFailed;
    }
}

int run_selftest(const RunOptions& given, std::ostream& out, std::ostream& err)
{
    RunOptions options = given;
    std::optional<TemporaryFolder> temporary;
    std::vector<fs::path> created;
    try {
        // The temporary folder is held outside the try block and lives until the function returns,
        // long enough for the marker to be looked up in it.
        if (options.out_dir.empty()) options.out_dir = temporary.emplace("kfhost-selftest").path();
        prepare(options, created, err);
        if (!temporary) out << "self-test in " << options.out_dir.string() << "\n" << std::flush;
        // MYTEST ends its process, so it runs in a child and this process stays to judge the
        // result. The current folder changes in the child too, which leaves a relative
        // options.out_dir valid here.
        const SelfTestResult result = run_in_child([&] {
            auto host = std::make_unique<PlotHost>(host_options(options, err));
            ScopedHost installed(host.get());
            ScopedMessageBoxes boxes(*host);
            ScopedCurrentFolder in_work(options.out_dir);
            read_geology(*host);
            MYTEST();   // ends the process
        });
        std::error_code ec;
        // With ec a failed lookup counts as no marker. The marker is asked for as well as the
        // child's result, because a child may end without a fault before the last detail.
        const bool marked = fs::is_regular_file(options.out_dir / kSelfTestMarker, ec);
        if (result.passed() && marked) {
            out << "self-test passed\n";
            return kAllDrawn;
        }
        err << "kfhost: self-test failed: " << (result.passed() ? "it left no " + std::string(kSelfTestMarker) : result.reason())
            << "\n";
        // A self-test that ran and failed returns kNotAllDrawn; kFailed is kept for a run that
        // could not be carried out.
        return kNotAllDrawn;
    } catch (const std::exception& e) {
        err << "kfhost: " << fault_message(e) << "\n";
        remove_empty_folders(created);
        return kFailed;
    }
}

} // namespace kfhost
