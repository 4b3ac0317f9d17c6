/*
 * Puts the text on the prompt line, then blocks until a key is pressed.
 */
#include "geology/data/message.h"

#include "host/ph.h"

void show_problem(std::string_view text)
{
    PH_PROMPT(text.data(), static_cast<int>(text.size()));
    PH_WAITKEY();
}
