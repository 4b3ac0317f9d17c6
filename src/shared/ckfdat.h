// CKFDAT: the module's exported foundation data and detail tables.
//
// A binary interface with the host: every field sits at its fixed byte offset
// (4-byte little-endian integers and floats).  The detail set-up fills the
// counts and the pile-type and cap-type tables; the cap preparation rewrites
// the working values of the one cap being prepared or drawn.  Words the detail
// drawings do not touch (the model loader's words, the geology part's soil
// levels) are declared so that their owners find them at their place.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/fixed_table.h"

namespace ckfdat {
inline constexpr int kTableRows = 99;      // rows of CTP and PTP
inline constexpr int kCapColumns = 140;    // columns of CTP
inline constexpr int kPileColumns = 40;    // columns of PTP
inline constexpr int kGridValues = 20;     // grid positions and gaps per direction
inline constexpr int kCapPiles = 50;       // piles of one cap
inline constexpr int kSoilLevels = 37;     // top level, then the bottom of layers 1..36
inline constexpr int kJs1Rows = 300;       // listed rows of JS1.NV kept by number
inline constexpr int kJs1ValueRows = 100;  // rows of the result values and step heights
inline constexpr int kJs1Steps = 5;
inline constexpr int kModelWords = 100;    // words 1..100, written by the model loader
} // namespace ckfdat

using CapTypeTable = FixedTable<ckfdat::kTableRows, ckfdat::kCapColumns>;
using PileTypeTable = FixedTable<ckfdat::kTableRows, ckfdat::kPileColumns>;
using GridList = FixedList<float, ckfdat::kGridValues>;
using CapPileList = FixedList<float, ckfdat::kCapPiles>;

struct CKFDAT_t {
    int32_t MODELWORDS[ckfdat::kModelWords];  // 0x000: the model loader's words, kept bit for bit
    int32_t spare_190[4];
    float COLBOXH;       // 0x1A0: y extent of the columns standing on the cap being set up
    float COLBOXW;       // 0x1A4: x extent of those columns
    int32_t CAPKIND;     // 0x1A8: shape code of the cap row being set up
    float CTSIZEX;       // 0x1AC: x extent of a four-corner cap outline
    float CTSIZEY;       // 0x1B0: y extent (side lengths of a hexagon taken as triangle)
    float COLBOXX;       // 0x1B4: centre x of the columns' extent
    float COLBOXY;       // 0x1B8: centre y
    int32_t spare_1bc[9];
    FixedList<float, ckfdat::kSoilLevels> LAYLEV;  // 0x1E0: soil levels of the current column, m
    float LAYLEV2;       // 0x274: second level at the column's point, m
    int32_t spare_278[2];
    int32_t DZSWITCH;    // 0x280: >= 1 the single-pile details read the geology
    int32_t PTDUMP;      // 0x284: > 0 the text dump writes PILE.OUT
    int32_t CTDUMP;      // 0x288: > 0 the text dump writes GROUP.OUT
    int32_t spare_28c[5];
    GridList GXPOS;      // 0x2A0: pile-grid positions in x (running sums)
    GridList GYPOS;      // 0x2F0: pile-grid positions in y
    int32_t NGX;         // 0x340: count of the x grid list
    int32_t NGY;         // 0x344: count of the y grid list
    GridList GXGAP;      // 0x348: the x grid values as listed
    GridList GYGAP;      // 0x398: the y grid values as listed
    float BARCOVER;      // 0x3E8: height of the bottom bars above the cap underside
    float CUSHION;       // 0x3EC: cushion layer under the cap
    int32_t spare_3f0[4];
    int32_t NPILE;       // 0x400: pile count of the cap being prepared or drawn
    int32_t CTPILE;      // 0x404: pile-type row, or minus the diameter of a round pile
    CapPileList PILEX;   // 0x408: pile centres x
    CapPileList PILEY;   // 0x4D0: pile centres y
    float CTBOTLEV;      // 0x598: underside level of the cap being drawn, m
    int32_t spare_59c;
    int32_t NPT;         // 0x5A0: pile-type rows
    int32_t NCT;         // 0x5A4: cap-type rows
    CapTypeTable CTP;    // 0x5A8: cap-type table, 99 x 140, column by column
    PileTypeTable PTP;   // 0xDE38: pile-type table, 99 x 40, column by column
    int32_t spare_11c18[2];
    int32_t NJS1;        // 0x11C20: cap rows listed in JS1.NV
    FixedList<int32_t, ckfdat::kJs1Rows> CTNO;           // 0x11C24: host cap-type number per listed row
    FixedList<float, ckfdat::kJs1ValueRows> JS1VAL;      // 0x120D4: result value per listed row
    FixedTable<ckfdat::kJs1ValueRows, ckfdat::kJs1Steps> JS1STEPH;  // 0x12264: step heights
    int32_t spare_12a34[3];
};

