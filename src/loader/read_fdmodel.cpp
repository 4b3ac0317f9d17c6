/*
 * Carries one load of kfsr.kf from the requested mode to an answer code. An interactive load first
 * finds the file and asks for the parts, then opens it, asks the version and project questions and
 * hands the unit to the model reader; a silent load goes straight to opening and reading. The
 * file-scope state takes the selection from the dialog to the reader and the reread flag to the
 * steps after the load. Those steps run after a successful load, once the unit has been given
 * back.
 */
#include "loader/read_fdmodel.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "detail/entry_points.h"
#include "draw/confirm.h"
#include "geology/read_dz.h"
#include "host/ph.h"
#include "loader/kfsr_reader.h"
#include "loader/kfsr_versions.h"
#include "loads/kfhz_routines.h"
#include "model/sections/flag_check.h"
#include "rt/units.h"
#include "shared/cdzdata.h"
#include "shared/cproject.h"

namespace {

constexpr std::string_view kFileName = "kfsr.kf";
constexpr std::size_t kNameField = 80;
constexpr int32_t kSmallestFile = 100;
constexpr int32_t kDefaultChoice = 4;

enum Choice : int32_t { kRead = 1, kReenter = 2, kReadAndUpdate = 3, kKeepSome = 4 };

// The loader's state between calls, as the module keeps it.
struct LoaderState {
    kfsr::Selection selection;
    int32_t choice = kDefaultChoice;
    bool reread = false;
};
LoaderState state;

bool usable(const std::string& name)
{
    if (!rt::file_exists(name)) return false;
    // Starts at 0, so a size that FILESIZE leaves unset counts as too small.
    int32_t size = 0;
    FILESIZE(name.data(), static_cast<int>(name.size()), size);
    return size >= kSmallestFile;
}

// The working folder's file, else the project folder's; "" when neither is
// usable.  Found in the working folder, the project folder becomes it.
std::string find_file()
{
    std::string name(kFileName);
    if (usable(name)) {
        CPROJECT.NPRJPATH = 0;
        return name;
    }
    // The string below is built from exactly len characters of PRJPATH, so the length must stay
    // within that field.
    const int32_t len = std::clamp(CPROJECT.NPRJPATH, 0, cproject::kFolderLength);
    // No separator is put between folder and name: the folder text has to end with its own. The
    // joined name is cut to 80 bytes.
    if (len > 0) name = (std::string(CPROJECT.PRJPATH, static_cast<std::size_t>(len)) + name).substr(0, kNameField);
    return usable(name) ? name : std::string();
}

// Blank-padded to 80 bytes without a NUL, as the length is passed beside the pointer; longer text
// is cut.
std::array<char, kNameField> field(std::string_view text)
{
    std::array<char, kNameField> f;
    f.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), f.size()), f.begin());
    return f;
}

// The part-choice question: false when the answer is not to read the file.
bool choose_parts()
{
    auto title = field("存在基础模型数据文件!");
    auto read = field("读取已有的基础布置数据");
    auto reenter = field("重新输入基础数据");
    auto update = field("读取已有基础布置并更新上部结构数据");
    auto keep = field("选择保留部分已有的基础");
    constexpr int n = static_cast<int>(kNameField);
    // Answer 1 ends the load, and 2 makes REREADRV run after a successful one. Answer 3 passes
    // when JUDGEBZHANDJMIFRIGHT gives 0; otherwise the message appears and the question comes
    // again.
    for (;;) {
        int32_t def = kDefaultChoice;
        // Set anew in each round, so a repeated question starts from 4 and not from the refused 3.
        // The flag arrays are not reset between rounds.
        state.choice = kDefaultChoice;
        CONFIRM2(title.data(), n, read.data(), n, reenter.data(), n, update.data(), n, keep.data(), n, state.choice,
                 def, state.selection.place_flags.data(), state.selection.sect_flags.data());
        if (state.choice == kRead) return false;
        if (state.choice == kReenter) state.reread = true;
        if (state.choice != kReadAndUpdate) return true;
        int32_t res = 0;
        JUDGEBZHANDJMIFRIGHT(state.selection.place_flags.data(), state.selection.sect_flags.data(), res);
        if (res == 0) return true;
        constexpr std::string_view msg = "没有读取截面信息的构件不能读取布置信息，请重新选择!";
        // 51 is the length of the message in GBK: 25 characters of two bytes and the final
        // one-byte mark.
        PH_MSG(msg.data(), 51);
    }
}

// OK or Cancel to TEXT, handed on with a NUL after its last character.
bool confirmed(std::string text)
{
    text.push_back('\0');
    // Answer 2 alone refuses; an answer left at 0 counts as agreement.
    int32_t answer = 0;
    CONFIRMAFX(text.data(), static_cast<int>(text.size()), answer);
    return answer != 2;
}

