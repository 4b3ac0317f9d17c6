/*
 * Draws one dimension line for a chain of spans and labels it with a shortened list of their
 * lengths. DIMREPEAT rounds the spans into count and value arrays, COMPRESSNUMBER folds these in
 * place, and RepeatText joins the resulting groups into the label. The line itself is placed from
 * the unrounded total, so rounding affects only the text. The arrays are passed as raw pointers
 * with 1-based entry numbers, and each value entry takes two slots.
 */
#include "draw/repeat_dimension.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "draw/dimensions.h"
#include "host/draw_style.h"
#include "host/ph.h"
#include "rt/edit_descriptors.h"
#include "rt/truth.h"

namespace {

constexpr int kNumberWidth = 4;
constexpr int32_t kRightSide = -1;

int32_t& value1(int32_t* v, int32_t i) { return v[2 * (i - 1)]; }
int32_t& value2(int32_t* v, int32_t i) { return v[2 * (i - 1) + 1]; }

// A folded entry is marked by count 0 and its repeats are added to the first of the run: 100, 100,
// 100, 50 gets the counts 3, 0, 0, 1.
void fold_runs(int32_t n, int32_t* cnt, int32_t* v)
{
    for (int32_t i = 1; i < n; ++i) {
        if (cnt[i - 1] != 1) continue;
        for (int32_t j = i + 1; j <= n; ++j) {
            if (cnt[j - 1] != 1) continue;
            if (value1(v, j) != value1(v, i)) break;
            ++cnt[i - 1];
            cnt[j - 1] = 0;
        }
    }
}

// Works only on entries still counted once, so it must follow fold_runs. The values 50, 70, 50,
// 70, 200 get the counts 2, 0, 0, 0, 1, with 70 stored as the second value of entry 1.
void fold_pairs(int32_t n, int32_t* cnt, int32_t* v)
{
    for (int32_t i = 1; i <= n - 2; ++i) {
        if (cnt[i - 1] != 1 || cnt[i] != 1) continue;
        for (int32_t j = i + 2; j + 1 <= n; j += 2) {
            if (cnt[j - 1] != 1 || cnt[j] != 1) continue;
            if (value1(v, j) != value1(v, i) || value1(v, j + 1) != value1(v, i + 1)) break;
            // The second value is moved into entry i at the first match only; later matches just
            // raise the count.
            if (cnt[i] != 0) {
                cnt[i] = 0;
                value2(v, i) = value1(v, i + 1);
            }
            ++cnt[i - 1];
            cnt[j - 1] = cnt[j] = 0;
        }
    }
}

// Copying in place works because kept never exceeds i, so no entry is overwritten before it has
// been read.
void compact(int32_t& n, int32_t* cnt, int32_t* v)
{
    int32_t kept = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (cnt[i - 1] == 0) continue;
        ++kept;
        cnt[kept - 1] = cnt[i - 1];
        value1(v, kept) = value1(v, i);
        value2(v, kept) = value2(v, i);
    }
    n = kept;
}

// The chain's text, built piece by piece as the host squeezes it.
class RepeatText {
public:
    RepeatText() { text_.fill(' '); }

    // Writes the pieces of one group one after the other, each at the next
    // place after the host has squeezed out the blanks; false, writing
    // nothing, when the group does not fit the text.
    bool add(const std::vector<std::string>& pieces)
    {
        // The size is summed before squeezing, so blanks inside the pieces count towards the
        // limit. Checking the whole group first keeps a group from being written in part.
        std::size_t size = 0;
        for (const std::string& p : pieces) size += p.size();
        if (static_cast<std::size_t>(next_ - 1) + size > kRepeatText) return false;
        for (const std::string& p : pieces) {
            std::memcpy(text_.data() + next_ - 1, p.data(), p.size());
            PH_SQUEEZE(text_.data(), kRepeatText);
            // The next piece goes right after the last non-blank character; the clamp keeps next_
            // between 1 and kRepeatText + 1.
            next_ = std::clamp(PH_LENTRIM(text_.data(), kRepeatText), 0, kRepeatText) + 1;
        }
        return true;
    }
    // Blanks the closing "+" and gives the length left.
    int32_t finish()
    {
        const int32_t length = next_ - 1;
        if (length < 1) return 0;
        // Each group ends in "+", so the last character is a surplus one even when the text was
        // cut short.
        text_[static_cast<std::size_t>(length - 1)] = ' ';
        return length - 1;
    }
    const char* data() const { return text_.data(); }

private:
    std::array<char, kRepeatText> text_;
    int next_ = 1;
};

