/*
 * Sets up the host with its canvas and script, and answers calls that have no visible effect here
 * by writing their name and values to the event log. INSERTBLOCK is the exception: it logs the
 * call and then also draws the block's lines and texts on the canvas.
 */
#include "plothost/plothost.h"

#include <initializer_list>
#include <string>

#include "plothost/block.h"
#include "plothost/canvas.h"
#include "plothost/gbk.h"
#include "plothost/host_fields.h"
#include "plothost/script.h"
#include "plothost/text_runs.h"

namespace {

// "NAME v1 v2 ..." for the event log.
std::string event(const char* name, std::initializer_list<long long> values)
{
    // Each value follows a single space, so SCRBOX with 1, 5, 2, 40, 7 reads "SCRBOX 1 5 2 40 7".
    std::string text = name;
    for (long long v : values) text += " " + std::to_string(v);
    return text;
}

}  // namespace

// The canvas is built from options_, not from the parameter, which has been moved from by then.
// Members are initialised in the order of their declaration, so options_ must stay declared before
// canvas_.
PlotHost::PlotHost(PlotHostOptions options)
    : options_(std::move(options)),
      canvas_(std::make_unique<Canvas>(options_.output_dir, options_.png, options_.paper_scale,
                                       options_.images_in_background)),
      script_(std::make_unique<Script>())
{
}

// Defined here, where the headers of Canvas and Script are included, because unique_ptr needs the
// complete type to delete its object.
PlotHost::~PlotHost() = default;

// Calls that mark a place in the host's work: the stand-in host only notes
// them.

void PlotHost::OPEN() { note("OPEN"); }
void PlotHost::CLOSE() { note("CLOSE"); }
void PlotHost::SHUTDOWN() { note("SHUTDOWN"); }
void PlotHost::SETCMDID(const int32_t& code) { note(event("SETCMDID", {code})); }
void PlotHost::SETUPFLAG(const int32_t& value) { note(event("SETUPFLAG", {value})); }
void PlotHost::SETMODULE(int32_t value) { note(event("SETMODULE", {value})); }
void PlotHost::KINDTEXTBEGIN(const int32_t& value) { note(event("KINDTEXTBEGIN", {value})); }
void PlotHost::PANELMODE(const int32_t& flag) { note(event("PANELMODE", {flag})); }
void PlotHost::GRIDEDIT(const int32_t& flag) { note(event("GRIDEDIT", {flag})); }
void PlotHost::HELP(const int32_t& topic) { note(event("HELP", {topic})); }
void PlotHost::PROGRESS(const int32_t& percent) { note(event("PROGRESS", {percent})); }
void PlotHost::XORMODE(const int32_t& on) { note(event("XORMODE", {on})); }
void PlotHost::REGENVIEW() { note("REGENVIEW"); }
void PlotHost::FLUSHITEM() { note("FLUSHITEM"); }
void PlotHost::ENDCHART() { note("ENDCHART"); }
void PlotHost::DELLAYER(const int32_t& layer) { note(event("DELLAYER", {layer})); }

// Draws a loaded block's lines and texts where its placement puts them
// (block.h); an unknown block or another mode is only noted.
void PlotHost::INSERTBLOCK(const int32_t& block, const int32_t& mode, const float& x, const float& y, const float&,
                           const float* xform)
{
    // Logged ahead of the checks, so a call that draws nothing still leaves its entry.
    note(event("INSERTBLOCK", {block, mode}));
    const auto found = blocks_.find(block);
    if (found == blocks_.end() || mode != 1 || xform == nullptr) return;
    constexpr float kNoPoint = 9999.0f;
    // Index 8 is the highest one read, so xform must hold at least nine values.
    BlockPlacement place{xform[0], xform[1], xform[3], xform[4], xform[8]};
    // The value 9999 means that no coordinate is given on that axis, and each axis is judged
    // alone: x = 9999 with y = 250 leaves dx as xform set it and adds 250 to dy. The exact
    // comparison works because a float holds 9999 without rounding.
    if (x != kNoPoint) place.dx += x;
    if (y != kNoPoint) place.dy += y;
    for (const BlockLine& l : found->second->lines) canvas_->polyline({place.apply(l.a), place.apply(l.b)}, false);
    for (const BlockText& t : found->second->texts) {
        // Text size follows the placement's sy alone: height 4 with sy 0.5 gives 2, and 1.5 for
        // the value derived from it. The angle comes from the placement too.
        const double height = t.height * place.sy;
        TextShape shape{place.apply(t.at), height, 0.75 * height, 2, 1, place.angle_deg, {}};
        shape.runs = split_text(t.text.data(), t.text.size(), TextKind::double_byte);
        canvas_->text(std::move(shape));
    }
}

// Solid bodies belong to the host's 3-D view: host_solids.cpp.

// The character-cell screen of the host's text mode: noted, not shown.

void PlotHost::SCRTEXT(const int32_t& nchar, const char* text, int text_len, const int32_t& row, const int32_t& col,
                       const int32_t& attr)
{
    // The log puts row, column and attribute before the text, unlike the parameter order, so the
    // free text comes last. It is converted from GBK to UTF-8 on the way.
    note(event("SCRTEXT", {row, col, attr}) + " " + gbk_to_utf8(text, used_length(nchar, text_len)));
}

void PlotHost::SCRBOX(const int32_t& row1, const int32_t& row2, const int32_t& col1, const int32_t& col2,
                      const int32_t& colour)
{
    note(event("SCRBOX", {row1, row2, col1, col2, colour}));
}

void PlotHost::SCRFILL(const int32_t& row1, const int32_t& row2, const int32_t& col1, const int32_t& col2,
                       const int32_t& a5, const int32_t& a6)
{
    note(event("SCRFILL", {row1, row2, col1, col2, a5, a6}));
}

// The flag comes by reference but is only read for the log, so the caller gets back the value it
// passed in.
void PlotHost::SCRSAVE(const int32_t& top, const int32_t& bottom, const int32_t& left, const int32_t& right,
                       int32_t& flag)
{
    note(event("SCRSAVE", {top, bottom, left, right, flag}));
}

void PlotHost::SCRPANEL(const int32_t& top, const int32_t& bottom, const int32_t& left, const int32_t& right,
                        const int32_t& a5, const int32_t& a6)
{
    note(event("SCRPANEL", {top, bottom, left, right, a5, a6}));
}
