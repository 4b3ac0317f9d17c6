// INITPILECTXT, the set-up of the detail tables: the configuration file and
// the soil names, the settings defaults, the marker file NV1.CHK, then the
// pile-type and cap-type rows with the calculation results of JS1.NV merged
// before and after them.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "detail/entry_points.h"
#include "detail/setup/setup.h"
#include "detail/setup/setup_report.h"
#include "host/kf_records.h"
#include "host/ph.h"
#include "rt/text_field.h"
#include "rt/units.h"
#include "shared/cdetailpara.h"
#include "shared/ckfdat.h"

namespace {

constexpr int kConfigUnit = 1;
constexpr int kMarkerUnit = 77;
constexpr int kFolderField = 80;
constexpr std::size_t kConfigLine = 40;

void set_detail_defaults()
{
    using namespace cdetailpara;
    CDETAILPARA.DTCOLOR = kDefaultColor;
    CDETAILPARA.LTCOL = CDETAILPARA.LTPILE = CDETAILPARA.LTBAR = kDefaultLineType;
    CDETAILPARA.PILEMATV.set(1, kSteelModulus);
    CDETAILPARA.PILEMATV.set(2, kConcreteModulus);
    CDETAILPARA.PILEMATV.set(3, kTensileStrength);
    CDETAILPARA.PILEMATV.set(4, kSteelRatio);
    CKFDAT.DZSWITCH = CKFDAT.PTDUMP = CKFDAT.CTDUMP = 1;
}

// CFGPATH in the host's configuration folder.
std::string config_file_name()
{
    std::array<char, kFolderField> folder;
    folder.fill(' ');
    int32_t len = 0;
    PH_GETCFGDIR(len, "CFG       ", 10, folder.data(), kFolderField);
    const auto used = static_cast<std::size_t>(std::clamp(len, 0, kFolderField));
    return std::string(folder.data(), used) + "CFGPATH";
}

// A line of the configuration file as a field of 40 characters.
std::string config_field(const std::string& line)
{
    std::string field = line.substr(0, kConfigLine);
    field.resize(kConfigLine, ' ');
    return field;
}

// The key scan: line pairs up to the key "KF" whose value is not blank and
// holds a blank among its 40 characters.  The value is not used further.
void scan_config_keys()
{
    std::string key, value;
    while (rt::ok(rt::read_line(kConfigUnit, key)) && rt::ok(rt::read_line(kConfigUnit, value))) {
        const std::string k = config_field(key);
        const std::string v = config_field(value);
        const bool kf_key = rt::same_text(k, "KF") || rt::same_text(k, "kf");
        if (kf_key && !rt::trim_trailing(v).empty() && v.find(' ') != std::string::npos) break;
    }
}

void read_configuration()
{
    const rt::OpenSpec spec{rt::FileStatus::Old, rt::Access::Sequential, rt::Form::Formatted, 0};
    if (!rt::ok(rt::open_unit(kConfigUnit, config_file_name(), spec))) return;
    CHNAM();
    scan_config_keys();
    rt::close_unit(kConfigUnit);
}

void open_marker_file()
{
    const rt::OpenSpec spec{rt::FileStatus::Unknown, rt::Access::Sequential, rt::Form::Formatted, 0};
    rt::open_unit(kMarkerUnit, "NV1.CHK", spec);   // the marker is optional
}

}  // namespace

extern "C" void INITPILECTXT()
{
    setup_report::begin();
    PH_SETMODULE(1);
    read_configuration();
    set_detail_defaults();
    open_marker_file();
    CDETAILPARA.SCALEPT = CDETAILPARA.SCALECT = CPAPERPARA.scale;
    const bool listed = READ_JS1(0);
    PREP_PILECT(listed);
    READ_JS1(0);
}
