// The recording host over the stand-in host (for its computed services) and
// the drawing-style sizes the dimension routines read: "构件尺寸" 2.1 x 3.0,
// tick 1.5, extension 2.0; the layer "基础标注尺寸" is layer 34.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "shared/cdimvars.h"
#include "support/recording_host.h"

class DimTest : public ::testing::Test {
protected:
    void SetUp() override { CDIMVARS = CDIMVARS_t{}; }
    void TearDown() override { CDIMVARS = CDIMVARS_t{}; }

    // A pen read back (layer 9999) asks the host and draws nothing.
    static bool pen_read_back(const LoggedCall& c) { return c.op == "SETPEN" && c.i(0) == 9999; }

    // The operations called, without the text helpers behind the texts and
    // the pens read back by the style lookups.
    std::vector<std::string> drawing_ops() const
    {
        std::vector<std::string> ops;
        for (const LoggedCall& c : host_.calls)
            if (c.op != "REAL2STR" && c.op != "INT2STR" && c.op != "SQUEEZE" && c.op != "LENTRIM" &&
                c.op != "DIST" && c.op != "ANGLE" && c.op != "POLARPT" && c.op != "OFFSETLINE" && !pen_read_back(c))
                ops.push_back(c.op);
        return ops;
    }
    // The pens set, in order.
    std::vector<LoggedCall> pens_set() const
    {
        std::vector<LoggedCall> pens;
        for (const LoggedCall& c : host_.of("SETPEN"))
            if (!pen_read_back(c)) pens.push_back(c);
        return pens;
    }
    // The shown text of a DIMLINE or TEXT call: its first nchar characters.
    static std::string shown(const LoggedCall& c)
    {
        return c.text(1).substr(0, static_cast<std::size_t>(std::max<long long>(c.i(0), 0)));
    }

    PlotHost plot_;
    RecordingHost host_{&plot_};
    ScopedHost scoped_{&host_};
};
