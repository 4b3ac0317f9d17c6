// The load stores' part of a model file: the combination coefficients, the
// node loads and the line loads, each load under source = code / 100 and
// case = code mod 100.
#include <array>

#include "loader/kfsr_convert.h"
#include "loads/com_coef.h"
#include "loads/forcallc_loads.h"

namespace kfsr {

namespace {

// The coefficients the file does not hold: positions 11 to 14.
constexpr std::array<float, 15> kCoefficientDefaults = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.7f, 0.0f, 1.0f, 1.0f};

} // namespace

void convert_loads(const Model& m)
{
    if (!m.has_loads) return;
    // The file's loads replace every load held, so that a second load of
    // the same file gives the same stores.
    DELNODELOADDATA(0);
    DELLINELOADDATA(0);
    std::array<float, 15> coef = kCoefficientDefaults;
    for (int k = 0; k < m.coefficient_count && k < 15; ++k) coef[static_cast<std::size_t>(k)] = m.coefficients[static_cast<std::size_t>(k)];
    SETCOMCOEF(coef.data());
    for (const NodeLoad& l : m.node_loads) {
        const auto& q = l.value;
        UPDATALOADSDATA(l.code / 100, l.code % 100, q[1], q[2], q[0], q[3], q[4], l.node);
    }
    for (const LineLoad& l : m.line_loads) {
        ADDLINELOADSDATA(l.code / 100, l.code % 100, l.value[0], l.value[1], l.value[2], l.net);
    }
}

} // namespace kfsr
