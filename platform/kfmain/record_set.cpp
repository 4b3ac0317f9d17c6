#include "kfmain/record_set.h"

#include <cstring>
#include <memory>
#include <string>

namespace kfproject {

namespace {

// The geology file named by the project last read.
std::array<char, 40>& project_geology_field()
{
    static std::array<char, 40> field{};
    return field;
}

GeologyPlacement& project_placement()
{
    static GeologyPlacement placement;
    return placement;
}

} // namespace

GeologyPlacement project_geology_placement() { return project_placement(); }

std::string project_geology()
{
    const std::array<char, 40>& f = project_geology_field();
    std::string name(f.data(), f.size());
    name.erase(name.find_last_not_of(std::string(" \0", 2)) + 1);
    return name;
}

namespace {

// Calls F(record, part) for each host record and the member of a RecordSet
// that holds it.
template <class F>
void for_each_record(F f)
{
    f(CPILE, &RecordSet::piles);
    f(CTYPEPILE, &RecordSet::pile_types);
    f(CIDAIS, &RecordSet::placed_caps);
    f(CDAIS, &RecordSet::cap_types);
    f(CXY_RV_FDT, &RecordSet::nodes);
    f(CRVGJ, &RecordSet::sections);
    f(CRVGJBZ, &RecordSet::columns);
    f(CPAPERPARA, &RecordSet::paper);
    f(CFULLWALL, &RecordSet::full_walls);
    f(CDLQL, &RecordSet::beam_kinds);
    f(CIDJQL, &RecordSet::beams_placed);
    f(LTR_KFRVSGT_PARA, &RecordSet::draw_params);
    f(project_geology_field(), &RecordSet::geology);
    f(project_placement(), &RecordSet::geology_placement);
}

// The one set, and whether it may hold anything: it is zeroed again only
// when it has been handed out since it was last zeroed, so that a file that
// is no project at all does not cost a megabyte.
struct Staging {
    std::unique_ptr<RecordSet> set = std::make_unique<RecordSet>();
    bool used = true;
};

Staging& staging()
{
    static Staging s;
    return s;
}

} // namespace

void commit(const RecordSet& set)
{
    for_each_record([&](auto& record, auto part) { record = set.*part; });
}

RecordSet& empty_record_set()
{
    Staging& s = staging();
    if (s.used) std::memset(static_cast<void*>(s.set.get()), 0, sizeof *s.set);
    s.used = true;
    return *s.set;
}

void clear_records()
{
    for_each_record([](auto& record, auto) { std::memset(static_cast<void*>(&record), 0, sizeof record); });
}

} // namespace kfproject
