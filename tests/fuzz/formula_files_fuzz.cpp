// Any bytes given as a formula file are read into formulas, and every formula
// is shortened, selected and evaluated for a few nodes and grid lines; nothing
// crashes or reads outside a text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "loads/forcallc_loads.h"
#include "loads/formula_files.h"
#include "loads/node_loads.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool filled = [] {
        for (int32_t node = 1; node <= 3; ++node)
            for (const int32_t code : {101, 102, 401, 402, 403, 405, 407, 501, 502, 503, 505, 508, 511})
                UPDATALOADSDATA(code / 100, code % 100, 1.0f, 2.0f, static_cast<float>(node), 4.0f, 5.0f, node);
        ADDLINELOADSDATA(4, 1, 1.0f, 2.0f, 3.0f, 1);
        SORTLOADDATA();
        return true;
    }();
    (void)filled;
    theNodeLoads.SetFormulas(ParseFormulaFile(std::string_view(reinterpret_cast<const char*>(data), size)));
    CHOICECOMFORMULA();
    char text[64];
    float node_values[5];
    float line_values[3];
    for (int32_t i = 0; i <= NLOAD() + 1; ++i) {
        GETBRIEFCOMFORMULA(i, text, sizeof text);
        GETSELECTEDCOMFORMULA(i, text, sizeof text);
        for (int32_t node = 0; node <= 4; ++node) GETDHZ(node, i, node_values);
        GETXHZ(1, i, line_values);
    }
    for (const CComFormula& f : theNodeLoads.Formulas()) (void)GetBriefFormula(f.text);
    return 0;
}
