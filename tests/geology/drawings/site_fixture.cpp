/*
 * Gives each soil drawing test a known site and a scripted user. Set-up clears the shared blocks,
 * installs a recording host over a plot host, then writes the site file, reads it and places the
 * boreholes. A test queues its answers, runs a drawing and checks the recorded calls against
 * levels worked out from plan formulas.
 */
#include "site_fixture.h"

#include <cstring>

#include "detail/setup/setup.h"
#include "geology/placement/placement.h"
#include "geology/read_dz.h"
#include "rt/text_field.h"
#include "shared/cdzdata.h"
#include "shared/cdzsect.h"
#include "shared/ckfdat.h"

namespace {

// Elements are listed clockwise here. The levels must stay in step with site_levels: borehole 3 at
// x = 20 has bottom 2 at -6 - 0.2 * 20 = -10.
const char* const kSite =
    "5 3 3 0.0\n"
    "1 4 2 1\n"
    "2 4 5 2\n"
    "3 5 3 2\n"
    "1 4 73\n"
    "1 0.0 0.0 0.0 -0.5\n"
    "1 -2.0 3000 17.5 0 10 8\n"
    "2 -6.0 6500 19.2 0.45 18 25\n"
    "3 -15.0 18000 19.8 18 30 0\n"
    "2 10.0 0.0 -1.0 -1.5\n"
    "1 -3.0 3000 17.5 0 10 8\n"
    "2 -8.0 6500 19.2 0.45 18 25\n"
    "3 -15.0 18000 19.8 18 30 0\n"
    "3 20.0 0.0 -2.0 -2.5\n"
    "1 -4.0 3000 17.5 0 10 8\n"
    "2 -10.0 6500 19.2 0.45 18 25\n"
    "3 -15.0 18000 19.8 18 30 0\n"
    "4 0.0 10.0 0.0 -0.5\n"
    "1 -2.0 3000 17.5 0 10 8\n"
    "2 -6.0 6500 19.2 0.45 18 25\n"
    "3 -16.0 18000 19.8 18 30 0\n"
    "5 10.0 10.0 -1.0 -1.5\n"
    "1 -3.0 3000 17.5 0 10 8\n"
    "2 -8.0 6500 19.2 0.45 18 25\n"
    "3 -16.0 18000 19.8 18 30 0\n";

} // namespace

std::vector<float> site_levels(double x, double y)
{
    // Linear in x and y, so interpolation within a triangle reproduces them; (16, 2) gives -1.6,
    // -3.6, -9.2, -15.2.
    return {static_cast<float>(-0.1 * x), static_cast<float>(-2.0 - 0.1 * x), static_cast<float>(-6.0 - 0.2 * x),
            static_cast<float>(-15.0 - 0.1 * y)};
}

void SoilSite::SetUp()
{
    TempFolderTest::SetUp();
    // These globals outlive a test, so leftovers would leak into the next.
    std::memset(&CDZDATA, 0, sizeof CDZDATA);
    std::memset(&CDZPROP, 0, sizeof CDZPROP);
    std::memset(&CDZFILE, 0, sizeof CDZFILE);
    std::memset(&CDZSECT, 0, sizeof CDZSECT);
    CKFDAT.LAYLEV = {};
    CKFDAT.LAYLEV2 = 0.0f;
    CHNAM();
    PlotHostOptions options;
    options.work_dir = dir_;
    options.output_dir = dir_;
    plot = std::make_unique<PlotHost>(options);
    host = std::make_unique<RecordingHost>(plot.get());
    installed = std::make_unique<ScopedHost>(host.get());
    put_file("site.dz", kSite);
    const std::string name = path("site.dz");
    // Starts non-zero so that a reader which never sets it fails the check.
    int32_t err = -1;
    READ_DZ(name.c_str(), static_cast<int>(name.size()), err);
    ASSERT_EQ(err, 0);
    place_boreholes(Placement{});
    // Drops calls recorded during set-up, so tests count only their own.
    host->clear();
}

void SoilSite::TearDown()
{
    // Reverse order of creation: each object holds a pointer to the one released after it.
    installed.reset();
    host.reset();
    plot.reset();
    TempFolderTest::TearDown();
}

void SoilSite::answer(std::initializer_list<const char*> answers)
{
    for (const char* a : answers) plot->script().push(a);
}

std::vector<std::string> SoilSite::prompts() const
{
    std::vector<std::string> out;
    for (const LoggedCall& c : host->of("PROMPT")) out.emplace_back(rt::trim_trailing(c.text(0)));
    return out;
}

std::vector<LoggedCall> SoilSite::drawn(const std::string& op) const
{
    std::vector<LoggedCall> out;
    bool open = false;
    for (const LoggedCall& c : host->calls) {
        // Set before the comparison and never reset, so calls made while picking the line are left
        // out.
        if (c.op == "OPENFILE") open = true;
        if (open && c.op == op) out.push_back(c);
    }
    return out;
}
