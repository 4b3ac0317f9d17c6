#include "detail_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>

#include "host/kf_records.h"
#include "plothost/gbk.h"
#include "project_details.h"
#include "rt/text_field.h"
#include "shared/ckfdat.h"

namespace kfhost {
namespace {

constexpr double kSameLevel = 0.0005;   // m: levels are kept to the millimetre
constexpr double kSameLength = 0.1;     // mm: as the set-up compares rows

// A name field as UTF-8: its text (rt::field_text) without leading blanks.
std::string trimmed_text(const char* data, std::size_t size)
{
    std::string_view text = rt::field_text(data, size);
    const std::size_t first = text.find_first_not_of(' ');
    text.remove_prefix(first == std::string_view::npos ? text.size() : first);
    return gbk_to_utf8(text.data(), text.size());
}

std::string pile_type_name(int number)
{
    if (number < 1 || number > kf::kMaxPileTypes) return {};
    const KfName& field = CPILE.type_names[static_cast<std::size_t>(number - 1)];
    return trimmed_text(field.data(), field.size());
}

// The host pile type of pile-type row `row`, 0 for none.
int host_pile_type(int row)
{
    if (row < 1 || row > std::min(CKFDAT.NPT, ckfdat::kTableRows)) return 0;
    return static_cast<int>(std::lround(CKFDAT.PTP.get(row, 40)));
}

// The cap types whose placed caps stand on the piles of pile-type row `row`,
// as the set-up makes the rows: the cap type's piles are of the row's host
// type, its underside is the row's top level and the placed cap's piles have
// the row's length.
std::set<int> cap_types_on(int row)
{
    std::set<int> types;
    for (int k = 1; k <= std::min(CIDAIS.count, kf::kMaxPlacedCaps); ++k) {
        const KfPlacedCap* cap = CIDAIS.cap(k);
        const KfCapType* type = cap != nullptr ? CDAIS.type(cap->type) : nullptr;
        if (type == nullptr || type->piles[0].type != host_pile_type(row)) continue;
        if (std::fabs(type->bottom_level_m - CKFDAT.PTP.get(row, 39)) < kSameLevel &&
            std::fabs(CIDAIS.pile_length(k) * 1000.0 - CKFDAT.PTP.get(row, 3)) < kSameLength)
            types.insert(cap->type);
    }
    return types;
}

// Placed piles under no cap of the row's host type and length.
int loose_piles_of(int row)
{
    int n = 0;
    for (int i = 1; i <= std::min(CPILE.count, kf::kMaxPiles); ++i) {
        const KfPile* pile = CPILE.pile(i);
        if (pile != nullptr && pile->type == host_pile_type(row) &&
            std::fabs(CPILE.length(i) * 1000.0 - CKFDAT.PTP.get(row, 3)) < kSameLength)
            ++n;
    }
    return n;
}

std::string metres(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

} // namespace

std::string cap_type_name(int number)
{
    const KfName* field = CDAIS.name(number);
    return field == nullptr ? std::string() : trimmed_text(field->data(), field->size());
}

std::string pile_sheet_summary(int row)
{
    const int type = host_pile_type(row);
    std::string text = "pile type " + std::to_string(type);
    if (const std::string name = pile_type_name(type); !name.empty()) text += " \"" + name + "\"";
    text += ", " + std::to_string(std::lround(CKFDAT.PTP.get(row, 3))) + " mm long, top at " +
            metres(CKFDAT.PTP.get(row, 39)) + " m";
    std::string caps;
    for (int type : cap_types_on(row)) caps += (caps.empty() ? "" : ", ") + std::string("ZCT-") + std::to_string(type);
    if (!caps.empty()) text += ", under " + caps;
    if (const int loose = loose_piles_of(row); loose > 0)
        text += (caps.empty() ? ", " : " and ") + std::to_string(loose) + (loose == 1 ? " loose pile" : " loose piles");
    return text;
}

std::string cap_sheet_summary(int row)
{
    const int type = cap_type_of_row(row);
    std::string text = "ZCT-" + std::to_string(type) + ", cap type " + std::to_string(type);
    if (const std::string name = cap_type_name(type); !name.empty()) text += " \"" + name + "\"";
    return text;
}

} // namespace kfhost
