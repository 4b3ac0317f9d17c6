// The unit table: opening, closing and inquiring.
#include "rt/units.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <optional>
#include <utility>

#include "rt/text_field.h"
#include "rt/unit_table.h"
#include "system/system.h"

namespace rt {

namespace detail {

UnitSlots& units()
{
    static UnitSlots slots;
    return slots;
}

bool in_range(int unit) { return unit >= 1 && unit <= kMaxUnit; }

Connection* connection(int unit, IoStat& status)
{
    if (!in_range(unit)) {
        status = IoStat::BadUnit;
        return nullptr;
    }
    const auto found = units().find(unit);
    if (found == units().end()) {
        status = IoStat::NotOpen;
        return nullptr;
    }
    status = IoStat::Ok;
    return &found->second;
}

Connection* connection_for(int unit, Access access, IoStat& status)
{
    Connection* c = connection(unit, status);
    if (c && c->access != access) {
        status = IoStat::WrongAccess;
        return nullptr;
    }
    return c;
}

}  // namespace detail

using detail::Connection;

namespace {

// Longest record accepted, so that padding a record stays a small buffer.
constexpr int32_t kMaxRecl = 1 << 20;

struct Identity {
    dev_t device;
    ino_t inode;
};

std::optional<Identity> identity_of(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return Identity{st.st_dev, st.st_ino};
}

// The unit other than SKIP that holds the file ID, or 0.
int unit_holding(const Identity& id, int skip)
{
    for (const auto& [u, c] : detail::units()) {
        if (u != skip && !c.path.empty() && c.device == id.device && c.inode == id.inode) return u;
    }
    return 0;
}

// Opens an existing file for reading and writing, or for reading alone
// when writing is not allowed.
std::FILE* open_existing(const std::string& path)
{
    if (std::FILE* f = std::fopen(path.c_str(), "r+b")) return f;
    return errno == EACCES ? std::fopen(path.c_str(), "rb") : nullptr;
}

bool is_formatted(const OpenSpec& spec)
{
    return spec.form == Form::Formatted || (spec.form == Form::Default && spec.access == Access::Sequential);
}

IoStat check_spec(const OpenSpec& spec)
{
    if (spec.access == Access::Sequential && !is_formatted(spec)) return IoStat::BadSpec;
    if (spec.access == Access::Direct && (spec.recl <= 0 || spec.recl > kMaxRecl)) return IoStat::BadSpec;
    return IoStat::Ok;
}

Connection make_connection(std::FILE* f, std::string path, const OpenSpec& spec)
{
    Connection c;
    c.file.reset(f);
    c.path = std::move(path);
    c.access = spec.access;
    c.formatted = is_formatted(spec);
    c.recl = spec.access == Access::Direct ? spec.recl : 0;
    // Direct records go straight to the file, so that every record written
    // can be read at once through another connection or by the host.
    if (spec.access == Access::Direct) std::setvbuf(f, nullptr, _IONBF, 0);
    // The identity of the file opened, taken from the open file itself.
    struct stat st {};
    if (!c.path.empty() && ::fstat(fileno(f), &st) == 0) {
        c.device = st.st_dev;
        c.inode = st.st_ino;
    }
    return c;
}

// The file to open for NAME under STATUS: the existing one, or the name to
// create (CREATE set).
IoStat choose_file(std::string_view name, FileStatus status, std::string& path, bool& create)
{
    const std::optional<std::string> existing = sys::resolve_existing(name);
    create = !existing;
    if (status == FileStatus::Old && !existing) return IoStat::NoSuchFile;
    if (status == FileStatus::New && existing) return IoStat::FileExists;
    path = existing ? *existing : std::string(name);
    return IoStat::Ok;
}

// A name as written in a fixed-length field: up to its NUL, without
// trailing blanks.
std::string_view clean_name(std::string_view name) { return field_text(name.data(), name.size()); }

}  // namespace

IoStat open_unit(int unit, std::string_view name, const OpenSpec& spec)
{
    if (!detail::in_range(unit)) return IoStat::BadUnit;
    if (const IoStat s = check_spec(spec); !ok(s)) return s;
    if (spec.status == FileStatus::Scratch) {
        std::FILE* f = std::tmpfile();
        if (!f) return IoStat::CannotOpen;
        close_unit(unit);
        detail::units().insert_or_assign(unit, make_connection(f, {}, spec));
        return IoStat::Ok;
    }

    const std::string_view wanted = clean_name(name);
    if (wanted.empty()) return IoStat::CannotOpen;
    std::string path;
    bool create = false;
    if (const IoStat s = choose_file(wanted, spec.status, path, create); !ok(s)) return s;
    if (!create) {
        if (const std::optional<Identity> id = identity_of(path)) {
            IoStat ignored = IoStat::Ok;
            const Connection* held = detail::connection(unit, ignored);
            if (held && held->device == id->device && held->inode == id->inode) return IoStat::Ok;
            if (unit_holding(*id, unit) != 0) return IoStat::FileInUse;
        }
    }
    std::FILE* f = create ? std::fopen(path.c_str(), "w+bx") : open_existing(path);
    if (!f) return IoStat::CannotOpen;
    close_unit(unit);
    // Kept absolute, so that a later change of folder deletes the right file.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    detail::units().insert_or_assign(unit, make_connection(f, ec ? std::move(path) : absolute.string(), spec));
    return IoStat::Ok;
}

IoStat close_unit(int unit, Disposition disposition)
{
    if (!detail::in_range(unit)) return IoStat::BadUnit;
    const auto found = detail::units().find(unit);
    if (found == detail::units().end()) return IoStat::Ok;
    const std::string path = found->second.path;
    const bool flushed = std::fflush(found->second.file.get()) == 0;
    detail::units().erase(found);
    if (disposition == Disposition::Delete && !path.empty()) std::remove(path.c_str());
    return flushed ? IoStat::Ok : IoStat::WriteFailed;
}

void close_all_units()
{
    while (!detail::units().empty()) close_unit(detail::units().begin()->first);
}

bool file_exists(std::string_view name)
{
    const std::string_view wanted = clean_name(name);
    return !wanted.empty() && sys::resolve_existing(wanted).has_value();
}

bool unit_is_open(int unit)
{
    IoStat s = IoStat::Ok;
    return detail::connection(unit, s) != nullptr;
}

std::vector<int> open_units()
{
    std::vector<int> open;
    for (const auto& [unit, c] : detail::units()) open.push_back(unit);
    return open;
}

IoStat next_record(int unit, int32_t& rec)
{
    IoStat s = IoStat::Ok;
    const Connection* c = detail::connection_for(unit, Access::Direct, s);
    if (c) rec = c->next_rec;
    return s;
}

}  // namespace rt
