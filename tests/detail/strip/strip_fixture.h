// Strip-footing section details drawn through the recorder over the
// stand-in host, at the scale 30, and read back from the log: the calls made
// on each layer of the built-in style table, the dimensions with their
// measured points, the texts.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "detail/strip/strip_detail.h"
#include "host/kf_records.h"
#include "model/registry/forcallc_sections.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/cdimvars.h"
#include "shared/ctjdimsize.h"
#include "shared/model_ctjbrick.h"
#include "support/recording_host.h"

// Layers of the built-in style table.
namespace strip_layer {
inline constexpr int kBars = 31, kBarLabels = 32, kConcrete = 33, kDimensions = 34, kLevels = 37, kWall = 38,
                     kBreaks = 39, kRubble = 40, kCushion = 41, kTitle = 42, kRingBeam = 43, kAxis = 45;
}

struct Seg {
    double x1, y1, x2, y2;
    bool operator==(const Seg& o) const
    {
        auto near = [](double a, double b) { return std::fabs(a - b) < 0.01; };
        return near(x1, o.x1) && near(y1, o.y1) && near(x2, o.x2) && near(y2, o.y2);
    }
};

inline std::ostream& operator<<(std::ostream& os, const Seg& s)
{
    return os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

// A shape record WA(1..16), set by position from 1.
struct Wa {
    std::array<float, 16> v{};
    Wa& set(int k, float x)
    {
        v[static_cast<std::size_t>(k - 1)] = x;
        return *this;
    }
    float* data() { return v.data(); }
};

class StripTest : public ::testing::Test {
protected:
    static constexpr float kScale = 30.0f;

    void SetUp() override
    {
        CPAPERPARA = KfPaper{};
        CPAPERPARA.scale = kScale;
        CTJBRICK = CTJBRICK_t{};
        CTJDIMSIZE = CTJDIMSIZE_t{};
        CDIMVARS = CDIMVARS_t{};
        for (int32_t i = 1; i <= 4; ++i) SETQBEAMSECDATAZERO(i);
    }
    void TearDown() override { SetUp(); }

    // Draws section WA with ring beams RB at XQ, titled NO, axis at 0.
    void Draw(Wa wa, std::array<int32_t, 2> rb = {0, 0}, std::array<float, 2> xq = {0, 0}, int32_t no = 0)
    {
        recorder_.clear();
        const float xa = 0.0f, s = kScale;
        DRAWTJDETAIL(xa, rb.data(), wa.data(), s, no, xq.data());
    }

    // The calls of OP made while the pen was on LAYER.
    std::vector<LoggedCall> On(int layer, const std::string& op) const
    {
        std::vector<LoggedCall> out;
        long long current = -1;
        for (const LoggedCall& c : recorder_.calls) {
            if (c.op == "SETPEN" && c.i(0) != 9999) current = c.i(0);
            if (c.op == op && current == layer) out.push_back(c);
        }
        return out;
    }
    std::vector<Seg> Lines(int layer) const
    {
        std::vector<Seg> out;
        for (const LoggedCall& c : On(layer, "LINE")) out.push_back({c.r(0), c.r(1), c.r(2), c.r(3)});
        return out;
    }
    bool HasLine(int layer, Seg s) const
    {
        const std::vector<Seg> l = Lines(layer);
        return std::find(l.begin(), l.end(), s) != l.end();
    }

    // The dimensions handed to the host: measured points and shown text.
    struct Dim {
        double x1, y1, x2, y2;
        std::string text;
        double dx() const { return std::fabs(x2 - x1); }
        double dy() const { return std::fabs(y2 - y1); }
    };
    std::vector<Dim> Dims() const
    {
        std::vector<Dim> d;
        for (const LoggedCall& c : recorder_.of("DIMLINE"))
            d.push_back({c.r(4), c.r(5), c.r(6), c.r(7), c.text(1).substr(0, static_cast<std::size_t>(c.i(0)))});
        return d;
    }
    // Vertical dimensions measured at x = X, lowest first.
    std::vector<Dim> Column(double x) const
    {
        std::vector<Dim> out;
        for (const Dim& d : Dims())
            if (std::fabs(d.x1 - x) < 0.5 && std::fabs(d.x2 - x) < 0.5 && d.dy() > 0.5) out.push_back(d);
        std::sort(out.begin(), out.end(),
                  [](const Dim& a, const Dim& b) { return std::min(a.y1, a.y2) < std::min(b.y1, b.y2); });
        return out;
    }
    // Horizontal dimensions measured at y = Y, leftmost first.
    std::vector<Dim> Row(double y) const
    {
        std::vector<Dim> out;
        for (const Dim& d : Dims())
            if (std::fabs(d.y1 - y) < 0.5 && std::fabs(d.y2 - y) < 0.5 && d.dx() > 0.5) out.push_back(d);
        std::sort(out.begin(), out.end(),
                  [](const Dim& a, const Dim& b) { return std::min(a.x1, a.x2) < std::min(b.x1, b.x2); });
        return out;
    }
    static std::vector<std::string> TextsOf(const std::vector<Dim>& dims)
    {
        std::vector<std::string> t;
        for (const Dim& d : dims) t.push_back(d.text);
        return t;
    }
    static double SumY(const std::vector<Dim>& dims)
    {
        double s = 0;
        for (const Dim& d : dims) s += d.dy();
        return s;
    }
    static double SumX(const std::vector<Dim>& dims)
    {
        double s = 0;
        for (const Dim& d : dims) s += d.dx();
        return s;
    }

    // The width row under a section (y = -100, or -200 for the concrete
    // kinds, with the cushion's overhangs of 100 at its ends): wall face to
    // edge, axis to wall face, both sides; and the axis row 210 lower from
    // the axis to the two edges.  Both sum to the width B.
    void ExpectWidthRows(double y, double b, double wall, bool cushion = false) const
    {
        const auto row = Row(y);
        const std::size_t first = cushion ? 1 : 0;
        ASSERT_EQ(row.size(), 4u + 2 * first) << y;
        EXPECT_NEAR(SumX(row), b + (cushion ? 200 : 0), 0.01);
        if (cushion) {
            EXPECT_NEAR(row.front().dx(), 100, 0.01);
            EXPECT_NEAR(row.back().dx(), 100, 0.01);
        }
        EXPECT_NEAR(row[first + 1].dx(), wall / 2, 0.01);
        EXPECT_NEAR(row[first + 2].dx(), wall / 2, 0.01);
        EXPECT_NEAR(SumX(Row(y - 210)), b, 0.01);
    }
    // The sum of the values shown on DIMS.
    static double SumShown(const std::vector<Dim>& dims)
    {
        double s = 0;
        for (const Dim& d : dims) s += std::stod(d.text);
        return s;
    }
    // The dimension showing TEXT (the first), whatever its place.
    std::vector<Dim> Showing(const std::string& text) const
    {
        std::vector<Dim> out;
        for (const Dim& d : Dims())
            if (d.text == text) out.push_back(d);
        return out;
    }
    // Repeated-span chains drawn: each offsets its line twice.
    std::size_t Chains() const { return recorder_.of("OFFSETLINE").size() / 2; }

    // A logged text without the blanks of its field.
    static std::string Trimmed(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

    // The texts written (PH_TEXT and PH_HZTEXT) without the blanks of their
    // fields; a bar-grade symbol is U+FFFD in the log.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> t;
        for (const LoggedCall& c : recorder_.calls)
            if (c.op == "TEXT" || c.op == "HZTEXT") t.push_back(Trimmed(c.text(1)));
        return t;
    }
    int Count(const std::string& text) const
    {
        const std::vector<std::string> t = Texts();
        return static_cast<int>(std::count(t.begin(), t.end(), text));
    }

    // The polylines on LAYER as point lists.
    std::vector<std::vector<std::pair<double, double>>> Polylines(int layer) const
    {
        std::vector<std::vector<std::pair<double, double>>> out;
        for (const LoggedCall& c : On(layer, "POLYLINE")) {
            std::vector<std::pair<double, double>> p;
            for (std::size_t k = 0; k < c.array(1).size(); ++k) p.emplace_back(c.array(1)[k], c.array(2)[k]);
            out.push_back(p);
        }
        return out;
    }

    // The axis line: its top y.
    double AxisTop() const
    {
        const std::vector<Seg> axis = Lines(strip_layer::kAxis);
        return axis.empty() ? -1e9 : axis.back().y2;
    }

    PlotHost plot_;
    RecordingHost recorder_{&plot_};
    ScopedHost scoped_{&recorder_};
};

using Points = std::vector<std::pair<double, double>>;

// Sections of the examples of the section outlines (brick code 0 = 6060,
// steps of 60 by 60).  Kind 6: wall 240, B 600, base 150: top at 300.
inline Wa BrickOnly(float bot)
{
    return Wa{}.set(1, 24).set(2, 600).set(3, bot).set(4, 6).set(5, 150);
}
