// The shared records that a model file fills, as one set: the reader fills a
// copy taken from the live records and the copy replaces them only when the
// whole file has been read, so that a refused or broken file leaves every
// record as it was.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "host/kf_records.h"
#include "shared/cdzdata.h"
#include "shared/ckfdat.h"
#include "shared/model_ccolwallinepoint.h"
#include "shared/model_cdjkind.h"
#include "shared/model_cdjlayout.h"
#include "shared/model_cfbeam.h"
#include "shared/model_cifbeam.h"
#include "shared/model_ciraft.h"
#include "shared/model_cislabband.h"
#include "shared/model_cjan.h"
#include "shared/model_cjspara.h"
#include "shared/model_cplash.h"
#include "shared/model_craft.h"
#include "shared/model_craftload.h"
#include "shared/model_cs_kcl_stel.h"
#include "shared/model_ctjkindnet.h"

namespace kfsr {

struct Records {
    KfNodes nodes;                 // CXY_RV_FDT
    CJAN_t jan;
    KfSections sections;           // CRVGJ
    KfColumns columns;             // CRVGJBZ
    KfFullWalls full_walls;        // CFULLWALL
    CS_KCL_STEL_t kcl;
    CDJLAYOUT_t layout;
    KfBeamKinds beam_kinds;        // CDLQL
    KfBeamsPlaced beams_placed;    // CIDJQL
    CFBEAM_t fbeam;
    CIFBEAM_t ifbeam;
    CISLABBAND_t islabband;
    KfPileTypes pile_types;        // CTYPEPILE
    KfPiles piles;                 // CPILE
    KfCapTypes cap_types;          // CDAIS
    KfPlacedCaps placed_caps;      // CIDAIS
    CRAFT_t raft_sections;
    CIRAFT_t rafts;
    CPLASH_t plash;
    CRAFTLOAD_t raft_loads;
    CDJKIND_t djkind;
    CTJKINDNET_t tjkindnet;
    CCOLWALLINEPOINT_t colwall;
    CJSPARA_t jspara;
    CDZFILE_t dzfile;
    std::array<int32_t, ckfdat::kModelWords> kfdat_words;  // words 1..100 of CKFDAT
};

static_assert(std::is_trivially_copyable_v<Records>);

// The two sets of records a read works in, each made once and reused by
// every read (a set is about 5 MiB, too much to make afresh for each file):
// a copy of the live records, and an empty scratch set.
Records& captured_records();
Records& scratch_records();

// Makes R the live records.
void commit_records(const Records& r);

} // namespace kfsr
