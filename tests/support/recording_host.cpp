/*
 * Answers questions about the recorded calls by walking the log in order and returning copies,
 * which later calls do not change.
 */
#include "support/recording_host.h"

std::vector<LoggedCall> RecordingHost::of(const std::string& op) const
{
    std::vector<LoggedCall> out;
    for (const LoggedCall& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

std::vector<std::string> RecordingHost::names() const
{
    std::vector<std::string> out;
    out.reserve(calls.size());
    for (const LoggedCall& c : calls) out.push_back(c.op);
    return out;
}
