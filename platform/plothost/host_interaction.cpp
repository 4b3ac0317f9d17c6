// The stand-in host's interactive operations, answered from the script
// (script.h).  Prompts, questions, menus and messages are noted in the event
// log with their texts in UTF-8.  An Esc gives the key code kEscKey and leaves
// the caller's point, choice or values as they were.
#include "plothost/gbk.h"
#include "plothost/plothost.h"
#include "plothost/script.h"
#include "plothost/services.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kEscKey = 1;        // key code of Esc
constexpr int32_t kTakenKey = 0;      // key code of a point, choice or value taken
constexpr int32_t kTrackingKey = 2;   // a pick that follows the cursor
constexpr int32_t kAnswerOk = 1;      // message box answers
constexpr int32_t kAnswerCancel = 2;
constexpr int32_t kMaxListed = 1000;  // menu items and screen lines read at most

// A text as shown to the user: decoded, without trailing blanks and without
// the blank and backslash that close a prompt.
std::string shown(const char* text, int len)
{
    const std::string_view t = svc::text_view(text, len);
    std::string s = gbk_to_utf8(t.data(), t.size());
    s.erase(s.find_last_not_of(' ') + 1);
    if (!s.empty() && s.back() == '\\') s.pop_back();
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Entry k (from 0) of an array of texts of `len` characters each.
std::string shown_item(const char* items, int len, int32_t k)
{
    return shown(items + static_cast<std::ptrdiff_t>(k) * len, len);
}

int32_t rounded(double v)
{
    const double r = std::round(std::clamp(v, -2147483648.0, 2147483647.0));
    return static_cast<int32_t>(r);
}

// The key code of a pick, key or number answer that gave no point or value.
int32_t key_of(const Answer& a) { return a.kind == AnswerKind::Key ? rounded(a.numbers[0]) : kEscKey; }

}  // namespace

void PlotHost::GETPOINT(const int32_t& /*zero*/, const float& /*xref*/, const float& /*yref*/, float& x, float& y,
                        int32_t& key)
{
    const Answer a = script().take_input({AnswerKind::Point, AnswerKind::Key});
    if (a.kind != AnswerKind::Point) {
        key = key_of(a);
        return;
    }
    x = static_cast<float>(a.numbers[0]);
    y = static_cast<float>(a.numbers[1]);
    key = kTakenKey;
}

// A pick that follows the cursor (key 2 on entry) also takes a cursor move,
// and answers it with key 2.
void PlotHost::GETPOINT2(const int32_t& /*zero*/, const float& /*xref*/, const float& /*yref*/, float& x, float& y,
                         int32_t& key)
{
    const bool tracking = key == kTrackingKey;
    const Answer a = script().take_input({AnswerKind::Point, AnswerKind::Track, AnswerKind::Key});
    if (a.kind != AnswerKind::Point && a.kind != AnswerKind::Track) {
        key = key_of(a);
        return;
    }
    x = static_cast<float>(a.numbers[0]);
    y = static_cast<float>(a.numbers[1]);
    key = a.kind == AnswerKind::Track && tracking ? kTrackingKey : kTakenKey;
}

void PlotHost::CURSORPOS(float& x, float& y)
{
    const Answer a = script().take({AnswerKind::Point});
    if (a.kind != AnswerKind::Point) return;
    x = static_cast<float>(a.numbers[0]);
    y = static_cast<float>(a.numbers[1]);
}

void PlotHost::WAITKEY() { script().take({AnswerKind::Key}); }

int32_t PlotHost::ESCPRESSED() { return script().escaped() ? 1 : 0; }

void PlotHost::PROMPT(const char* text, int text_len) { note("PROMPT " + shown(text, text_len)); }

void PlotHost::CLEARPROMPT() { note("CLEARPROMPT"); }

void PlotHost::show_message(const char* kind, const std::string& text)
{
    note(kind + (" " + text));
    if (options_.on_message) options_.on_message(text);
}

void PlotHost::MSG(const char* text, int text_len) { show_message("MSG", shown(text, text_len)); }

