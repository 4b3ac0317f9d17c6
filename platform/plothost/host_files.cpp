// Drawing files, file units and folders of the stand-in host.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "plothost/block.h"
#include "plothost/canvas.h"
#include "plothost/gbk.h"
#include "plothost/host_fields.h"
#include "plothost/plothost.h"
#include "system/system.h"

namespace {

// Units handed out: the module's fixed units all lie below the first, and the
// run-time's unit table ends at the last.
constexpr int32_t kFirstFreeUnit = 100;
constexpr int32_t kLastFreeUnit = 999;

// A folder as the module takes it: GBK, ending in "/".  Empty when the folder
// name has a character GBK does not have.
std::string folder_text(const std::filesystem::path& folder)
{
    std::string text = folder.empty() ? std::string(".") : folder.generic_string();
    if (text.back() != '/') text.push_back('/');
    std::string gbk;
    if (!utf8_to_gbk(text, gbk)) return {};
    return gbk;
}

int32_t write_folder(const std::filesystem::path& folder, char* field, int field_len)
{
    const std::string text = folder_text(folder);
    return text.empty() ? 0 : write_field(text, field, field_len);
}


}  // namespace

void PlotHost::OPENFILE(const int32_t& unit, const char* name, int name_len, const int32_t& nlen)
{
    const std::string bytes = field_text(name, used_length(nlen, name_len));
    canvas_->start(gbk_to_utf8(bytes.data(), bytes.size()), unit);
}

void PlotHost::OPENDRAW(const char* name, int name_len, const int32_t&)
{
    const std::string bytes = field_text(name, used_length(name_len, name_len));
    canvas_->start(gbk_to_utf8(bytes.data(), bytes.size()), std::nullopt);
}

void PlotHost::CLOSEFILE(const int32_t& unit) { canvas_->finish_unit(unit); }

void PlotHost::CLOSEDRAW() { canvas_->finish(); }

void PlotHost::GETUNIT(int32_t& unit)
{
    int32_t candidate = kFirstFreeUnit;
    while (units_.contains(candidate)) ++candidate;
    if (candidate > kLastFreeUnit) {
        // Every unit is taken: 0 is no unit, so the caller's open fails.
        note("GETUNIT no free unit");
        unit = 0;
        return;
    }
    units_.insert(candidate);
    unit = candidate;
}

void PlotHost::FREEUNIT(const int32_t& unit) { units_.erase(unit); }

void PlotHost::GETCFGDIR(int32_t& len, const char*, int, char* folder, int folder_len)
{
    len = write_folder(options_.config_dir, folder, folder_len);
}

void PlotHost::GETPATH(const char* key, int key_text_len, const int32_t& key_len, char* path, int path_text_len,
                       int32_t& len)
{
    const std::string name = field_text(key, used_length(key_len, key_text_len));
    if (name == "KF")
        len = write_folder(options_.program_dir, path, path_text_len);
    else if (name == "WORK")
        len = write_folder(options_.work_dir, path, path_text_len);
    else
        len = 0;
}

// A block file of the stand-in's own form (block.h), found as the module's
// files are; err = 1 when it cannot be read.
void PlotHost::LOADBLOCK(const char* path, int path_len, const int32_t& block, float* ext, int32_t& err)
{
    err = 1;
    const std::string name = field_text(path, used_length(path_len, path_len));
    if (name.empty()) return;
    const std::optional<std::string> file = sys::resolve_existing(name);
    if (!file) return;
    std::optional<Block> loaded = read_block(*file);
    if (!loaded) return;
    if (ext != nullptr) {
        const std::array<float, 4> e = loaded->extent();
        std::copy(e.begin(), e.end(), ext);
    }
    blocks_[block] = std::make_shared<const Block>(std::move(*loaded));
    err = 0;
}
