#include "loader/kfsr_records.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace kfsr {

namespace {

// Copies every record of the set from FROM to TO; one list serves both ways.
template <class From, class To>
void copy_all(From& from, To& to)
{
    to.nodes = from.nodes;
    to.jan = from.jan;
    to.sections = from.sections;
    to.columns = from.columns;
    to.full_walls = from.full_walls;
    to.kcl = from.kcl;
    to.layout = from.layout;
    to.beam_kinds = from.beam_kinds;
    to.beams_placed = from.beams_placed;
    to.fbeam = from.fbeam;
    to.ifbeam = from.ifbeam;
    to.islabband = from.islabband;
    to.pile_types = from.pile_types;
    to.piles = from.piles;
    to.cap_types = from.cap_types;
    to.placed_caps = from.placed_caps;
    to.raft_sections = from.raft_sections;
    to.rafts = from.rafts;
    to.plash = from.plash;
    to.raft_loads = from.raft_loads;
    to.djkind = from.djkind;
    to.tjkindnet = from.tjkindnet;
    to.colwall = from.colwall;
    to.jspara = from.jspara;
    to.dzfile = from.dzfile;
    std::copy(std::begin(from.kfdat_words), std::end(from.kfdat_words), std::begin(to.kfdat_words));
}

// The live records under the names of the set.
struct Live {
    KfNodes& nodes = CXY_RV_FDT;
    CJAN_t& jan = CJAN;
    KfSections& sections = CRVGJ;
    KfColumns& columns = CRVGJBZ;
    KfFullWalls& full_walls = CFULLWALL;
    CS_KCL_STEL_t& kcl = CS_KCL_STEL;
    CDJLAYOUT_t& layout = CDJLAYOUT;
    KfBeamKinds& beam_kinds = CDLQL;
    KfBeamsPlaced& beams_placed = CIDJQL;
    CFBEAM_t& fbeam = CFBEAM;
    CIFBEAM_t& ifbeam = CIFBEAM;
    CISLABBAND_t& islabband = CISLABBAND;
    KfPileTypes& pile_types = CTYPEPILE;
    KfPiles& piles = CPILE;
    KfCapTypes& cap_types = CDAIS;
    KfPlacedCaps& placed_caps = CIDAIS;
    CRAFT_t& raft_sections = CRAFT;
    CIRAFT_t& rafts = CIRAFT;
    CPLASH_t& plash = CPLASH;
    CRAFTLOAD_t& raft_loads = CRAFTLOAD;
    CDJKIND_t& djkind = CDJKIND;
    CTJKINDNET_t& tjkindnet = CTJKINDNET;
    CCOLWALLINEPOINT_t& colwall = CCOLWALLINEPOINT;
    CJSPARA_t& jspara = CJSPARA;
    CDZFILE_t& dzfile = CDZFILE;
    int32_t (&kfdat_words)[ckfdat::kModelWords] = CKFDAT.MODELWORDS;
};

} // namespace

Records& captured_records()
{
    static const std::unique_ptr<Records> copy = std::make_unique<Records>();
    Live live;
    copy_all(live, *copy);
    return *copy;
}

Records& scratch_records()
{
    static const std::unique_ptr<Records> scratch = std::make_unique<Records>();
    std::memset(static_cast<void*>(scratch.get()), 0, sizeof *scratch);
    return *scratch;
}

void commit_records(const Records& r)
{
    Live live;
    copy_all(r, live);
}

} // namespace kfsr
