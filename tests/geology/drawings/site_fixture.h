// A small site for the soil drawings: five boreholes, three elements in a
// row along y = 0 .. 10 m, three layers whose levels are linear in plan, so
// that a level anywhere in the mesh is known by hand:
//   top = -0.1 x, bottom 1 = -2 - 0.1 x, bottom 2 = -6 - 0.2 x,
//   bottom 3 = -15 - 0.1 y, second level = -0.5 - 0.1 x   (x, y in m).
// Elements (counter-clockwise): 1 = (1, 2, 4), 2 = (2, 5, 4), 3 = (2, 3, 5)
// with boreholes 1 (0,0), 2 (10,0), 3 (20,0), 4 (0,10), 5 (10,10).
// Soil codes 1, 4, 73.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "plothost/script.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"

class SoilSite : public TempFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Queues the answers of the scripted user.
    void answer(std::initializer_list<const char*> answers);
    // The prompts shown, trailing blanks cut.
    std::vector<std::string> prompts() const;
    // The calls of OP drawn after the drawing file was started.
    std::vector<LoggedCall> drawn(const std::string& op) const;

    std::unique_ptr<PlotHost> plot;
    std::unique_ptr<RecordingHost> host;
    std::unique_ptr<ScopedHost> installed;
};

// The levels of the fixture at plan point (x, y) in m: top, bottoms 1 to 3.
std::vector<float> site_levels(double x, double y);
