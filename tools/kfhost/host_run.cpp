#include "host_run.h"

#include <chrono>
#include <fstream>
#include <cstring>
#include <iomanip>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "detail/entry_points.h"
#include "drawing_names.h"
#include "host/kf_records.h"
#include "kfmain/project_reader.h"
#include "plothost/canvas.h"
#include "plothost/gbk.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "plothost/recording_host.h"
#include "plothost/trace.h"
#include "system/system.h"
#include "work_folder.h"

namespace kfhost {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kPileDetailUnit = 19;   // the module closes it after a single-pile detail

// Routes the system layer's message boxes to the host for a scope.
class ScopedMessageBoxes {
public:
    explicit ScopedMessageBoxes(PlotHost& host)
    {
        sys::set_message_box_handler(
            [&host](const std::string& text_gbk, bool ok_cancel) { return host.answer_message_box(text_gbk, ok_cancel); });
    }
    ~ScopedMessageBoxes() { sys::set_message_box_handler({}); }
    ScopedMessageBoxes(const ScopedMessageBoxes&) = delete;
    ScopedMessageBoxes& operator=(const ScopedMessageBoxes&) = delete;
};

// The name of host cap type `number` as UTF-8, without its padding blanks.
std::string cap_type_name(int number)
{
    const KfName* field = CDAIS.name(number);
    if (field == nullptr) return {};
    std::string text = gbk_to_utf8(field->data(), field->size());
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

class DetailsRun {
public:
    // With a recorder, each detail's host calls are written beside its drawing.
    DetailsRun(PlotHost& host, RecordingHost* recorder, std::ostream& out) : host_(host), recorder_(recorder), out_(out)
    {
    }

    void pile(int number, int count)
    {
        if (recorder_ != nullptr) recorder_->clear();
        const std::string name = names_.unique(pile_drawing_name(number));
        host_.canvas().name_next_drawing(name);
        const std::string file = "PILE.T";
        const int32_t length = static_cast<int32_t>(file.size());
        host_.OPENFILE(kPileDetailUnit, file.data(), length, length);
        DRAWPILEXT(number);
        finish("pile", number, count, name);
    }

    void cap(int number, int count)
    {
        if (recorder_ != nullptr) recorder_->clear();
        const std::string name = names_.unique(cap_drawing_name(cap_type_name(number), number));
        host_.canvas().name_next_drawing(name);
        host_.canvas().start("CAP.T", std::nullopt);
        DRAWCTXT(number);
        finish("cap", number, count, name);
    }

    int drawn() const { return drawn_; }

private:
    void finish(const char* kind, int number, int count, const std::string& name)
    {
        host_.canvas().finish();   // a single-pile detail has usually closed its unit itself
        if (recorder_ != nullptr) write_detail_trace(name);
        ++drawn_;
        out_ << kind << " detail " << number << " of " << count << ": " << name << "\n";
    }

    void write_detail_trace(const std::string& name)
    {
        const fs::path file = host_.options().output_dir / (name + ".trace.jsonl");
        std::ofstream trace(file, std::ios::binary);
        write_trace(trace, recorder_->calls);
        if (!trace) throw std::runtime_error("cannot write " + file.string());
        recorder_->clear();
    }

    PlotHost& host_;
    RecordingHost* recorder_;
    std::ostream& out_;
    DrawingNames names_;
    int drawn_ = 0;
};

} // namespace

void prepare(const RunOptions& options)
{
    std::string message;
    if (!kfproject::load_project(options.project_dir / "project.json", message)) throw std::runtime_error(message);
    prepare_work_folder(options.project_dir, options.out_dir);
}

PlotHostOptions host_options(const RunOptions& options)
{
    const fs::path out = fs::absolute(options.out_dir);
    PlotHostOptions host;
    host.output_dir = out;
    host.work_dir = out;
    host.config_dir = options.config_dir.empty() ? out : fs::absolute(options.config_dir);
    host.png = options.png;
    return host;
}

int run_details(const RunOptions& options, std::ostream& out, std::ostream& err)
{
    const auto start = std::chrono::steady_clock::now();
    try {
        prepare(options);
        PlotHost host(host_options(options));
        RecordingHost recorder(&host);
        ScopedHost installed(options.trace ? static_cast<HostOps*>(&recorder) : &host);
        ScopedMessageBoxes boxes(host);
        ScopedCurrentFolder in_work(options.out_dir);

        INITPILECTXT();
        int32_t piles = 0;
        int32_t caps = 0;
        GETPILEXTNUM(piles);
        GETCTXTNUM(caps);
        DetailsRun run(host, options.trace ? &recorder : nullptr, out);
        for (int i = 1; i <= piles; ++i) run.pile(i, piles);
        for (int i = 1; i <= caps; ++i) run.cap(i, caps);

        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        out << run.drawn() << " details drawn, " << host.canvas().files_written().size() << " files written to "
            << options.out_dir.string() << " in " << std::fixed << std::setprecision(2) << took.count() << " s\n";
        return 0;
    } catch (const std::exception& e) {
        err << "kfhost: " << e.what() << "\n";
        return 1;
    }
}

int run_selftest(const RunOptions& options, std::ostream& out, std::ostream& err)
{
    try {
        prepare(options);
        auto host = std::make_unique<PlotHost>(host_options(options));
        ScopedHost installed(host.get());
        ScopedMessageBoxes boxes(*host);
        ScopedCurrentFolder in_work(options.out_dir);
        out << "self-test in " << options.out_dir.string() << "\n" << std::flush;
        MYTEST();   // ends the process
    } catch (const std::exception& e) {
        err << "kfhost: " << e.what() << "\n";
        return 1;
    }
}

} // namespace kfhost
