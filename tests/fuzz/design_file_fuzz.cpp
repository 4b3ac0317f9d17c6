// Any bytes given as a section file of kfhost design are either read or
// refused with a message naming the field; a file that is read designs
// (its first few combinations) without crashing or reading past a table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "design_file.h"
#include "kfmain/json_fields.h"
#include "rcdesign/biax_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kfhost::DesignFile f;
    try {
        f = kfhost::read_design_text(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const kfproject::ProjectError& e) {
        if (std::string_view(e.what()).substr(0, 10) != "fuzz.json:") std::abort();
        return 0;
    }
    if (f.rows.empty()) std::abort();
    // A few combinations keep one input fast.
    BIAX_DRIVER_IN in;
    in.code = f.code;
    in.count = static_cast<int32_t>(f.rows.size() < 3 ? f.rows.size() : 3);
    in.rows = f.rows.data();
    in.as = f.cover;
    in.l0x = f.l0x;
    in.l0y = f.l0y;
    in.fy = f.fy;
    in.concrete = f.concrete;
    in.unitWeight = f.unit_weight;
    in.grade = f.seismic_grade;
    BIAX_SECTION sec = f.section;
    BIAX_DRIVER_OUT out;
    BIAX_DRIVER(in, sec, out);
    return 0;
}
