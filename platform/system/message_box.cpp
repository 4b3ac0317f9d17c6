/*
 * Hands each message to the handler set last and returns its answer, or kAnswerOk at once while no
 * handler is set.
 */
#include "system/system.h"

#include <utility>

namespace sys {

namespace {

MessageBoxHandler& handler_cell()
{
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

void set_message_box_handler(MessageBoxHandler handler) { handler_cell() = std::move(handler); }

int message_box(const std::string& text_gbk, bool ok_cancel)
{
    const MessageBoxHandler& handler = handler_cell();
    return handler ? handler(text_gbk, ok_cancel) : kAnswerOk;
}

}  // namespace sys
