// The routine-callable entries of the component registry.  Every argument is
// passed by reference; a record is five integers (section id, node 1, node 2,
// grid line, eccentricity).  Components are numbered from 1 within a kind;
// where nothing is found the entries answer with zeros.
#pragma once

#include <cstdint>

void AddHzComponentData(const int32_t& kind, const int32_t& node1, const int32_t& node2, const int32_t& line,
                        const int32_t& ecc, const int32_t& section, int32_t& number, int32_t& count);
// Ordered insertion of a ring beam; its number, 0 when nothing was added.
int32_t AddQBeamData(const int32_t* rec);
void GetEntityData(const int32_t& kind, const int32_t& number, int32_t* rec);
// Deletes by section id; the number deleted, count = the kind's count after.
int32_t DelHzComponentDataByLx(const int32_t& kind, const int32_t& section, int32_t& count);
void DelHzComponentKind(const int32_t& kind, int32_t& count);
void DelAllWalls();
void GetHzComponentNum(const int32_t& kind, const int32_t& node1, const int32_t& node2, const int32_t& line,
                       int32_t& number);
int32_t GetHzCmpntCount(const int32_t& kind);

inline void ADDHZCOMPONENTDATA(const int32_t& kind, const int32_t& node1, const int32_t& node2,
                               const int32_t& line, const int32_t& ecc, const int32_t& section,
                               int32_t& number, int32_t& count)
{
    AddHzComponentData(kind, node1, node2, line, ecc, section, number, count);
}
inline void GETENTITYDATA(const int32_t& kind, const int32_t& number, int32_t* rec)
{
    GetEntityData(kind, number, rec);
}
inline int32_t DELHZCOMPONENTDATABYLX(const int32_t& kind, const int32_t& section, int32_t& count)
{
    return DelHzComponentDataByLx(kind, section, count);
}
inline void GETHZCOMPONENTNUM(const int32_t& kind, const int32_t& node1, const int32_t& node2,
                              const int32_t& line, int32_t& number)
{
    GetHzComponentNum(kind, node1, node2, line, number);
}
inline void VIEWITJDATA() {}
