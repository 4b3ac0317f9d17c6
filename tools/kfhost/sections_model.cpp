/*
 * Turns the strip footings of the model file into a table with one entry per distinct section, in
 * order of first appearance. Each footing raises its entry's placed count and may add ring beams
 * found at its place. The table and the counts grow together, so equal indices belong together.
 */
#include "sections_model.h"

#include <algorithm>
#include <stdexcept>

#include "loader/kfsr_file.h"
#include "loader/kfsr_model.h"
#include "loader/kfsr_reader.h"
#include "model/sections/sec_lib.h"
#include "rt/units.h"

namespace kfhost {
namespace {

constexpr int32_t kModelUnit = 61;

kfsr::Model read_model(const std::filesystem::path& file)
{
    const rt::OpenSpec spec{rt::FileStatus::Old, rt::Access::Direct, rt::Form::Unformatted, kfsr::kRecordLength};
    if (!rt::ok(rt::open_unit(kModelUnit, file.string(), spec)))
        throw std::runtime_error(file.string() + ": the model file cannot be opened");
    kfsr::Model model;
    const kfsr::Status status = kfsr::read_model_file(kModelUnit, kfsr::Options{}, model);
    // Closed before the status is checked, so a refused file does not leave the unit open.
    rt::close_unit(kModelUnit);
    if (status != kfsr::Status::Read) throw std::runtime_error(file.string() + ": the model file was refused");
    return model;
}

bool same_place(const kfsr::Placement& a, const kfsr::Placement& b)
{
    // Net number 0 means none and never matches by itself; the node pair is then compared in both
    // directions, so 4-9 equals 9-4.
    if (a.net != 0 && a.net == b.net) return true;
    return (a.node1 == b.node1 && a.node2 == b.node2) || (a.node1 == b.node2 && a.node2 == b.node1);
}

// The ring beams on the footings of a section: their rows and centres.
void add_ring_beams(const kfsr::Model& model, const kfsr::Placement& footing, TjDetail& d)
{
    for (const kfsr::Placement& r : model.ring_beams) {
        // A section of 0 marks a free slot. Ring sections already held are passed over, and once
        // both slots are taken a third distinct one is ignored.
        if (!same_place(r, footing) || r.section == d.ring1 || r.section == d.ring2) continue;
        if (d.ring1 == 0) {
            d.ring1 = r.section, d.ring1_x = r.ecc;
        } else if (d.ring2 == 0) {
            d.ring2 = r.section, d.ring2_x = r.ecc;
        }
    }
}

} // namespace

SectionDetails load_section_details(const std::filesystem::path& file)
{
    const kfsr::Model model = read_model(file);
    SectionDetails out;
    for (const kfsr::Placement& f : model.strip_footings) {
        if (f.section >= kFirstPolySectionId) {
            ++out.polygon_sections_skipped;
            continue;
        }
        if (f.section < 1) continue;
        auto it = std::find_if(out.table.begin(), out.table.end(), [&](const TjDetail& d) { return d.section == f.section; });
        if (it == out.table.end()) {
            out.table.push_back(TjDetail{f.section, 0, 0, 0, 0, 0});
            out.placed.push_back(0);
            // Adding an entry may move the table's storage, so the iterator is taken anew.
            it = out.table.end() - 1;
        }
        ++out.placed[static_cast<std::size_t>(it - out.table.begin())];
        add_ring_beams(model, f, *it);
    }
    return out;
}

} // namespace kfhost
