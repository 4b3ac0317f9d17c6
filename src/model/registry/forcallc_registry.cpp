/*
 * Forwards by-reference calls to the one shared registry, theHzCmpnts, and flattens its entities
 * into integer records.
 */
#include "model/registry/forcallc_registry.h"

#include "host/ph.h"
#include "model/registry/hz_cmpnt.h"
#include "model/registry/kept_arrays.h"
#include "model/sections/sec_lib.h"

void AddHzComponentData(const int32_t& kind, const int32_t& node1, const int32_t& node2, const int32_t& line,
                        const int32_t& ecc, const int32_t& section, int32_t& number, int32_t& count)
{
    theHzCmpnts.AddEntity(kind, node1, node2, line, ecc, section, number, count);
}

int32_t AddQBeamData(const int32_t* rec)
{
    // The braces fill by position, in the same order in which GetEntityData writes a record back.
    const HzEntity entity{rec[0], rec[1], rec[2], rec[3], rec[4]};
    const JanArrays& jan = KeptJanArrays();
    // The host supplies node positions through this callback, which holds jan by reference and so
    // must not outlive the call.
    const auto position = [&jan](int32_t node, int32_t line) { return PH_NODEPOS(node, line, jan.arcs, jan.index); };
    return theHzCmpnts.AddQBeamOrdered(entity, position, theHzSecLib);
}

void GetEntityData(const int32_t& kind, const int32_t& number, int32_t* rec)
{
    const HzEntity* e = theHzCmpnts.GetEntity(kind, number);
    // The default entity stands in for a null result, so the five writes below need no branch.
    const HzEntity value = e != nullptr ? *e : HzEntity{};
    rec[0] = value.section;
    rec[1] = value.node1;
    rec[2] = value.node2;
    rec[3] = value.line;
    rec[4] = value.ecc;
}

int32_t DelHzComponentDataByLx(const int32_t& kind, const int32_t& section, int32_t& count)
{
    const int32_t deleted = theHzCmpnts.DeleteBySection(kind, section);
    // Read after the deletion, so that count excludes the components just removed.
    count = theHzCmpnts.KindCount(kind);
    return deleted;
}

void DelHzComponentKind(const int32_t& kind, int32_t& count) { count = theHzCmpnts.DeleteKind(kind); }

void DelAllWalls()
{
    int32_t count = 0;
    DelHzComponentKind(kKindWall, count);
}

void GetHzComponentNum(const int32_t& kind, const int32_t& node1, const int32_t& node2, const int32_t& line,
                       int32_t& number)
{
    number = theHzCmpnts.FindNumber(kind, node1, node2, line);
}

int32_t GetHzCmpntCount(const int32_t& kind) { return theHzCmpnts.KindCount(kind); }
