/*
 * Loads a foundation model file in two phases, so that a failed read changes no live data. The
 * header index is read first, since the sections are located through it; the sections then fill
 * the model and the staged records, and the polygon block is tried on a local store. Only after
 * that are the staged records committed and the model converted. Failures travel as the file's
 * status, which decides the message shown.
 */
#include "loader/kfsr_reader.h"

#include <string_view>

#include "host/ph.h"
#include "loader/kfsr_convert.h"
#include "loader/kfsr_sections.h"
#include "loader/kfsr_versions.h"
#include "model/sections/rw_tj_poly_sect.h"
#include "rt/units.h"

namespace kfsr {

namespace {

constexpr int32_t kPolygonRead = 0;

void show_failure(Status s)
{
    const std::string_view text =
        s == Status::OverCapacity ? "基础模型数据文件中的数量超出范围!" : "基础模型数据文件不完整或已损坏!";
    PH_MSG(text.data(), static_cast<int>(text.size()));
}

} // namespace

Status read_header(File& file, Header& header)
{
    header = {};
    int32_t first = 0;
    file.seek(1);
    if (!file.read({&first})) return file.status();
    file.seek(first);
    if (!file.read({&header.version})) return file.status();
    file.seek(1);
    // The index length depends on the version, so the index is read only now, again from record 1.
    // An older file fills 31 slots and the rest stay 0, which later sections take as absent.
    const std::span<int32_t> index(header.slot.data(), static_cast<std::size_t>(index_slots(header.version)));
    file.read({index});
    return file.status();
}

Status read_project_name(File& file, const Header& header, std::array<char, kNameLength>& name)
{
    file.seek(header.at(2));
    file.read({std::span<char>(name)});
    return file.status();
}

Status read_sections(File& file, const Options& options, Model& model, StagedRecords& staged)
{
    Context c{file, options, model, staged};
    c.at_slot(3);
    if (!file.read({std::span<int32_t>(model.counts.item)}) || !check_counts(c)) return file.status();
    store_counts(c);
    // The order matters: read_names starts at the cursor that read_slab_bands leaves, without a
    // seek of its own.
    bool (*const sections[])(Context&) = {
        read_plan,  read_walls,          read_footings, read_beams,          read_piles_and_caps, read_rafts,
        read_kinds_and_params, read_loads, read_project_values, read_column_caps, read_slab_bands, read_names,
    };
    for (const auto section : sections) {
        if (!section(c)) break;
    }
    return file.status();
}

Status read_model_file(int32_t unit, const Options& options, Model& model)
{
    File file(unit);
    model = {};
    StagedRecords& staged = staged_records();
    if (read_header(file, model.header) == Status::Read) read_sections(file, options, model, staged);
    if (file.status() != Status::Read) {
        show_failure(file.status());
        return file.status();
    }
    // The polygon sections' store keeps what it read up to a failure, so the
    // block is read to a store of its own first: only a clean block goes on.
    if (model.polygon_record != 0) {
        CTjPolySecStore trial;
        int32_t rec = model.polygon_record;
        if (!rt::ok(RwTjPolySect(trial, kPolygonRead, unit, rec))) {
            show_failure(Status::Broken);
            return Status::Broken;
        }
    }
    // No failure is returned past this point, so every check that can refuse the file has to stay
    // above it.
    staged.commit();
    clear_taken_parts(model, options);
    convert_components(model, options);
    convert_loads(model);
    if (model.polygon_record != 0) {
        int32_t rec = model.polygon_record;
        RWTJPOLYSECT(kPolygonRead, unit, rec);
    }
    return Status::Read;
}

} // namespace kfsr
