/*
 * Runs real system programs through sys::run_program and compares the exit status, or the empty
 * optional when the program cannot be started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/system.h"

namespace {

struct RunCase {
    const char* program;
    std::vector<std::string> args;
    std::optional<int> status;
};

class RunProgram : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunProgram, GivesTheExitStatusOrAFailure)
{
    const RunCase& c = GetParam();
    EXPECT_EQ(sys::run_program(c.program, c.args), c.status) << c.program;
}

// The test program exits with 0 if its outer arguments are equal, which needs each to arrive whole
// and unexpanded. A program ended by a signal reports 128 plus the signal number, so kill -9 gives
// 137.
INSTANTIATE_TEST_SUITE_P(
    Programs, RunProgram,
    ::testing::Values(RunCase{"/bin/true", {}, 0}, RunCase{"/bin/false", {}, 1},
                      RunCase{"/no/such/program", {}, std::nullopt}, RunCase{"", {}, std::nullopt},
                      RunCase{"/etc/passwd", {}, std::nullopt},  // not executable
                      RunCase{"/tmp", {}, std::nullopt},           // a folder
                      // Arguments reach the program as they are: no shell splits or expands them.
                      RunCase{"/usr/bin/test", {"a; exit 3", "=", "a; exit 3"}, 0},
                      RunCase{"/usr/bin/test", {"*", "=", "*"}, 0},
                      RunCase{"/bin/sh", {"-c", "exit 7"}, 7},
                      RunCase{"/bin/sh", {"-c", "kill -9 $$"}, 128 + 9}));

}  // namespace
