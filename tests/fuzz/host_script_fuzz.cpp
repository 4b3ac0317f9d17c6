// Any bytes given as the stand-in host's answer script are loaded, and every
// answer is taken by each kind of operation: a malformed answer is an Esc, a
// spent script answers Esc, nothing crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_input.h"
#include "plothost/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("script.txt");
    const std::string& path = file.write(std::string_view(reinterpret_cast<const char*>(data), size));
    Script script;
    if (!script.load(path)) std::abort();
    for (std::size_t k = 0; !script.spent(); ++k) {
        Answer a;
        switch (k % 6) {
        case 0: a = script.take_input({AnswerKind::Point}); break;
        case 1: a = script.take({AnswerKind::Key}); break;
        case 2: a = script.take_input({AnswerKind::Menu}); break;
        case 3: a = script.take({AnswerKind::Yes, AnswerKind::No}); break;
        case 4: a = script.take_input({AnswerKind::Real, AnswerKind::Values}); break;
        default: a = script.take({AnswerKind::Ok, AnswerKind::Cancel}); break;
        }
        if (a.kind == AnswerKind::Point && a.numbers.size() != 2) std::abort();
        if (a.kind == AnswerKind::Real && a.numbers.size() != 1) std::abort();
    }
    if (!script.take({AnswerKind::Point}).spent) std::abort();
    return 0;
}
