/*
 * Answers queries on the call log and supplies two helpers for logging arguments: the sizes of
 * arrays that no count precedes, and the cut of a text at its NUL.
 */
#include "plothost/recording_host.h"

#include <cstring>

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

long long RecordingHost::fixed_size(const char* op, std::size_t position)
{
    // DIMLINE(nchar, text, length, sizes(10), ...).
    constexpr std::size_t kDimSizesAt = 3;
    constexpr long long kDimSizes = 10;
    // Positions count from 0, like the tuple index that input_array passes in.
    if (std::strcmp(op, "DIMLINE") == 0 && position == kDimSizesAt) return kDimSizes;
    // INSERTBLOCK(block, mode, x, y, z, xform(9)).
    constexpr std::size_t kBlockTransformAt = 5;
    constexpr long long kBlockTransform = 9;
    if (std::strcmp(op, "INSERTBLOCK") == 0 && position == kBlockTransformAt) return kBlockTransform;
    return -1;
}

std::string RecordingHost::text_bytes(const char* text, std::size_t len)
{
    if (text == nullptr) return {};
    // The search stops at len, so a text without a NUL is not read past its length.
    const void* nul = std::memchr(text, '\0', len);
    return std::string(text, nul != nullptr ? static_cast<const char*>(nul) - text : len);
}
