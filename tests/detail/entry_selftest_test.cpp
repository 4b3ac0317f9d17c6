// MYTEST runs in a child process, since it ends the process: the child logs
// the host calls and the state of its file units when it exits, and the
// parent reads that log.
#include <algorithm>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "detail/entry_points.h"
#include "host/kf_records.h"
#include "plothost/host_cell.h"
#include "rt/units.h"
#include "support/recording_host.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMarkerUnit = 30;

// Logs, with each detail's colour call, whether the marker file is open.
class SelfTestHost : public RecordingHost {
public:
    void SETCOLOR(const int32_t& colour) override
    {
        RecordingHost::SETCOLOR(colour);
        calls.back().args.emplace_back(static_cast<long long>(rt::unit_is_open(kMarkerUnit)));
    }
};

RecordingHost* child_host = nullptr;
std::string child_log;

std::string describe(const LoggedArg& a)
{
    std::ostringstream out;
    if (const auto* i = std::get_if<long long>(&a)) out << *i;
    if (const auto* r = std::get_if<double>(&a)) out << *r;
    if (const auto* t = std::get_if<std::string>(&a)) out << *t;
    if (const auto* v = std::get_if<std::vector<double>>(&a))
        for (std::size_t k = 0; k < v->size(); ++k) out << (k == 0 ? "" : ",") << (*v)[k];
    return out.str();
}

// Runs at the child's exit: one line per host call, then the units' state.
void write_child_log()
{
    std::ofstream out(child_log);
    for (const auto& call : child_host->calls) {
        out << call.op;
        for (const auto& a : call.args) out << ' ' << describe(a);
        out << '\n';
    }
    out << "unit30 " << rt::unit_is_open(kMarkerUnit) << '\n';
    out << "unit77 " << rt::unit_is_open(77) << '\n';
}

void run_self_test_in(const fs::path& dir)
{
    if (chdir(dir.c_str()) != 0) std::_Exit(3);
    child_host = new SelfTestHost;
    m_pCfg = child_host;
    // Two pile types with a pile placed each and one cap type: three
    // details, at the paper's scale.
    CTYPEPILE.count = 2;
    CPILE.count = 2;
    CPILE.pile(1)->type = 1;
    CPILE.pile(2)->type = 2;
    CDAIS.count = 1;
    CPAPERPARA.scale = 20.0f;
    // NV1.CHK as the set-up leaves it: open on unit 77.
    rt::OpenSpec spec;
    rt::open_unit(77, "NV1.CHK", spec);
    std::atexit(write_child_log);
    MYTEST();
}

std::vector<std::string> read_lines(const fs::path& p)
{
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SelfTestDeathTest, RunsInOrderAndEndsTheProcessWithStatusZero)
{
    const fs::path dir = fs::temp_directory_path() / ("nvrb_mytest_" + std::to_string(getpid()));
    fs::create_directories(dir);
    child_log = (dir / "calls.log").string();
    // A marker file left by an earlier run is deleted and made afresh.
    std::ofstream(dir / "tmlib.lt", std::ios::binary) << std::string(240, '\xFF');

    EXPECT_EXIT(run_self_test_in(dir), ::testing::ExitedWithCode(0), "");

    // The set-up starts with the module mark and the configuration folder.
    std::vector<std::string> calls = read_lines(dir / "calls.log");
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "SETMODULE 1");
    EXPECT_EQ(calls[1].rfind("GETCFGDIR ", 0), 0u) << calls[1];
    calls.erase(calls.begin(), calls.begin() + 2);
    // What the cap detail draws after its colour is the cap tests' concern.
    const auto close = std::find(calls.begin(), calls.end(), "CLOSE");
    const auto colour = std::find(std::make_reverse_iterator(close), calls.rend(), "SETCOLOR 115 1").base();
    calls.erase(colour, close);
    const std::vector<std::string> expected{
        "OPEN", "SETUPFLAG 0", "SETWINDOW 1 1 1 1", "SETORIGIN 1 1", "SETPEN 69 8 3 5 79",
        // pile details 1 and 2, then cap detail 1, with the marker file open
        "SETCOLOR 115 1", "CLOSEFILE 19", "SETCOLOR 115 1", "CLOSEFILE 19",
        "DEFLTYPE 2 4 600,-60,40,-60", "DEFLTYPE 3 4 60,-40,60,-40", "SETCOLOR 115 1",
        "CLOSE", "SHUTDOWN", "unit30 0", "unit77 0",
    };
    EXPECT_EQ(calls, expected);

    // The marker file stays, its first record holding the integer 0.
    const fs::path marker = dir / "tmlib.lt";
    ASSERT_TRUE(fs::exists(marker));
    EXPECT_EQ(fs::file_size(marker), 80u);
    std::ifstream in(marker, std::ios::binary);
    int32_t first = -1;
    in.read(reinterpret_cast<char*>(&first), sizeof first);
    EXPECT_EQ(first, 0);
    fs::remove_all(dir);
}

}  // namespace
