/*
 * Resolves a beam's section number, through one other beam when it is a reference, and reads that
 * row into an FBeamSec.
 */
#include "model/outlines/fbeam_section.h"

#include "model/registry/forcallc_sections.h"
#include "model/topology/plan_records.h"

FBeamSec FBeamSectionOf(const HzEntity& beam)
{
    const int32_t ref = RefNumber(beam.section);
    const int32_t section = ref != 0 ? Entity(kKindFBeam, ref).section : beam.section;
    FBeamSec row{};
    GETFBEAMDATA(section, row.w, row.h, row.b, row.e, row.f, row.level, row.rib_offset);
    return row;
}
