// The values of a text table file, read one after the other: numbers
// separated by blanks, commas or line ends.  A field of asterisks stands for
// a value that did not fit its field when the file was written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TextValues {
public:
    enum class Got { Value, Unfit, End, Bad };

    // Reads the whole file NAME on unit UNIT; false when it cannot be opened.
    bool open(int unit, std::string_view name);

    // The next value into V (Value), or what stands in its place.
    Got next(float& v);

private:
    std::vector<std::string> tokens_;
    std::size_t next_ = 0;
};
