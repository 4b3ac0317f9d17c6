// Any bytes given as a drawing-style file are read over the built-in table:
// lines that are no entry are refused, the others replace or add entries, and
// every name the table holds, or does not, answers.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "drawstyle/style_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    StyleTable table = StyleTable::defaults();
    std::istringstream in(text);
    table.read(in);
    // A name from the input, and its first two words, whatever they are.
    std::istringstream words(text);
    std::string a, b, c;
    words >> a >> b >> c;
    (void)table.find_layer(b);
    (void)table.text(b, c);
    (void)table.find_layer("");
    return 0;
}
