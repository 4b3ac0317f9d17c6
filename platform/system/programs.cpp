// Starting a program and waiting for it, without a command interpreter.
#include "system/system.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace sys {

namespace {

// The exit status of a finished child, or 128 + the signal that ended it.
int exit_status_of(int wait_status)
{
    if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
    if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
    return -1;
}

}  // namespace

std::optional<int> run_program(std::string_view program, const std::vector<std::string>& args)
{
    const std::optional<std::string> path = resolve_existing(program);
    if (!path) return std::nullopt;
    std::vector<std::string> strings;
    strings.reserve(args.size() + 1);
    strings.push_back(*path);
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawn(&pid, path->c_str(), nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
    int wait_status = 0;
    while (waitpid(pid, &wait_status, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    return exit_status_of(wait_status);
}

}  // namespace sys