static_assert(offsetof(CKFDAT_t, MODELWORDS) == 0x000);
static_assert(offsetof(CKFDAT_t, COLBOXH) == 0x1A0);
static_assert(offsetof(CKFDAT_t, COLBOXW) == 0x1A4);
static_assert(offsetof(CKFDAT_t, CAPKIND) == 0x1A8);
static_assert(offsetof(CKFDAT_t, CTSIZEX) == 0x1AC);
static_assert(offsetof(CKFDAT_t, CTSIZEY) == 0x1B0);
static_assert(offsetof(CKFDAT_t, COLBOXX) == 0x1B4);
static_assert(offsetof(CKFDAT_t, COLBOXY) == 0x1B8);
static_assert(offsetof(CKFDAT_t, LAYLEV) == 0x1E0);
static_assert(offsetof(CKFDAT_t, LAYLEV2) == 0x274);
static_assert(offsetof(CKFDAT_t, DZSWITCH) == 0x280);
static_assert(offsetof(CKFDAT_t, PTDUMP) == 0x284);
static_assert(offsetof(CKFDAT_t, CTDUMP) == 0x288);
static_assert(offsetof(CKFDAT_t, GXPOS) == 0x2A0);
static_assert(offsetof(CKFDAT_t, GYPOS) == 0x2F0);
static_assert(offsetof(CKFDAT_t, NGX) == 0x340);
static_assert(offsetof(CKFDAT_t, NGY) == 0x344);
static_assert(offsetof(CKFDAT_t, GXGAP) == 0x348);
static_assert(offsetof(CKFDAT_t, GYGAP) == 0x398);
static_assert(offsetof(CKFDAT_t, BARCOVER) == 0x3E8);
static_assert(offsetof(CKFDAT_t, CUSHION) == 0x3EC);
static_assert(offsetof(CKFDAT_t, NPILE) == 0x400);
static_assert(offsetof(CKFDAT_t, CTPILE) == 0x404);
static_assert(offsetof(CKFDAT_t, PILEX) == 0x408);
static_assert(offsetof(CKFDAT_t, PILEY) == 0x4D0);
static_assert(offsetof(CKFDAT_t, CTBOTLEV) == 0x598);
static_assert(offsetof(CKFDAT_t, NPT) == 0x5A0);
static_assert(offsetof(CKFDAT_t, NCT) == 0x5A4);
static_assert(offsetof(CKFDAT_t, CTP) == 0x5A8);
static_assert(offsetof(CKFDAT_t, PTP) == 0xDE38);
static_assert(offsetof(CKFDAT_t, NJS1) == 0x11C20);
static_assert(offsetof(CKFDAT_t, CTNO) == 0x11C24);
static_assert(offsetof(CKFDAT_t, JS1VAL) == 0x120D4);
static_assert(offsetof(CKFDAT_t, JS1STEPH) == 0x12264);
static_assert(sizeof(CapTypeTable) == 396 * 140);
static_assert(sizeof(PileTypeTable) == 396 * 40);
static_assert(sizeof(CKFDAT_t) == 0x12A40);

extern "C" CKFDAT_t CKFDAT;
