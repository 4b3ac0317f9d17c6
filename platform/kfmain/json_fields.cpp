/*
 * Reads single values out of the parsed JSON and reports a value of the wrong type or range as a
 * ProjectError that starts with the file and the value's path. A Node is a pointer into the
 * document with those two texts beside it, so the document must outlive the Nodes taken from it.
 * member and element derive a child Node with a longer path, and the typed readers then check the
 * JSON type first and the range second. The last name in the path also chooses the unit that a
 * number message mentions.
 */
#include "kfmain/json_fields.h"

#include <cmath>
#include <limits>

namespace kfproject {

using nlohmann::json;

namespace {

// The field a path ends in, without the list positions after it:
// "caps[2].steps[0].corners[3][1]" ends in "corners".
std::string_view field_of(std::string_view path)
{
    while (!path.empty() && path.back() == ']') path = path.substr(0, path.rfind('['));
    // With the positions gone, the name after the last dot is the field; a path without a dot,
    // such as "nodes", is the field itself.
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? path : path.substr(dot + 1);
}

// The unit a message about the field's number names; empty for counts and
// numbers of items.  Column angles are whole degrees, the turn of the
// geology's mesh is in degrees, every other angle is in radians.
std::string_view unit_of(std::string_view path, bool whole)
{
    const std::string_view field = field_of(path);
    for (std::string_view mm : {"x", "y", "u", "v", "dx", "dy", "b", "h", "size_a", "size_b", "diameter", "height",
                                "base", "corners", "step_offset"})
        if (field == mm) return "mm";
    for (std::string_view m : {"bottom_level", "length", "pile_length"})
        if (field == m) return "m";
    // The reader decides the unit: integer() passes whole as true and gets degrees, real() passes
    // false and gets radians, as for "caps[0].angle". Only the geology's angle is told by its full
    // path.
    if (field == "angle") return whole || path == "geology.angle" ? "degrees" : "radians";
    return {};
}

// "expected a whole number of mm", or without a unit "expected a number".
std::string expected_number(std::string_view path, bool whole)
{
    const std::string_view unit = unit_of(path, whole);
    return std::string(whole ? "expected a whole number" : "expected a number") +
           (unit.empty() ? "" : " of " + std::string(unit));
}

} // namespace

// An empty path stands for the document's top value, and the message is then just the file and the
// fault.
void Node::fail(std::string_view what) const
{
    std::string message = file_;
    if (!path_.empty()) message += ": " + path_;
    message += ": ";
    message += what;
    throw ProjectError(message);
}

void Node::expect_object(std::initializer_list<std::string_view> known) const
{
    if (!value_->is_object()) fail("expected an object");
    // The JSON library's default object keeps its members sorted by key, so of several unknown
    // fields the first in key order is named, not the first in the file.
    for (const auto& item : value_->items()) {
        bool listed = false;
        for (std::string_view key : known) listed = listed || key == item.key();
        if (!listed) fail("unknown field " + quoted_excerpt(item.key()));
    }
}

// A value that is no object has no members, so an optional field of it reads as absent;
// expect_object is what reports the wrong type.
bool Node::has(std::string_view key) const
{
    return value_->is_object() && value_->contains(key);
}

Node Node::member(std::string_view key) const
{
    std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    // The temporary Node borrows the parent's value only to have something to point at, since fail
    // uses just the file and path. Because fail does not return, the lookup below always finds its
    // key.
    if (!has(key)) Node(*value_, file_, path).fail("missing");
    return Node(value_->at(std::string(key)), file_, path);
}

// The index must lie below the list's length, which callers get from array_size first; beyond it
// the library's own exception would come out instead of a ProjectError.
Node Node::element(std::size_t index) const
{
    return Node(value_->at(index), file_, path_ + "[" + std::to_string(index) + "]");
}

std::size_t Node::array_size(std::size_t limit, std::string_view what) const
{
    if (!value_->is_array()) fail("expected a list");
    if (value_->size() > limit)
        fail(std::to_string(value_->size()) + " " + std::string(what) + ", at most " + std::to_string(limit));
    return value_->size();
}

// The result is narrowed to 32 bits, so the bounds given must themselves fit an int32_t.
int32_t Node::integer(int64_t lo, int64_t hi) const
{
    int64_t v = 0;
    // The library counts unsigned numbers as integers too, so this test has to come first. A value
    // beyond int64_t is lowered to its maximum rather than wrapping to a negative one:
    // 18446744073709551615 becomes 9223372036854775807 and then fails the range check.
    if (value_->is_number_unsigned()) {
        uint64_t u = value_->get<uint64_t>();
        v = u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                            : static_cast<int64_t>(u);
    } else if (value_->is_number_integer()) {
        v = value_->get<int64_t>();
    } else {
        fail(expected_number(path_, true));
    }
    if (v < lo || v > hi)
    {
        const std::string_view unit = unit_of(path_, true);
        fail(std::to_string(v) + " is outside " + std::to_string(lo) + " .. " + std::to_string(hi) +
             (unit.empty() ? "" : " " + std::string(unit)));
    }
    return static_cast<int32_t>(v);
}

float Node::real() const
{
    if (!value_->is_number()) fail(expected_number(path_, false));
    double v = value_->get<double>();
    // The range is checked while the value is still a double, because converting one beyond the
    // float range is undefined: 1e39 is refused here, 1e38 passes.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) fail("number out of range");
    return static_cast<float>(v);
}

bool Node::boolean() const
{
    if (!value_->is_boolean()) fail("expected true or false");
    return value_->get<bool>();
}

std::string Node::text() const
{
    if (!value_->is_string()) fail("expected a text");
    return value_->get<std::string>();
}

// Only an absent member gives the fallback, which is not held against lo and hi. A member written
// as null is present and fails as the wrong type.
int32_t integer_or(const Node& object, std::string_view key, int32_t fallback, int64_t lo, int64_t hi)
{
    return object.has(key) ? object.member(key).integer(lo, hi) : fallback;
}

float real_or(const Node& object, std::string_view key, float fallback)
{
    return object.has(key) ? object.member(key).real() : fallback;
}

bool boolean_or(const Node& object, std::string_view key, bool fallback)
{
    return object.has(key) ? object.member(key).boolean() : fallback;
}

} // namespace kfproject
