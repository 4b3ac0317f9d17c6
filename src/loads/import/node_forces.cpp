#include "loads/import/node_forces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "host/ph.h"
#include "loads/forcallc_loads.h"
#include "loads/import/civil_defence_files.h"
#include "loads/import/dunra_forces.h"
#include "loads/import/load_case_records.h"
#include "loads/import/node_values.h"
#include "loads/kfhz_routines.h"
#include "loads/line_loads.h"
#include "loads/node_loads.h"
#include "model/grid/net_list.h"
#include "rt/units.h"
#include "shared/model_ccolwallinepoint.h"
#include "shared/model_cjan.h"
#include "shared/model_cjspara.h"

namespace {

// Civil-defence values per foundation node and per grid line or wall, kept
// between calls, and whether the last values came from QUB's result file.
std::array<float, hz::kMaxNodesB> RFND{};
std::array<float, hz::kMaxWalls> RFLN{};
int32_t IOK = 0;

constexpr int32_t kDead = 1;
constexpr int32_t kAdditional = 1;

// The selected formula of case c, without its seismic sign.
int32_t FormulaOf(int32_t c)
{
    const int64_t i = CHZCASE.IFML[c - 1];
    return static_cast<int32_t>(std::min<int64_t>(std::llabs(i), INT32_MAX));
}

void Progress(int32_t k, int32_t count)
{
    const int32_t percent = static_cast<int32_t>(100LL * k / count);
    PH_PROGRESS(percent);
}

// Grid line l of the grid-line list (zeros outside it), copied into CJAN's
// current record as the grid-line routines hand it over.
const int32_t* GridLine(int32_t l)
{
    const NetLine g = theNetList.Get(l);
    CJAN.current[0] = g.node_i;
    CJAN.current[1] = g.node_j;
    CJAN.current[2] = g.line;
    return CJAN.current;
}

float DeadLineLoad(int32_t l, int32_t source)
{
    float q[3] = {};
    GETLINELOADBYSRC(l, source, kDead, q);
    return q[0];
}

NodeValues DeadNodeValues(int32_t n, int32_t source, float factor)
{
    float p[5] = {};
    GETNODELOADBYSRC(n, source, kDead, p);
    return FromNodeLoad(p, factor);
}

void NodeDesignLoads(int32_t nodes, int32_t ncase)
{
    CHZCASE.NNODHZ = 0;
    for (int32_t n = 1; n <= nodes; ++n) {
        Progress(n, nodes);
        ++CHZCASE.NNODHZ;
        int32_t* stored = CHZCASE.NODHZ[CHZCASE.NNODHZ - 1];
        stored[0] = n;
        stored[1] = stored[2] = 0;
        for (int32_t c = 1; c <= ncase; ++c) {
            float p[5];
            GETDHZ(n, FormulaOf(c), p);
            SetNodeValues(n, c, FromNodeLoad(p));
        }
    }
}

// The design line loads of every case: at the two end nodes of each grid
// line, or kept with the line (RHZ) with its moments at the ends.  Lines of
// kind 0 or less, lines whose nodes lie outside the node table and lines of
// zero length give nothing.
void LineDesignLoads(int32_t nodes, int32_t ncase)
{
    const int32_t lines = hz::GridLineCount();
    for (int32_t l = 1; l <= lines; ++l) {
        Progress(l, lines);
        const int32_t* g = GridLine(l);
        const int32_t i = g[0], j = g[1];
        if (g[2] <= 0 || i < 1 || i > nodes || j < 1 || j > nodes) continue;
        const float xi = hz::NodeX(i), yi = hz::NodeY(i), xj = hz::NodeX(j), yj = hz::NodeY(j);
        const float length = std::sqrt((yj - yi) * (yj - yi) + (xj - xi) * (xj - xi)) / 1000.0f;
        if (!(length > 0.0f)) continue;
        float degrees = 0.0f;
        PH_ANGLE(degrees, xi, yi, xj, yj);
        const float a = degrees * 3.14159f / 180.0f;
        for (int32_t c = 1; c <= ncase; ++c) {
            float q[3];
            GETXHZ(l, FormulaOf(c), q);
            if (CHZCASE.IHZLINE == 0) {
                CHZCASE.add_fhz(1, i, c, length * q[0] / 2 - q[1] / length);
                CHZCASE.add_fhz(1, j, c, length * q[0] / 2 + q[1] / length);
                continue;
            }
            CHZCASE.set_rhz(l, c, q[0]);
            for (const int32_t end : {i, j}) {
                CHZCASE.add_fhz(2, end, c, std::cos(a) * q[1] / 2);
                CHZCASE.add_fhz(3, end, c, std::sin(a) * q[1] / 2);
            }
        }
    }
}

enum class CivilValues { Read, NoCase, QubFailed };

// The civil-defence values of the case: from QUB's result file (QUB is run
// to write it when the structural model is there and no civil-defence load
// file is) or from the civil-defence load file.  A file that cannot be read
// whole is reported and gives no values: the case keeps its dead-load part.
CivilValues ReadCivilDefenceValues(int32_t lines)
{
    const auto nodes_b = static_cast<std::size_t>(hz::NodeCountB());
    std::fill_n(RFND.begin(), nodes_b, 0.0f);
    std::fill_n(RFLN.begin(), lines, 0.0f);
    IOK = 0;
    const bool have_file = rt::file_exists(kCivilDefenceFile);
    if (rt::file_exists("HOVDA1.RV") && !have_file) {
        int32_t ierr = 0;
        RUNRFLOAD(ierr);
        if (ierr != 0) return CivilValues::QubFailed;
        std::optional<LoadFile> file = LoadFile::Open(kQubResultFile, QubRecordLength(hz::NodeCountB()));
        const auto walls = std::span(RFLN).first(static_cast<std::size_t>(hz::WallCountB()));
        if (file && ReadQubResults(*file, std::span(RFND).first(nodes_b), walls))
            IOK = 1;
        else
            ReportLoadFile(kQubResultFile);
        return CivilValues::Read;
    }
    if (!have_file) return CivilValues::NoCase;
    std::optional<LoadFile> file = LoadFile::Open(kCivilDefenceFile, kCivilDefenceRecordLength);
    if (!file || !ReadCivilDefenceFile(*file, RFND, RFLN)) ReportLoadFile(kCivilDefenceFile);
    return CivilValues::Read;
}

// Case c: 1.2 times the dead loads of the source chosen, with the
// civil-defence values.  A grid line whose wall has no value in QUB's result
// file takes the dead-load part alone.
void CivilDefenceCase(int32_t c, int32_t nodes, int32_t lines)
{
    const int32_t source = CJSPARA.ILOADSRC;
    const bool with_nodes = CGENPARA.RFCOEF > 0.0f && CGENPARA.IRFSRC == 0;
    for (int32_t n = 1; n <= std::min(nodes, hz::NodeCountB()); ++n) {
        NodeValues v = DeadNodeValues(n, source, 1.2f);
        if (with_nodes) v[0] += CGENPARA.RFCOEF * RFND[static_cast<std::size_t>(n - 1)];
        SetNodeValues(n, c, v);
    }
    for (int32_t l = 1; l <= lines; ++l) {
        float civil = RFLN[static_cast<std::size_t>(l - 1)];
        if (IOK == 1) {
            const int32_t w = CCOLWALLINEPOINT.net_wall[l - 1];
            civil = w >= 1 && w <= hz::WallCountB() ? RFLN[static_cast<std::size_t>(w - 1)] : 0.0f;
        }
        GridLine(l);
        CHZCASE.set_rhz(l, c, 1.2f * DeadLineLoad(l, source) + CGENPARA.RFCOEF * civil);
    }
}

// Case c: the dead loads of the source chosen, with the additional dead
// loads when that source is another.
void AntiFlotationCase(int32_t c, int32_t nodes, int32_t lines)
{
    const int32_t source = CJSPARA.ILOADSRC;
    const bool with_additional = source != kAdditional;
    for (int32_t n = 1; n <= nodes; ++n) {
        NodeValues v{};
        if (n <= hz::NodeCountB()) {
            v = DeadNodeValues(n, source, 1.0f);
            if (with_additional) {
                const NodeValues a = DeadNodeValues(n, kAdditional, 1.0f);
                for (std::size_t k = 0; k < v.size(); ++k) v[k] += a[k];
            }
        }
        SetNodeValues(n, c, v);
    }
    for (int32_t l = 1; l <= lines; ++l)
        CHZCASE.set_rhz(l, c, DeadLineLoad(l, source) + (with_additional ? DeadLineLoad(l, kAdditional) : 0.0f));
}

// The civil-defence case after case NCASE, when one is to be added: zero in
// the slab mode, from DUNRA's member forces, or from the civil-defence
// values.  False when QUB failed and the import ends there.
bool AddCivilDefence(int32_t& ncase, int32_t nodes, std::vector<ExtraCase>& extras)
{
    if (ncase >= hz::kMaxCases) return true;
    const int32_t c = ncase + 1;
    ClearCase(c, nodes);
    if (CGENPARA.ISLAB != 1 && (CGENPARA.IRFSRC > 0 || CGENPARA.RFCOEF < 0.0f)) {
        HJF_LOAD(c);
    } else if (CGENPARA.ISLAB != 1) {
        const int32_t lines = hz::GridLineCount();
        const CivilValues values = ReadCivilDefenceValues(lines);
        if (values == CivilValues::QubFailed) return false;
        if (values == CivilValues::NoCase) return true;
        CivilDefenceCase(c, nodes, lines);
    }
    ncase = c;
    extras.push_back(ExtraCase::CivilDefence);
    return true;
}

}  // namespace

std::vector<ExtraCase> SaveNodeForces()
{
    theNodeLoads.RearmNameWarnings();
    const int32_t nodes = hz::NodeCount();
    int32_t ncase = std::clamp(CHZCASE.NCASE, 0, hz::kMaxCases);
    std::vector<ExtraCase> extras;
    NodeDesignLoads(nodes, ncase);
    LineDesignLoads(nodes, ncase);
    const bool go_on = CGENPARA.IHZOPT < 4 || AddCivilDefence(ncase, nodes, extras);
    if (go_on && CHZCASE.IAFSW > 0 && CHZCASE.AFWATER > 0.0f) {
        for (const ExtraCase kind : {ExtraCase::StandardAntiFlotation, ExtraCase::BasicAntiFlotation}) {
            if (ncase >= hz::kMaxCases) break;
            AntiFlotationCase(++ncase, nodes, hz::GridLineCount());
            extras.push_back(kind);
        }
    }
    CHZCASE.NCASE = ncase;
    CHZCASE.NCASEHZ = ncase;
    return extras;
}

void HZSAV_KF() { SaveNodeForces(); }
