// The stand-in host object: what a real run installs in m_pCfg.
//
// It keeps one drawing at a time: PH_OPENFILE / PH_OPENDRAW start one and
// PH_CLOSEFILE / PH_CLOSEDRAW write it as an SVG file (and a PNG when asked
// for) into the output folder; the solid bodies of the 3-D view land in it
// as wire frames in one axonometric view (solid_view.h).  It computes the
// geometry and text services, hands out file units and folders, and answers
// picks, menus, questions and screens from a script.  Operations that only
// mark a place in the host's work are noted in the event log and otherwise
// do nothing.
//
// The work is split by concern: canvas.h (drawing files, pens, rendering),
// script.h (scripted answers), and the geometry and text services; this class
// only holds them together.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/host_ops.h"

class Canvas;
class Script;
struct Block;

struct PlotHostOptions {
    std::filesystem::path output_dir = ".";   // where finished drawings go
    std::filesystem::path work_dir = ".";     // PH_GETPATH "WORK"
    std::filesystem::path program_dir = ".";  // PH_GETPATH "KF"
    std::filesystem::path config_dir = ".";   // PH_GETCFGDIR
    bool png = false;                         // also render each drawing as PNG
    bool images_in_background = false;        // paint PNGs while the module draws on (canvas.h)
    // Drawing units per paper millimetre of a drawing that sets no window
    // (the project's paper scale); 0 fits such a drawing to an A3 sheet.
    double paper_scale = 0.0;
    // Given the text (UTF-8) of every message the module shows: PH_MSG,
    // PH_MSGBOX and the system layer's message boxes.
    std::function<void(const std::string& text)> on_message;
};

class PlotHost : public HostOps {
public:
    explicit PlotHost(PlotHostOptions options = {});
    ~PlotHost() override;
    PlotHost(const PlotHost&) = delete;
    PlotHost& operator=(const PlotHost&) = delete;

    const PlotHostOptions& options() const { return options_; }
    Canvas& canvas() { return *canvas_; }
    Script& script() { return *script_; }

    // Prompts, messages and the calls that only mark a place, in order.
    const std::vector<std::string>& events() const { return events_; }
    void note(std::string event) { events_.push_back(std::move(event)); }

    // A message box of the system layer: logs its text and answers from the
    // script, 1 OK or 2 Cancel.  A box with only an OK button takes no answer.
    int answer_message_box(const std::string& text_gbk, bool ok_cancel);

#define HOST_OP(RET, NAME, PARAMS, ARGS) RET NAME PARAMS override;
#include "host/host_ops.def"
#undef HOST_OP

private:
    // Notes a message shown as `kind` and hands its text on.
    void show_message(const char* kind, const std::string& text);

    PlotHostOptions options_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Script> script_;
    std::vector<std::string> events_;
    std::set<int32_t> units_;  // handed out by GETUNIT and not given back
    std::map<int32_t, std::shared_ptr<const Block>> blocks_;  // loaded by LOADBLOCK (block.h)
};
