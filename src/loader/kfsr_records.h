// The shared records that a model file fills, as one set: the reader fills a
// staged copy of the live records and the copy goes live only when the whole
// file has been read, so that a refused or broken file leaves every record as
// it was.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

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

// A set of records that a read works in.  A part of it is taken from where
// the read starts (the live records, or zeros for the scratch set) only when
// the read first stages that part, chunk by chunk, and commit makes only the
// staged chunks live: a read costs what it touches, not the whole set (about
// 5 MiB, most of it tables that a file fills only as far as its counts).
//
// A reader addresses the records through records() and stages every object
// or run of values before it reads or writes it; what is not staged holds
// nothing meaningful (in builds with AddressSanitizer, touching it is
// reported).
class StagedRecords {
public:
    enum class Origin { Live, Empty };

    explicit StagedRecords(Origin origin);
    StagedRecords(const StagedRecords&) = delete;
    StagedRecords& operator=(const StagedRecords&) = delete;
    ~StagedRecords();

    // Starts a read: nothing is staged.
    void start();

    Records& records() { return *records_; }

    // OBJECT or RUN (inside records()), staged, for the reader to use.
    template <class T>
    T& stage(T& object)
    {
        stage_bytes(&object, sizeof(T));
        return object;
    }
    template <class T>
    std::span<T> stage(std::span<T> run)
    {
        stage_bytes(run.data(), run.size_bytes());
        return run;
    }

    // Makes the staged parts the live records.
    void commit() const;

private:
    void stage_bytes(const void* at, std::size_t size);
    void take(std::size_t chunk);

    std::unique_ptr<Records> records_;
    Origin origin_;
    std::vector<bool> staged_;          // by chunk
    std::vector<std::size_t> chunks_;   // the chunks staged since the start
};

// The two sets a read works in, each made once and reused by every read, and
// started afresh by these: a set staged from the live records, and an empty
// scratch set.
StagedRecords& staged_records();
StagedRecords& scratch_records();

} // namespace kfsr
