#include "kfmain/json_document.h"

#include <vector>

#include "kfmain/json_fields.h"

namespace kfproject {
namespace {

using nlohmann::json;

constexpr int kNumberOverflow = 406;          // the library's id of a number beyond a double
constexpr std::size_t kMaxLibraryMessage = 160;

// A key as a part of a path: as it stands when it is a plain name, else quoted.
std::string path_key(std::string_view key)
{
    bool plain = !key.empty() && key.size() <= 40;
    for (char c : key) plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    return plain ? std::string(key) : quoted_excerpt(key);
}

// The library's message without its "[json.exception.parse_error.101] " tag,
// cut short and escaped.
std::string library_message(const std::exception& e)
{
    std::string what = e.what();
    const std::size_t end = what.find("] ");
    if (end != std::string::npos) what.erase(0, end + 2);
    return escaped_prefix(what, kMaxLibraryMessage);
}

// Builds the document from the parser's events, keeping the path of the value
// being read so that a fault can name it.
class DocumentBuilder {
public:
    explicit DocumentBuilder(std::string file_label) : file_(std::move(file_label)) {}

    json take() { return std::move(root_); }
    const std::string& fault() const { return fault_; }

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(json::number_integer_t v) { return put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return put(v); }
    bool string(json::string_t& v) { return put(std::move(v)); }
    bool binary(json::binary_t& v) { return put(json::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(json::string_t& k)
    {
        Frame& frame = open_.back();
        frame.key = std::move(k);
        if (frame.value->contains(frame.key)) return fail(child_path(), "field given twice");
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e)
    {
        if (e.id == kNumberOverflow) return fail(child_path(), "number out of range");
        return fail("", "not valid JSON: " + library_message(e));
    }

private:
    struct Frame {
        json* value;
        std::string path;
        std::string key;   // an object's key of the value being read
    };

    // The path of the value being read.
    std::string child_path() const
    {
        if (open_.empty()) return {};
        const Frame& frame = open_.back();
        if (frame.value->is_array()) return frame.path + "[" + std::to_string(frame.value->size()) + "]";
        const std::string key = path_key(frame.key);
        return frame.path.empty() ? key : frame.path + "." + key;
    }

    // Stores the value in its place and gives that place.
    json* store(json value)
    {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Frame& frame = open_.back();
        if (frame.value->is_array()) {
            frame.value->push_back(std::move(value));
            return &frame.value->back();
        }
        return &((*frame.value)[frame.key] = std::move(value));
    }

    bool put(json value)
    {
        store(std::move(value));
        return true;
    }

    // A list or object opened deeper than a project file ever goes is refused
    // at once: reading it on would only build ever longer paths.
    bool open(json container)
    {
        if (open_.size() >= kMaxProjectNesting)
            return fail(child_path(), "lists and objects nested deeper than " + std::to_string(kMaxProjectNesting) +
                                          " levels");
        std::string path = child_path();
        open_.push_back(Frame{store(std::move(container)), std::move(path), {}});
        return true;
    }

    bool close()
    {
        open_.pop_back();
        return true;
    }

    bool fail(const std::string& path, const std::string& what)
    {
        fault_ = file_ + (path.empty() ? "" : ": " + path) + ": " + what;
        return false;
    }

    std::string file_;
    json root_;
    std::vector<Frame> open_;
    std::string fault_;
};

} // namespace

json parse_document(std::string_view text, const std::string& file_label)
{
    DocumentBuilder builder(file_label);
    try {
        if (!json::sax_parse(text, &builder)) throw ProjectError(builder.fault());
    } catch (const json::exception& e) {
        throw ProjectError(file_label + ": not valid JSON: " + library_message(e));
    }
    return builder.take();
}

} // namespace kfproject
