/*
 * Turns pen codes into page colours and paper widths, and signed dash patterns into alternating on
 * and off lengths. The functions keep no state, so a result depends on the argument alone.
 */
#include "plothost/pen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::array<uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0x000000,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xAAAA00, 0x000000,
};
constexpr uint32_t kDetailColour = 0x007A6E;
constexpr int32_t kDetailCode = 115;
constexpr int32_t kFirstMicrometreWidth = 10;
constexpr double kThinnestMm = 0.05;
constexpr double kWidestMm = 2.0;

}  // namespace

uint32_t colour_rgb(int32_t code)
{
    if (code == kDetailCode) return kDetailColour;
    if (code >= 1 && code <= 15) return kPalette[static_cast<std::size_t>(code)];
    // Widened first, because the magnitude of the lowest 32-bit value does not fit in 32 bits.
    const long long magnitude = std::llabs(static_cast<long long>(code));
    if (magnitude == 0) return kPalette[0];
    // Code 16 gives 1 + 15 mod 15 = 1, and code -3 gives 3; entry 0 is never reached from here.
    return kPalette[static_cast<std::size_t>(1 + (magnitude - 1) % 15)];
}

double line_width_mm(int32_t code)
{
    constexpr std::array<double, 7> kWidths = {0.18, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0};
    if (code < 0) return kWidths[1];
    if (code >= kFirstMicrometreWidth) return std::clamp(code / 1000.0, kThinnestMm, kWidestMm);
    if (code >= static_cast<int32_t>(kWidths.size())) return kWidths.back();
    return kWidths[static_cast<std::size_t>(code)];
}

OnOffDashes on_off_dashes(const std::vector<double>& pattern)
{
    // Runs of one sign, "on" first: a pattern that starts with a gap gets an
    // empty dash in front.
    std::vector<double> runs;
    bool last_on = false;
    for (double v : pattern) {
        if (!std::isfinite(v)) return {};
        if (v == 0.0) continue;
        const bool on = v > 0.0;
        if (runs.empty() && !on) {
            runs.push_back(0.0);
            // Marks the empty dash as the last run, so the gap opens a run of its own instead of
            // being added to it.
            last_on = true;
        }
        if (!runs.empty() && on == last_on)
            runs.back() += std::fabs(v);
        else
            runs.push_back(std::fabs(v));
        last_on = on;
    }
    double total = 0.0;
    for (double v : runs) total += v;
    if (runs.empty() || total <= 0.0) return {};

    OnOffDashes out;
    // The pattern 3, -2, 1 gives runs 3, 2, 1, which become 4, 2 with offset 1: the line starts
    // with the remaining 3 of the dash, and the repeat joins 1 and 3 without a seam.
    if (runs.size() % 2 == 1) {
        // Ends in a dash: join it to the first dash and start inside that.
        out.offset = runs.back();
        runs.front() += runs.back();
        runs.pop_back();
    }
    if (runs.size() < 2) return {};  // dashes only: solid
    out.lengths = std::move(runs);
    return out;
}
