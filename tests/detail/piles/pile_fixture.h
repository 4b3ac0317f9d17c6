// Pile-type rows written straight into PTP, the geology record filled by
// hand, and the texts, lines and dimensions a single-pile detail sent to the
// recording host.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/cdrawstate.h"
#include "shared/cdzdata.h"
#include "shared/ckfdat.h"
#include "support/recording_host.h"

namespace pile_test {

// Row 1 of PTP: column and value pairs, every other column 0.
inline void set_row(const std::vector<std::pair<int, float>>& cells, int row = 1)
{
    for (int k = 1; k <= ckfdat::kPileColumns; ++k) CKFDAT.PTP.set(row, k, 0.0f);
    for (const auto& [col, v] : cells) CKFDAT.PTP.set(row, col, v);
    CKFDAT.NPT = std::max(CKFDAT.NPT, row);
}

// A round pile (kind 2) of diameter D and length LEN with bar groups and
// stirrup zones given as code and length pairs, then the columns after the
// pairs from column 9 + 2N on (joint type, base width, taper, straight part,
// rise, -, joint switch, capping ratio, stirrup style).
inline void set_round(float code, float D, float len, float pa, float pb, float cover,
                      std::vector<std::pair<float, float>> groups, std::vector<std::pair<float, float>> zones,
                      std::vector<float> after = {}, float top = 0.0f)
{
    std::vector<std::pair<int, float>> cells{{1, code},   {2, D},     {3, len}, {4, pa},
                                             {5, pb},     {6, cover}, {7, static_cast<float>(groups.size())},
                                             {8, static_cast<float>(zones.size())}, {39, top}};
    int col = 9;
    for (const auto& list : {groups, zones})
        for (const auto& [c, l] : list) {
            cells.push_back({col++, c});
            cells.push_back({col++, l});
        }
    for (const float v : after) cells.push_back({col++, v});
    set_row(cells);
}

// Z(1, l) of the geology record.
inline void set_layer_level(int l, float z) { CDZDATA.Z[l][0] = z; }

struct Text {
    std::string text;
    double x, y, angle;
};

struct Line {
    double x1, y1, x2, y2;
};

class PileDrawing : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        CKFDAT = CKFDAT_t{};
        CDZDATA = CDZDATA_t{};
        CDRAWSTATE = CDRAWSTATE_t{};
    }

    // The texts as logged (GBK decoded), without trailing blanks.
    std::vector<Text> texts() const
    {
        std::vector<Text> out;
        for (const LoggedCall& c : host_.of("TEXT"))
            out.push_back({c.text(1).substr(0, c.text(1).find_last_not_of(' ') + 1), c.r(3), c.r(4), c.r(9)});
        return out;
    }
    // Texts holding TEXT.
    std::vector<Text> texts_with(const std::string& text) const
    {
        std::vector<Text> out;
        for (const Text& t : texts())
            if (t.text.find(text) != std::string::npos) out.push_back(t);
        return out;
    }
    // Texts that are TEXT after their leading blanks.
    std::vector<Text> texts_trimmed(const std::string& text) const
    {
        std::vector<Text> out;
        for (const Text& t : texts()) {
            const auto first = t.text.find_first_not_of(' ');
            if (first != std::string::npos && t.text.substr(first) == text) out.push_back(t);
        }
        return out;
    }
    std::vector<Line> lines() const
    {
        std::vector<Line> out;
        for (const LoggedCall& c : host_.of("LINE")) out.push_back({c.r(0), c.r(1), c.r(2), c.r(3)});
        return out;
    }
    // The values shown by the dimensions.
    std::vector<std::string> dimensions() const
    {
        std::vector<std::string> out;
        for (const LoggedCall& c : host_.of("DIMLINE")) out.push_back(c.text(1).substr(0, static_cast<std::size_t>(c.i(0))));
        return out;
    }
    long count(const std::string& op) const { return static_cast<long>(host_.of(op).size()); }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const LoggedCall& c : host_.of("MSG")) out.push_back(c.text(0));
        return out;
    }

    PlotHost plot_;
    RecordingHost host_{&plot_};
    ScopedHost scoped_{&host_};
};

inline bool near(double a, double b, double tol = 0.01) { return std::fabs(a - b) <= tol; }

} // namespace pile_test
