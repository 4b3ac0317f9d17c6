// Names of the drawing files of the details run: pile-03 for the detail of
// pile type 3, cap-ZCT-2 for the cap type named ZCT-2.
#pragma once

#include <set>
#include <string>

namespace kfhost {

std::string pile_drawing_name(int number);

// The cap type's name (UTF-8) made safe for a file name: letters, digits,
// '-', '_', '.' and non-ASCII characters are kept, everything else becomes
// '_', leading dots are dropped; a blank name gives the cap type's number.
std::string cap_drawing_name(const std::string& name, int number);

// PREFIX and NAME made safe in the same way: section-TJ-1 for the
// strip-footing section named TJ-1.
std::string named_drawing(const std::string& prefix, const std::string& name, int number);

// Drawing names handed out so far; a repeated one gets "-2", "-3", ... .
class DrawingNames {
public:
    std::string unique(const std::string& name);

private:
    std::set<std::string> used_;
};

} // namespace kfhost