bool old_format_confirmed()
{
    std::string text = "KF基础数据是旧格式。\n\n读取KF数据有可能造成数据混乱。\n\n   读取该数据文件 ?";
    if (text.size() < kNameField) text.resize(kNameField, ' ');
    return confirmed(text);
}

int32_t trimmed(const char* text)
{
    // The result sizes a view of the name, so it is held within the name field whatever PH_LENTRIM
    // returns.
    return std::clamp(PH_LENTRIM(text, kfsr::kNameLength), 0, kfsr::kNameLength);
}

bool project_confirmed(const std::array<char, kfsr::kNameLength>& file_name)
{
    const int32_t l1 = trimmed(file_name.data());
    const int32_t l2 = trimmed(CPROJECT.PRJNAME);
    const std::string_view ours(CPROJECT.PRJNAME, static_cast<std::size_t>(l2));
    const std::string_view theirs(file_name.data(), static_cast<std::size_t>(l1));
    // Compared byte for byte after trimming, so two names trimmed to nothing are equal and raise
    // no question.
    if (ours == theirs) return true;
    std::string text = "RV工程数据文件名:";
    text.append(ours).append("\n\nKF工程数据文件名:").append(theirs).append("\n\n ").append("   读取该数据文件 ?");
    return confirmed(text);
}

// The version and project questions of an interactive load; false when the
// user cancels.
bool checks_pass(int32_t unit)
{
    kfsr::File file(unit);
    kfsr::Header header;
    if (kfsr::read_header(file, header) != kfsr::Status::Read) return true;  // the reading reports it
    // The limit date itself, 19990118, still counts as old; later files skip the question.
    if (header.version <= kfsr::date::kOldFormat && !old_format_confirmed()) return false;
    std::array<char, kfsr::kNameLength> name;
    name.fill(' ');
    // An unreadable name lets the load go on, so that the answer comes from the reader's status
    // and not as a cancel.
    if (kfsr::read_project_name(file, header, name) != kfsr::Status::Read) return true;
    return project_confirmed(name);
}

int32_t ok_of(kfsr::Status s)
{
    switch (s) {
    case kfsr::Status::Read: return kfsr::kLoaded;
    case kfsr::Status::OverCapacity: return kfsr::kTooLarge;
    case kfsr::Status::Broken: break;
    }
    // Reached by Broken, and by a status that has no case above.
    return kfsr::kBrokenFile;
}

constexpr rt::OpenSpec kModelFile{rt::FileStatus::Old, rt::Access::Direct, rt::Form::Unformatted,
                                  kfsr::kRecordLength};

// Opens NAME on UNIT and loads it; the OK answer.
int32_t load(int32_t mode, int32_t unit, const std::string& name, int32_t variant)
{
    // A failed open returns before the close below; the caller still frees the unit number.
    if (!rt::ok(rt::open_unit(unit, name, kModelFile))) return kfsr::kNothingRead;
    int32_t ok = kfsr::kLoaded;
    // A cancel skips the reading but still passes through close_unit.
    if (mode == 1 && !checks_pass(unit)) {
        ok = kfsr::kCancelled;
    } else {
        kfsr::Options options;
        options.variant = variant;
        options.selection = state.selection;
        kfsr::Model model;
        ok = ok_of(kfsr::read_model_file(unit, options, model));
    }
    rt::close_unit(unit);
    return ok;
}

void after_loading()
{
    // CDZFILE is one of the records a load can replace, so it is looked at after the reading. The
    // status of READ_DZ is not handed on: OK stays kLoaded.
    if (CDZFILE.LOADED != 0) {
        int32_t status = 0;
        READ_DZ(CDZFILE.DZNAME, dz::kNameLength, status);
    }
    if (state.reread) REREADRV();
}

} // namespace

void READ_FDMODEL(const int32_t& MODE, int32_t& OK, const int32_t& VARIANT, const int32_t& /*UNUSED*/)
{
    // The state outlives the call. Without this reset a silent load, which asks nothing, would use
    // the selection of an earlier interactive one.
    state.selection = {};
    state.reread = false;
    std::string name(kFileName);
    if (MODE == 1) {
        name = find_file();
        if (name.empty() || !choose_parts()) {
            OK = kfsr::kNothingRead;
            return;
        }
    }
    int32_t unit = 0;
    PH_GETUNIT(unit);
    if (unit <= 0) {
        OK = kfsr::kNothingRead;
        return;
    }
    OK = kfsr::kLoaded;
    // Other modes leave OK at kLoaded whether or not the file opens.
    if (MODE != 0 && MODE != 1) {
        if (rt::ok(rt::open_unit(unit, name, kModelFile))) rt::close_unit(unit);
    } else {
        OK = load(MODE, unit, name, VARIANT);
    }
    // Given back before after_loading, so the number is free again while the geology file is read.
    PH_FREEUNIT(unit);
    if ((MODE == 0 || MODE == 1) && OK == kfsr::kLoaded) after_loading();
}
