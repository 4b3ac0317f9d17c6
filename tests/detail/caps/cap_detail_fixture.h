// Pile-cap details drawn from end to end: host records a test fills, or the
// sample project (or a host cap record of it changed by a test), set up into
// the detail tables, then one cap detail drawn through the dispatcher with
// the stand-in host behind the recorder, and the drawing read back from the
// log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "detail/entry_points.h"
#include "detail/setup/setup_fixture.h"

struct Dim {
    double x1, y1, x2, y2;
};

struct Box {
    double xmin, ymin, xmax, ymax;
    double width() const { return xmax - xmin; }
    double height() const { return ymax - ymin; }
};

// Host cap type T of the loaded project, and its two bar texts.
inline KfCapType& HostCap(int t) { return *CDAIS.type(t); }
inline void SetBars(int t, const char* x, const char* y)
{
    KfBarTexts& b = *CDAIS.bars(t);
    b.along_x.fill('\0');
    b.along_y.fill('\0');
    std::strncpy(b.along_x.data(), x, b.along_x.size() - 1);
    std::strncpy(b.along_y.data(), y, b.along_y.size() - 1);
}

// Cap details drawn from the host records a test fills.
class CapSheet : public SetupTest {
protected:
    // Sets the tables up from the host records (as they stand) and draws
    // the detail of cap-type row ROW at the fixed scale.
    void SetUpAndDraw(int row)
    {
        INITPILECTXT();
        Draw(row);
    }
    void Draw(int row)
    {
        recorder_.clear();
        const int32_t unit = 0, nocheck = 1, cap_kind = 6, idx = row, fixed_scale = 0;
        DRWSR(unit, "", 0, nocheck, cap_kind, idx, fixed_scale);
    }

    std::vector<LoggedCall> Of(const std::string& op) const { return recorder_.of(op); }

    // The dimensions handed to the host, with their measured points.
    std::vector<Dim> Dims() const
    {
        std::vector<Dim> d;
        for (const LoggedCall& c : Of("DIMLINE")) d.push_back({c.r(4), c.r(5), c.r(6), c.r(7)});
        return d;
    }
    // The lengths of the horizontal dimensions measured at level Y, in drawing order.
    std::vector<double> ChainX(double y) const
    {
        std::vector<Dim> in;
        for (const Dim& d : Dims())
            if (std::fabs(d.y1 - y) < 0.5 && std::fabs(d.y2 - y) < 0.5) in.push_back(d);
        std::vector<double> lengths;
        for (const Dim& d : in) lengths.push_back(std::round(d.x2 - d.x1));
        return lengths;
    }
    // The lengths of the vertical dimensions measured at X between levels
    // YLO and YHI, in drawing order.
    std::vector<double> ChainY(double x, double ylo = -1e9, double yhi = 1e9) const
    {
        std::vector<Dim> in;
        for (const Dim& d : Dims())
            if (std::fabs(d.x1 - x) < 0.5 && std::fabs(d.x2 - x) < 0.5 && d.y1 >= ylo && d.y2 <= yhi) in.push_back(d);
        std::vector<double> lengths;
        for (const Dim& d : in) lengths.push_back(std::round(d.y2 - d.y1));
        return lengths;
    }

