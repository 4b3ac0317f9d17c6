/*
 * Forks a child to run the given body and turns its wait status into a SelfTestResult for the
 * parent.
 */
#include "self_test_child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>


namespace kfhost {

std::string SelfTestResult::reason() const
{
    if (exited) return "it ended with status " + std::to_string(status);
    if (signal != 0) return std::string("it was ended by signal ") + std::to_string(signal) + " (" + strsignal(signal) + ")";
    return "it could not be started";
}

SelfTestResult run_in_child(const std::function<void()>& body)
{
    // Output still buffered at the fork would exist in both processes and could be printed twice.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        try {
            body();
        } catch (const std::exception& e) {
            std::cerr << "kfhost: " << e.what() << "\n";
        }
        std::cerr.flush();
        // Ends the child at once, without running the exit handlers inherited from the parent.
        _exit(1);
    }
    int wstatus = 0;
    // A wait interrupted by a signal is repeated; other errors give the default result.
    while (waitpid(child, &wstatus, 0) < 0) {
        if (errno != EINTR) return {};
    }
    SelfTestResult result;
    if (WIFEXITED(wstatus)) {
        result.exited = true;
        result.status = WEXITSTATUS(wstatus);
    } else if (WIFSIGNALED(wstatus)) {
        result.signal = WTERMSIG(wstatus);
    }
    return result;
}

} // namespace kfhost