// The pieces of one group: its count when it repeats, then its value or pair.
std::vector<std::string> group_pieces(int32_t cnt, int32_t a, int32_t b)
{
    std::vector<std::string> pieces;
    if (cnt > 1) pieces.push_back(rt::format_I(cnt, kNumberWidth) + "x");
    const std::string va = rt::format_I(a, kNumberWidth);
    pieces.push_back(b == 0 ? va + "+" : "(" + va + "+" + rt::format_I(b, kNumberWidth) + ")+");
    return pieces;
}

template <std::size_t N>
void say(const char (&message)[N])
{
    PH_PROMPT(message, static_cast<int>(N - 1));
}

}  // namespace

// Each entry must arrive with count 1 and second value 0: other counts are not folded, and a
// leftover second value would be printed as a pair.
void COMPRESSNUMBER(int32_t& N, int32_t* CNT, int32_t* V)
{
    if (N <= 0) {
        N = std::max(N, 0);
        return;
    }
    fold_runs(N, CNT, V);
    fold_pairs(N, CNT, V);
    compact(N, CNT, V);
}

void DIMREPEAT(const float& X0, const float& Y0, int32_t& N, const float* SPANS, const float& A, float& GAP,
               float& EXT, const float& /*OVER*/, const float& SCALE)
{
    int32_t n = std::max(N, 0);
    if (n > kRepeatSpans) {
        n = kRepeatSpans;
        say("标注尺寸超过100段, 只标注前100段 \\");
    }
    std::array<int32_t, kRepeatSpans> cnt{};
    std::array<int32_t, 2 * kRepeatSpans> v{};
    float total = 0.0f;
    for (int32_t i = 1; i <= n; ++i) {
        total += SPANS[i - 1];
        cnt[static_cast<std::size_t>(i - 1)] = 1;
        // Rounds to the nearest multiple of 5: 123 / 5 is 24.6, which becomes 25 and then 125.
        value1(v.data(), i) = 5 * rt::NINT(SPANS[i - 1] / 5.0f);
    }
    const float ex = X0 + total * std::cos(A);
    const float ey = Y0 + total * std::sin(A);

    COMPRESSNUMBER(n, cnt.data(), v.data());
    N = n;
    RepeatText text;
    bool whole = true;
    for (int32_t i = 1; i <= n && whole; ++i)
        whole = text.add(group_pieces(cnt[static_cast<std::size_t>(i - 1)], value1(v.data(), i), value2(v.data(), i)));
    if (!whole) say("尺寸文字超过200个字符, 已截断 \\");
    const int32_t length = text.finish();

    float l1[4] = {}, l2[4] = {};
    const int32_t side = kRightSide;
    PH_OFFSETLINE(X0, Y0, ex, ey, l1[0], l1[1], l1[2], l1[3], GAP, side);
    // Puts the second line further out on the same side: GAP -300 with EXT 200 gives -500.
    const float second = std::copysign(std::fabs(std::fabs(GAP) + EXT), GAP);
    PH_OFFSETLINE(X0, Y0, ex, ey, l2[0], l2[1], l2[2], l2[3], second, side);
    SETLAYERPEN("基础标注尺寸");
    // GAP and EXT are overwritten only after both offset lines have used them. This comes before
    // the exit for an empty text, so the caller gets the new values in that case too.
    GAP = -1.0f;
    EXT = std::hypot(l2[0] - l1[0], l2[1] - l1[1]);
    if (length <= 0) return;
    const float over = -1.0f;
    const float unused = 0.0f;
    const int32_t iend = 1;
    const int32_t ipos = 3;
    DIMA(l1[2], l1[3], l1[0], l1[1], over, EXT, unused, iend, ipos, SCALE, text.data(), kRepeatText, length);
}
