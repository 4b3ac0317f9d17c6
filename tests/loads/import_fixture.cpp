/*
 * Sets up and takes down what a load-import test runs in: a working folder, a plot host wrapped by
 * a recording host, a message-box handler, and emptied load stores and global records. SetUp and
 * TearDown both do the emptying, because those globals outlive the fixture object. In between,
 * Node, Line and Formulas fill the same globals, Script queues the host's answers, and Messages
 * and Menus read back what the two hosts and the box handler gathered.
 */
#include "import_fixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "loads/forcallc_loads.h"
#include "loads/node_loads.h"
#include "model/registry/forcallc_net.h"
#include "plothost/gbk.h"
#include "plothost/script.h"
#include "rt/text_field.h"
#include "rt/units.h"
#include "shared/model_ccolwallinepoint.h"
#include "shared/model_cjan.h"
#include "shared/model_cjspara.h"
#include "system/system.h"

namespace fs = std::filesystem;

namespace {

// The cases and nodes the tests use, cleared before each (the whole record
// is far larger than any test needs).
constexpr int kCases = 12;
// Of CHZCASE only this many cases and nodes are cleared, so a value written to case 13 or node 13
// would stay for the next test.
constexpr int kNodes = 12;

void ClearRecords()
{
    CHZNODE = {};
    CGENPARA = {};
    CJSPARA.ILOADSRC = 0;
    CHZCASE.NCASE = CHZCASE.NCASEHZ = CHZCASE.NNODHZ = 0;
    CHZCASE.IHZLINE = CHZCASE.IAFSW = CHZCASE.NWALLB = 0;
    CHZCASE.AFWATER = 0.0f;
    for (int c = 0; c < kCases; ++c) {
        CHZCASE.IFML[c] = 0;
        std::memset(CHZCASE.CASETXT[c], ' ', hz::kLabelLen);
        std::memset(CHZCASE.FMLTXT[c], ' ', hz::kLabelLen);
        for (int n = 0; n < kNodes; ++n) std::fill_n(CHZCASE.FHZ[c][n], hz::kValues, 0.0f);
        std::fill_n(CHZCASE.RHZ[c], kNodes, 0.0f);
    }
    CJAN.nrecords = 0;
    CJAN.nstoreys = 0;
    std::fill_n(CCOLWALLINEPOINT.net_wall, kNodes, 0);
}

void EmptyStores()
{
    DELNODELOADDATA(0);
    DELLINELOADDATA(0);
    DELALLNETDATA();
    theNodeLoads.ClearFormulas();
    // Selection comes last, so that it is made anew from the emptied loads and formulas.
    CHOICECOMFORMULA();
}

std::string Label(const char* field) { return gbk_to_utf8(field, rt::trim_trailing({field, hz::kLabelLen}).size()); }

}  // namespace

void LoadImportTest::SetUp()
{
    TempFolderTest::SetUp();
    saved_cwd_ = fs::current_path();
    fs::current_path(dir_);
    program_ = dir_ / "program";
    fs::create_directories(program_);
    PlotHostOptions options;
    options.program_dir = program_;
    options.output_dir = dir_;
    options.work_dir = dir_;
    host_ = std::make_unique<PlotHost>(options);
    recorder_ = std::make_unique<RecordingHost>(host_.get());
    m_pCfg = recorder_.get();
    // The handler captures this, so TearDown has to replace it before the fixture object ends.
    sys::set_message_box_handler([this](const std::string& text, bool) {
        boxes_.push_back(text);
        return sys::kAnswerOk;
    });
    EmptyStores();
    ClearRecords();
}

void LoadImportTest::TearDown()
{
    EmptyStores();
    ClearRecords();
    rt::close_all_units();
    sys::set_message_box_handler({});
    // Teardown runs from user to used: m_pCfg points to the recorder and the recorder to the host,
    // so each pointer goes before its target.
    m_pCfg = nullptr;
    recorder_.reset();
    host_.reset();
    fs::current_path(saved_cwd_);
    TempFolderTest::TearDown();
}

void LoadImportTest::Node(int32_t n, float x, float y)
{
    CHZNODE.XYNODE[n - 1][0] = x;
    CHZNODE.XYNODE[n - 1][1] = y;
    // Taking the maximum lets nodes come in any order: node 5 and then node 2 leaves a count of 5.
    CHZNODE.NNODE = std::max(CHZNODE.NNODE, n);
    CHZNODE.NNODEB = CHZNODE.NNODE;
}

void LoadImportTest::Line(int32_t i, int32_t j, int32_t kind)
{
    const int32_t rec[3] = {i, j, kind};
    ADDNETDATA(rec);
    CJAN.nrecords = GETNETNUM();
}

void LoadImportTest::Formulas(const std::vector<std::string>& texts)
{
    std::vector<CComFormula> list;
    for (const std::string& t : texts) list.push_back({t});
    theNodeLoads.SetFormulas(list);
    // The loads must be in the stores already, since both stores are sorted and matched here.
    SORTLOADDATA();
    SORTLINELOADDATA();
    CHOICECOMFORMULA();
}

std::string LoadImportTest::CaseText(int32_t c) { return Label(CHZCASE.CASETXT[c - 1]); }
std::string LoadImportTest::FormulaText(int32_t c) { return Label(CHZCASE.FMLTXT[c - 1]); }

void LoadImportTest::Script(std::initializer_list<std::string> answers)
{
    for (const std::string& a : answers) host_->script().push(a);
}

std::vector<std::string> LoadImportTest::Messages() const
{
    std::vector<std::string> texts;
    // Logged messages come before boxes, whatever their order in time.
    for (const LoggedCall& c : recorder_->of("MSG")) texts.push_back(c.text(0));
    for (const std::string& b : boxes_) texts.push_back(gbk_to_utf8(b.data(), b.size()));
    return texts;
}

std::vector<std::string> LoadImportTest::Menus() const
{
    std::vector<std::string> menus;
    for (const std::string& e : host_->events())
        if (e.rfind("MENU", 0) == 0) menus.push_back(e.size() > 5 ? e.substr(5) : "");
    return menus;
}

void LoadImportTest::PutQub(int status) const
{
    const fs::path qub = program_ / "QUBRV3.EXE";
    // The temporary stream closes at the end of this statement, so the script is whole before it
    // is made executable.
    std::ofstream(qub) << "#!/bin/sh\nexit " << status << "\n";
    ::chmod(qub.c_str(), 0755);
}
