#include "loader/kfsr_parameters.h"

#include <bit>

#include "loader/kfsr_versions.h"

namespace kfsr {

namespace {

// Word n (from 1) as an integer or a real.
class Words {
public:
    explicit Words(std::array<int32_t, ckfdat::kModelWords>& w) : w_(w) {}
    int32_t integer(int n) const { return w_[static_cast<std::size_t>(n - 1)]; }
    float real(int n) const { return std::bit_cast<float>(integer(n)); }
    void set(int n, int32_t v) { w_[static_cast<std::size_t>(n - 1)] = v; }
    void set(int n, float v) { set(n, std::bit_cast<int32_t>(v)); }

private:
    std::array<int32_t, ckfdat::kModelWords>& w_;
};

} // namespace

void set_parameter_defaults(int32_t version, std::array<int32_t, ckfdat::kModelWords>& words)
{
    Words w(words);
    const int32_t read = parameter_words(version);
    // Word 52 is cleared first, and kept only when a file carries it in range.
    if (read < 52) w.set(52, 0);
    if (read < 100) {
        if (read == 44) w.set(45, 0);
        if (version <= date::kLoads) w.set(46, 1.5f);
        w.set(47, 0.15f);
        w.set(48, 0.2f);
        w.set(50, 1.0f);
    } else {
        if (version < date::kCountedParams) w.set(51, w.real(8) * 0.001f + w.real(9));
        if (w.integer(52) < 0 || w.integer(52) > 66) w.set(52, 0);
    }
    if (!(w.real(50) >= 1.0f && w.real(50) <= 10.0f)) w.set(50, 1.0f);
    if (w.integer(54) < 1) w.set(54, 1);
    if (w.integer(54) > 2) w.set(54, 2);
}

} // namespace kfsr
