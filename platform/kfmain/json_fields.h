// Checked reading of the fields of a project file.  Every value is read
// through a Node that knows its place in the file ("caps[2].node"), so that
// a bad value is reported with the file, the item and the field.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "kfmain/shown_text.h"

namespace kfproject {

// A fault in a project file; what() is the whole message.
class ProjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Node {
public:
    Node(const nlohmann::json& value, std::string file, std::string path)
        : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

    const nlohmann::json& value() const { return *value_; }
    const std::string& path() const { return path_; }

    // Throws the message "FILE: PATH: what".
    [[noreturn]] void fail(std::string_view what) const;

    // The object's members; throws when this is not an object or has a
    // member not in `known`.
    void expect_object(std::initializer_list<std::string_view> known) const;

    bool has(std::string_view key) const;
    Node member(std::string_view key) const;   // required member
    Node element(std::size_t index) const;     // element of an array

    // Length of an array of at most `limit` elements; `what` names the
    // elements in the message ("caps placed").
    std::size_t array_size(std::size_t limit, std::string_view what) const;

    int32_t integer(int64_t lo, int64_t hi) const;
    float real() const;
    bool boolean() const;
    std::string text() const;

private:
    const nlohmann::json* value_;
    std::string file_;
    std::string path_;
};

// Optional members: the fallback when the member is absent.
int32_t integer_or(const Node& object, std::string_view key, int32_t fallback, int64_t lo, int64_t hi);
float real_or(const Node& object, std::string_view key, float fallback);
bool boolean_or(const Node& object, std::string_view key, bool fallback);
// Reads every element of the list `list` (at most `limit`, `what` names
// them in the message) with read(element, index from 0), and gives the
// number of elements.
template <typename Read>
int32_t read_elements(const Node& list, std::size_t limit, std::string_view what, Read read)
{
    const std::size_t count = list.array_size(limit, what);
    for (std::size_t i = 0; i < count; ++i) read(list.element(i), i);
    return static_cast<int32_t>(count);
}

// The same for the optional list member `key`; 0 when it is absent.
template <typename Read>
int32_t read_list(const Node& object, std::string_view key, std::size_t limit, std::string_view what, Read read)
{
    return object.has(key) ? read_elements(object.member(key), limit, what, read) : 0;
}

} // namespace kfproject
