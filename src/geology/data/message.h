// How the geology and pile routines report a problem: a one-line message on
// the host's prompt line, then a key wait; the routine goes on or stops as it
// says.
#pragma once

#include <string_view>

// TEXT as shown (a prompt text ends in a blank and a backslash).
void show_problem(std::string_view text);
