// The shared records of the load import: the load-case record CHZCASE (the
// cases with their labels and the six force values of every foundation node
// in every case), the foundation node record CHZNODE, and the project
// parameters of CGENPARA that the import reads.  The records are exported
// under their names with these layouts, so the host reaches every field at
// its offset; the fields marked "in" are set by the host, the others by the
// import.
//
// Tables are Fortran-ordered: the first index runs fastest, and every index
// counts from 1.  The accessors below check their indexes: outside the table
// a read gives 0 and a write does nothing.
//
// CHZCASE is large (its force table has room for 20000 nodes in 300 cases),
// because the fields after the force tables sit at fixed offsets.  It is
// zero-initialised, so the system gives it memory only for the pages an
// import writes: a project of 8000 nodes and 30 cases touches about 6 MB.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hz {
inline constexpr int32_t kMaxCases = 300;         // cases of CHZCASE
inline constexpr int32_t kMaxFormulaCases = 297;  // cases made from formulas
inline constexpr int32_t kMaxStoredNodes = 20000; // nodes of the force table
inline constexpr int32_t kMaxLineValues = 58000;  // grid lines of the line-value table
inline constexpr int32_t kMaxNodes = 8000;        // nodes of CHZNODE
inline constexpr int32_t kMaxNodesB = 8500;       // nodes with civil-defence values
inline constexpr int32_t kMaxWalls = 8000;        // walls with civil-defence values
inline constexpr int32_t kMaxGridLines = 8000;    // grid lines of CJAN
inline constexpr int32_t kValues = 6;             // force values of a node in a case
inline constexpr int32_t kLabelLen = 80;          // code and formula labels
}  // namespace hz

extern "C" {

struct CHZCASE_t {
    int32_t NCASE;                                          // cases listed
    int32_t IFML[hz::kMaxCases];                            // formula of each case, negated when seismic
    char CASETXT[hz::kMaxCases][hz::kLabelLen];             // code labels
    char FMLTXT[hz::kMaxCases][hz::kLabelLen];              // formula labels
    int32_t NNODHZ;                                         // nodes stored per case
    int32_t NODHZ[hz::kMaxStoredNodes][3];                  // node number, 0, 0
    float FHZ[hz::kMaxCases][hz::kMaxStoredNodes][hz::kValues];
    int32_t NCASEHZ;                                        // cases when the import ended
    float RHZ[hz::kMaxCases][hz::kMaxLineValues];           // line value per grid line and case
    int32_t IHZLINE;                                        // in: 0 turns line loads into node forces
    int32_t IAFSW;                                          // in: anti-flotation switch
    float AFWATER;                                          // in: anti-flotation water value
    int32_t NWALLB;                                         // in: wall values of DATW.qub

    // FHZ(v, n, c) and RHZ(l, c).
    float fhz(int v, int n, int c) const;
    void set_fhz(int v, int n, int c, float x);
    void add_fhz(int v, int n, int c, float x);
    float rhz(int l, int c) const;
    void set_rhz(int l, int c, float x);
};
static_assert(offsetof(CHZCASE_t, IFML) == 4);
static_assert(offsetof(CHZCASE_t, CASETXT) == 1204);
static_assert(offsetof(CHZCASE_t, FMLTXT) == 25204);
static_assert(offsetof(CHZCASE_t, NNODHZ) == 49204);
static_assert(offsetof(CHZCASE_t, NODHZ) == 49208);
static_assert(offsetof(CHZCASE_t, FHZ) == 289208);
static_assert(offsetof(CHZCASE_t, NCASEHZ) == 144289208);
static_assert(offsetof(CHZCASE_t, RHZ) == 144289212);
static_assert(offsetof(CHZCASE_t, IHZLINE) == 213889212);
static_assert(offsetof(CHZCASE_t, NWALLB) == 213889224);
static_assert(sizeof(CHZCASE_t) == 213889228);

struct CHZNODE_t {
    float XYNODE[hz::kMaxNodes][2];  // in: x, y of node n at XYNODE[n - 1] (mm)
    int32_t NNODEB;                  // in: nodes 1..NNODEB take civil-defence and anti-flotation values
    int32_t unused;
    int32_t NNODE;                   // in: nodes, at most 8000
};
static_assert(offsetof(CHZNODE_t, NNODEB) == 64000);
static_assert(offsetof(CHZNODE_t, NNODE) == 64008);
static_assert(sizeof(CHZNODE_t) == 64012);

// The words of the project parameters that the load import reads (the record
// holds further project parameters after them).
struct CGENPARA_t {
    int32_t ISLAB;   // in: 1 switches on the waterproof-slab mode
    int32_t IHZOPT;  // in: 4 or more adds a civil-defence case; 0 a repeated choice returns at once
    float RFCOEF;    // in: civil-defence load factor
    int32_t IRFSRC;  // in: above 0 takes the civil-defence case from DUNRA's member forces
    int32_t further[60];
};
static_assert(offsetof(CGENPARA_t, RFCOEF) == 8);
static_assert(offsetof(CGENPARA_t, IRFSRC) == 12);
static_assert(sizeof(CGENPARA_t) == 256);

extern CHZCASE_t CHZCASE;
extern CHZNODE_t CHZNODE;
extern CGENPARA_t CGENPARA;
}

namespace hz {

// The counts of the records, checked against their tables.
int32_t NodeCount();      // NNODE within 0..kMaxNodes
int32_t NodeCountB();     // NNODEB within 0..kMaxNodesB
int32_t WallCountB();     // NWALLB within 0..kMaxWalls
int32_t GridLineCount();  // CJAN's grid lines within 0..kMaxGridLines

// x, y of node n (mm); zeros outside 1..kMaxNodes.
float NodeX(int32_t n);
float NodeY(int32_t n);

}  // namespace hz
