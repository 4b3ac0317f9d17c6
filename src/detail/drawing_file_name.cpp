#include "detail/drawing_file_name.h"

#include <string>

#include "rt/edit_descriptors.h"
#include "rt/text_field.h"

DrawingFileName drawing_file_name(std::string_view stem)
{
    DrawingFileName name{};
    rt::set_field_nul(name.data(), name.size(), std::string(stem) + "00.T");
    // The sheet number, written into the sixth character in a one-digit field.
    constexpr std::size_t kNumberPosition = 5;
    const std::string number = rt::format_I(1, 1);
    name[kNumberPosition] = number[0];
    return name;
}