void PlotHost::SCREENSINIT(const int32_t& /*a*/, const int32_t& /*b*/) { note("SCREENSINIT"); }

void PlotHost::ASKYN(const char* question, int question_len, char* answer, int answer_len, int32_t& n, int32_t& key)
{
    note("ASKYN " + shown(question, question_len));
    const Answer a = script().take({AnswerKind::Yes, AnswerKind::No});
    key = a.kind == AnswerKind::Esc ? kEscKey : kTakenKey;
    if (answer == nullptr || answer_len <= 0) return;
    std::memset(answer, ' ', static_cast<std::size_t>(answer_len));
    answer[0] = a.kind == AnswerKind::Yes ? 'Y' : 'N';
    n = 1;
}

void PlotHost::ASKREAL(const char* prompt, int prompt_len, const int32_t& /*n*/, float& value, int32_t& key)
{
    note("ASKREAL " + shown(prompt, prompt_len));
    const Answer a = script().take_input({AnswerKind::Real});
    if (a.kind != AnswerKind::Real) {
        key = kEscKey;
        return;
    }
    value = static_cast<float>(a.numbers[0]);
    key = kTakenKey;
}

void PlotHost::SCRINPUT(const int32_t& /*row*/, const int32_t& /*col*/, const int32_t& /*n*/, float& value,
                        const int32_t& /*attr*/, int32_t& key)
{
    const Answer a = script().take_input({AnswerKind::Real, AnswerKind::Key});
    if (a.kind != AnswerKind::Real) {
        key = key_of(a);
        return;
    }
    value = static_cast<float>(a.numbers[0]);
    key = kTakenKey;
}

void PlotHost::MENU(const int32_t& n, const char* items, int item_len, int32_t& choice, int32_t& key)
{
    std::string listed = "MENU";
    if (items != nullptr && item_len > 0)
        for (int32_t k = 0; k < std::min(n, kMaxListed); ++k) listed += (k == 0 ? " " : " | ") + shown_item(items, item_len, k);
    note(listed);
    const Answer a = script().take_input({AnswerKind::Menu});
    const int32_t k = a.kind == AnswerKind::Menu ? rounded(a.numbers[0]) : 0;
    if (k < 1 || k > n) {
        script().count_as_escape();
        key = kEscKey;
        return;
    }
    choice = k;
    key = kTakenKey;
}

void PlotHost::MSGBOX(const char* text, int text_len, int32_t& kind)
{
    show_message("MSGBOX", shown(text, text_len));
    const Answer a = script().take({AnswerKind::Ok, AnswerKind::Cancel});
    kind = a.kind == AnswerKind::Ok || a.spent ? kAnswerOk : kAnswerCancel;
}

int PlotHost::answer_message_box(const std::string& text_gbk, bool ok_cancel)
{
    show_message("MSGBOX", shown(text_gbk.data(), static_cast<int>(std::min<std::size_t>(text_gbk.size(), INT32_MAX))));
    if (!ok_cancel) return kAnswerOk;
    const Answer a = script().take({AnswerKind::Ok, AnswerKind::Cancel});
    return a.kind == AnswerKind::Ok || a.spent ? kAnswerOk : kAnswerCancel;
}

void PlotHost::PARAMSCREEN(const int32_t& /*mode*/, const int32_t& nlines, const int32_t& /*a3*/,
                           const int32_t& /*a4*/, const int32_t& /*a5*/, const int32_t& /*nshow*/,
                           const int32_t& /*width*/, const char* labels, int label_len, float* values, int32_t& key)
{
    const int32_t lines = std::clamp(nlines, 0, kMaxListed);
    note("PARAMSCREEN " + (labels != nullptr && label_len > 0 && lines > 0 ? shown_item(labels, label_len, 0) : ""));
    const Answer a = script().take({AnswerKind::Values});
    if (a.kind != AnswerKind::Values || values == nullptr) {
        key = kEscKey;
        return;
    }
    const std::size_t given = std::min(a.numbers.size(), static_cast<std::size_t>(lines));
    for (std::size_t k = 0; k < given; ++k) values[k] = static_cast<float>(a.numbers[k]);
    key = kTakenKey;
}
