#include "draw/text_panels.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "host/ph.h"
#include "rt/edit_descriptors.h"
#include "rt/text_field.h"
#include "rt/truth.h"

namespace {

constexpr int kLine = 80;        // the caller's text
constexpr int kEnter = 10;       // the key code the dialogs tell apart
constexpr int kTextAttr = 271;   // prompt and message texts
constexpr int kInputAttr = 266;  // the input field
constexpr int kRow = 19;         // row of the prompt and the input field
constexpr int kFirstRow = 17;    // row of the first half of a split prompt
constexpr int kTextCol = 10;

// The caller's text with room after the prompt for the default marker and the
// colon, so that even an 80-character prompt keeps them inside the work text.
using WorkText = std::array<char, kLine + 8>;

WorkText copy_text(const char* text, int len)
{
    WorkText t;
    t.fill(' ');
    if (text != nullptr && len > 0) std::memcpy(t.data(), text, static_cast<std::size_t>(std::min(len, kLine)));
    return t;
}

void put(WorkText& t, int pos, std::string_view s)  // pos from 1
{
    std::memcpy(t.data() + pos - 1, s.data(), s.size());
}

// Writes " <", the default and ">" after the L characters of the prompt.
void mark_default(WorkText& t, int l, const std::string& shown)
{
    put(t, l + 1, " <");
    put(t, l + 3, shown);
    put(t, l + 3 + static_cast<int>(shown.size()), ">");
}

// One showing of a one-line input panel.
struct InputPanel {
    int top = 34;            // top row of the saved area; the frame starts one lower
    int width = 0;           // right column of the panel
    const WorkText* first = nullptr;  // first half of a split prompt, or none
    int first_chars = 0;
    const WorkText* prompt = nullptr;
    int prompt_chars = 0;    // up to and including the colon
    int field_col = 0;       // first column of the input field
    int field_end = 0;       // its last column
};

// Shows the panel, takes one input and restores the screen: the number typed
// and the key that ended the input.
float ask(const InputPanel& p, int32_t& key)
{
    const int32_t work_len = static_cast<int32_t>(WorkText().size());
    int32_t flag = 0;  // save the screen
    PH_SCRSAVE(p.top, 42, 7, p.width, flag);
    PH_PANELMODE(0);
    PH_SCRPANEL(p.top + 1, 42, 8, p.width, 1, 1);
    if (p.first != nullptr) PH_SCRTEXT(p.first_chars, p.first->data(), work_len, kFirstRow, kTextCol, kTextAttr);
    PH_SCRTEXT(p.prompt_chars, p.prompt->data(), work_len, kRow, kTextCol, kTextAttr);
    PH_SCRBOX(kRow, kRow, p.field_col, p.field_end, 1);
    float value = 0.0f;
    PH_SCRINPUT(kRow, p.field_col, 1, value, kInputAttr, key);
    PH_PANELMODE(1);
    flag = 1;  // restore it
    PH_SCRSAVE(p.top, 42, 7, p.width, flag);
    return value;
}

// Asks until the input ends with another key than Enter (the number typed), or
// with Enter when a default is offered (the default).  Without a host, or once
// the stand-in's script is spent (Esc), the first showing ends it.
template <class Number>
Number ask_number(const InputPanel& p, bool has_default, const Number& fallback, Number (*convert)(float))
{
    for (;;) {
        int32_t key = 0;
        const Number typed = convert(ask(p, key));
        if (key != kEnter) return typed;
        if (has_default) return fallback;
    }
}

int32_t rounded(float v) { return rt::NINT(v); }
float unrounded(float v) { return v; }

int prompt_length(const int32_t& n) { return std::clamp<int32_t>(n, 0, kLine); }

}  // namespace

void DIALOG1(const int32_t& N, const char* TEXT, int TEXT_len, const int32_t& FLAG, const int32_t& DEFAULT,
             int32_t& RESULT)
{
    WorkText t = copy_text(TEXT, TEXT_len);
    const int n = prompt_length(N);
    const int pad = FLAG != 0 ? 5 : 0;
    int l = n;
    int wide = 0;
    int w = n + pad + 15;
    WorkText first{};
    int n1 = 0;
    if (w > kLine) {
        n1 = std::min(n, 56);
        first.fill(' ');
        std::memcpy(first.data(), t.data(), static_cast<std::size_t>(n1));
        l = n - n1;
        std::memmove(t.data(), t.data() + n1, static_cast<std::size_t>(l));
        wide = 1;
        w = std::max(n1 + 12, l + pad + 15);
    }
    if (FLAG != 0) mark_default(t, l, rt::format_I(DEFAULT, 2));
    put(t, l + pad + 1, ":");

    InputPanel p;
    p.top = 34 - 4 * wide;
    p.width = w;
    if (wide != 0) {
        p.first = &first;
        p.first_chars = n1;
    }
    p.prompt = &t;
    p.prompt_chars = l + pad + 1;
    p.field_col = l + pad + 11;
    p.field_end = w - 1;
    RESULT = ask_number<int32_t>(p, FLAG != 0, DEFAULT, rounded);
}

void DIALOG2(const int32_t& N, const char* TEXT, int TEXT_len, const int32_t& FLAG, const float& DEFAULT,
             float& RESULT)
{
    WorkText t = copy_text(TEXT, TEXT_len);
    const int n = prompt_length(N);
    const int pad = FLAG != 0 ? 7 : 0;
    if (FLAG != 0) mark_default(t, n, rt::format_F(DEFAULT, 4, 2));
    put(t, n + pad + 1, ":");

    InputPanel p;
    p.width = pad + n + 18;
    p.prompt = &t;
    p.prompt_chars = n + pad + 1;
    p.field_col = pad + n + 11;
    p.field_end = p.width - 2;
    RESULT = ask_number<float>(p, FLAG != 0, DEFAULT, unrounded);
}

void REMARK(const char* TEXT, int TEXT_len)
{
    const std::string_view text =
        TEXT == nullptr || TEXT_len <= 0 ? std::string_view() : std::string_view(TEXT, static_cast<std::size_t>(TEXT_len));
    const int32_t l = static_cast<int32_t>(rt::trim_trailing(text).size());
    const int32_t w = l + 11;
    int32_t flag = 0;  // save the screen
    PH_SCRSAVE(34, 42, 7, w, flag);
    PH_SCRPANEL(35, 42, 8, w, 1, 1);
    PH_SCRTEXT(l, TEXT, TEXT_len, kRow, kTextCol, kTextAttr);
    PH_WAITKEY();
    flag = 1;  // restore it
    PH_SCRSAVE(34, 42, 7, w, flag);
}
