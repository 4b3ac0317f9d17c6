/*
 * Collects label and value lines in two parallel buffers, lets the host edit the values in place,
 * and reads them back by line number.
 */
#include "geology/screens/param_screen.h"

#include "host/ph.h"
#include "rt/truth.h"

namespace {
constexpr int32_t kEscKey = 1;
}

int ParamScreen::add(std::string_view text, std::string_view type, float value)
{
    std::string label(text);
    // Only pads: at width 20 a shorter text puts the type code in column 21, a longer one pushes
    // it right.
    if (static_cast<int>(label.size()) < width_) label.resize(static_cast<std::size_t>(width_), ' ');
    label += type;
    // Keeps line k at offset 80(k-1) in the joined labels.
    label.resize(kLabelLength, ' ');
    labels_ += label;
    values_.push_back(value);
    return lines();
}

bool ParamScreen::show(int a)
{
    const int32_t n = lines(), width = width_, position = a;
    int32_t key = 0;
    PH_PARAMSCREEN(1, n, 10, position, 1, n, width, labels_.data(), kLabelLength, values_.data(), key);
    return key != kEscKey;
}

float ParamScreen::value(int line) const { return line >= 1 && line <= lines() ? values_[static_cast<std::size_t>(line - 1)] : 0.0f; }

int ParamScreen::integer(int line) const { return static_cast<int>(rt::INT(value(line))); }

bool ParamScreen::set(int line) const { return rt::NINT(value(line)) == 1; }
