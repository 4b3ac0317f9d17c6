#include "kfmain/json_fields.h"

#include <cmath>
#include <limits>

namespace kfproject {

using nlohmann::json;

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
    for (const auto& item : value_->items()) {
        bool listed = false;
        for (std::string_view key : known) listed = listed || key == item.key();
        if (!listed) fail("unknown field " + quoted_excerpt(item.key()));
    }
}

bool Node::has(std::string_view key) const
{
    return value_->is_object() && value_->contains(key);
}

Node Node::member(std::string_view key) const
{
    std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    if (!has(key)) Node(*value_, file_, path).fail("missing");
    return Node(value_->at(std::string(key)), file_, path);
}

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

int32_t Node::integer(int64_t lo, int64_t hi) const
{
    int64_t v = 0;
    if (value_->is_number_unsigned()) {
        uint64_t u = value_->get<uint64_t>();
        v = u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                            : static_cast<int64_t>(u);
    } else if (value_->is_number_integer()) {
        v = value_->get<int64_t>();
    } else {
        fail("expected a whole number");
    }
    if (v < lo || v > hi)
        fail(std::to_string(v) + " is outside " + std::to_string(lo) + " .. " + std::to_string(hi));
    return static_cast<int32_t>(v);
}

float Node::real() const
{
    if (!value_->is_number()) fail("expected a number");
    double v = value_->get<double>();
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