    // The texts drawn as logged (a bar symbol is U+FFFD in the log, so the
    // logged text is longer than its count of GBK bytes).
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const LoggedCall& c : recorder_.calls)
            if (c.op == "TEXT" || c.op == "HZTEXT") texts.push_back(c.text(1));
        return texts;
    }
    int CountTexts(const std::string& part) const
    {
        const std::vector<std::string> t = Texts();
        return static_cast<int>(std::count_if(t.begin(), t.end(), [&](const std::string& s) {
            return s.find(part) != std::string::npos;
        }));
    }

    // The circles of radius R, as (x, y) centres.
    std::vector<std::pair<double, double>> Circles(double r) const
    {
        std::vector<std::pair<double, double>> c;
        for (const LoggedCall& k : Of("CIRCLE"))
            if (std::fabs(k.r(2) - r) < 0.01) c.emplace_back(std::round(k.r(0) * 100) / 100, std::round(k.r(1) * 100) / 100);
        std::sort(c.begin(), c.end());
        return c;
    }

    // The bounding boxes of the polylines drawn.
    std::vector<Box> Polylines() const
    {
        std::vector<Box> boxes;
        for (const LoggedCall& c : Of("POLYLINE")) {
            const std::vector<double>& x = c.array(1);
            const std::vector<double>& y = c.array(2);
            if (x.empty()) continue;
            boxes.push_back({*std::min_element(x.begin(), x.end()), *std::min_element(y.begin(), y.end()),
                             *std::max_element(x.begin(), x.end()), *std::max_element(y.begin(), y.end())});
        }
        return boxes;
    }
    // The squares of side SIDE, as rounded centres: rectangles drawn as one
    // polyline, and unturned ones drawn edge by edge from the lower left corner.
    std::vector<std::pair<double, double>> Squares(double side) const
    {
        std::vector<std::pair<double, double>> c;
        for (const Box& b : Polylines())
            if (std::fabs(b.width() - side) < 0.5 && std::fabs(b.height() - side) < 0.5)
                c.emplace_back(std::round((b.xmin + b.xmax) / 2), std::round((b.ymin + b.ymax) / 2));
        for (const LoggedCall& l : Of("LINE")) {
            const double x1 = l.r(0), y1 = l.r(1), x2 = l.r(2), y2 = l.r(3);
            if (std::fabs(y2 - y1) < 0.5 && std::fabs(x2 - x1 - side) < 0.5 && HasLine(x2, y1, x2, y1 + side) &&
                HasLine(x1, y1 + side, x1, y1))
                c.emplace_back(std::round(x1 + side / 2), std::round(y1 + side / 2));
        }
        std::sort(c.begin(), c.end());
        return c;
    }

    bool HasLine(double x1, double y1, double x2, double y2, double tol = 0.5) const
    {
        for (const LoggedCall& c : Of("LINE")) {
            const bool same = std::fabs(c.r(0) - x1) < tol && std::fabs(c.r(1) - y1) < tol &&
                              std::fabs(c.r(2) - x2) < tol && std::fabs(c.r(3) - y2) < tol;
            const bool reversed = std::fabs(c.r(0) - x2) < tol && std::fabs(c.r(1) - y2) < tol &&
                                  std::fabs(c.r(2) - x1) < tol && std::fabs(c.r(3) - y1) < tol;
            if (same || reversed) return true;
        }
        return false;
    }

    // Whether every real handed to the host is finite.
    bool AllFinite() const
    {
        for (const LoggedCall& c : recorder_.calls) {
            for (const LoggedArg& a : c.args) {
                if (const double* v = std::get_if<double>(&a); v != nullptr && !std::isfinite(*v)) return false;
                if (const auto* arr = std::get_if<std::vector<double>>(&a))
                    for (double v : *arr)
                        if (!std::isfinite(v)) return false;
            }
        }
        return true;
    }

    // The log as comparable strings, one per call.
    std::vector<std::string> Log() const
    {
        std::vector<std::string> out;
        for (const LoggedCall& c : recorder_.calls) {
            std::string s = c.op;
            for (const LoggedArg& a : c.args) {
                s += ' ';
                if (const auto* i = std::get_if<long long>(&a)) s += std::to_string(*i);
                else if (const auto* r = std::get_if<double>(&a)) s += std::to_string(*r);
                else if (const auto* t = std::get_if<std::string>(&a)) s += *t;
                else
                    for (double v : std::get<std::vector<double>>(a)) s += std::to_string(v) + ",";
            }
            out.push_back(s);
        }
        return out;
    }
};

// Cap details of the sample project.
class CapDetail : public CapSheet {
protected:
    void SetUp() override
    {
        CapSheet::SetUp();
        LoadSample();
    }
};
