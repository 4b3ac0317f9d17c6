/*
 * Hands names to callers as fixed-length text fields. A stored name is first brought into a
 * blank-filled Field, by Row from a global table or by the polygon store, and HandBack then trims
 * it and writes it into the caller's buffer. Kind names skip that path and are written directly
 * from a constant list.
 */
#include "model/sections/tj_names.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "host/kf_records.h"
#include "host/ph.h"
#include "model/sections/poly_sec_store.h"
#include "rt/text_field.h"
#include "shared/model_cdjlayout.h"
#include "shared/model_cfbeam.h"

namespace {

// The position is the kind number less one, so the order must not change: kind 3 takes element 2.
constexpr std::array<std::string_view, 7> kKindNames = {
    "灰土", "素砼", "钢砼", "弹性地基梁", "毛石", "砖", "钢砼毛石",
};

// Ids of strip-footing sections from here on are polygon sections.
constexpr int32_t kFirstPolyNameId = 10000;

using Field = std::array<char, model_limits::kNameLen>;

// Name I of a table of 1-based names, or a blank name outside it.
template <class Names>
Field Row(const Names& names, int32_t i)
{
    Field field;
    field.fill(' ');
    // The test for i >= 1 must come first: a negative id cast to size_t would turn into a huge
    // number.
    if (i >= 1 && static_cast<std::size_t>(i) <= std::size(names)) {
        const auto& row = names[static_cast<std::size_t>(i - 1)];
        // The copy has no bound of its own, so a table's rows may be at most kNameLen long.
        std::copy(std::begin(row), std::end(row), field.begin());
    }
    return field;
}

// NAME = the first PH_LENTRIM(FROM) bytes of FROM, a NUL and blanks.
void HandBack(const char* from, int from_len, char* name, int name_len)
{
    // The clamp keeps the view inside FROM whatever length comes back.
    const int32_t len = std::clamp(PH_LENTRIM(from, from_len), 0, from_len);
    rt::set_field_nul(name, static_cast<std::size_t>(std::max(name_len, 0)),
                      std::string_view(from, static_cast<std::size_t>(len)));
}

void HandBack(const Field& from, char* name, int name_len)
{
    HandBack(from.data(), static_cast<int>(from.size()), name, name_len);
}

}  // namespace

void TJKINDCHAR(const int32_t& kind, char* name, int name_len, int32_t& nch)
{
    if (kind >= 1 && kind <= static_cast<int32_t>(kKindNames.size()))
        rt::set_field(name, static_cast<std::size_t>(std::max(name_len, 0)),
                      kKindNames[static_cast<std::size_t>(kind - 1)]);
    // The length is taken from the field even when KIND is out of range, so it then measures what
    // the caller had in NAME.
    nch = PH_TEXTLEN(name, name_len);
}

void GETTJNAME(const int32_t& id, char* name, int name_len)
{
    if (id < kFirstPolyNameId) {
        // Zero and negative ids come this way too and end as the empty name, because Row returns
        // blanks for them.
        HandBack(Row(CDJLAYOUT.tj_name, id), name, name_len);
        return;
    }
    Field field;
    field.fill(' ');
    thePolySecStore.GetName(id, field);
    HandBack(field, name, name_len);
}

void GETFBEAMNAME(const int32_t& id, char* name, int name_len) { HandBack(Row(CFBEAM.name, id), name, name_len); }

void GETLBEAMNAME(const int32_t& id, char* name, int name_len)
{
    HandBack(Row(CDLQL.ground_beam_names, id), name, name_len);
}

void GETQBEAMNAME(const int32_t& id, char* name, int name_len)
{
    HandBack(Row(CDLQL.ring_beam_names, id), name, name_len);
}
