// The self-test ends the process that runs it, so kfhost runs it in a child
// process and reads how the child ended.
#pragma once

#include <functional>
#include <string>

namespace kfhost {

struct SelfTestResult {
    bool exited = false;   // ended by exit, with `status`
    int status = 0;
    int signal = 0;        // else the signal that ended it (0: it could not be started)

    bool passed() const { return exited && status == 0; }
    // How the child ended, for a message.
    std::string reason() const;
};

// Runs `body` in a child process and waits for it; the child ends with status
// 1 when `body` returns or throws instead of ending the process itself.
SelfTestResult run_in_child(const std::function<void()>& body);

} // namespace kfhost
