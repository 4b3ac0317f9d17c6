/*
 * Gives each formula file test its own working and program folders, a plot host pointing at the
 * latter, and a message box handler that records texts instead of showing them. The current
 * folder, the host pointer, the handler, the formula list and the coefficients are shared by the
 * whole process, so TearDown puts each of them back.
 */
#include "formula_fixture.h"

#include <fstream>
#include <iterator>

#include "host/host_ops.h"
#include "loads/com_coef.h"
#include "loads/node_loads.h"
#include "system/system.h"

namespace fs = std::filesystem;

void FormulaFileTest::SetUp()
{
    TempFolderTest::SetUp();
    work_ = dir_ / "work";
    program_ = dir_ / "program";
    fs::create_directories(work_);
    fs::create_directories(program_);
    saved_cwd_ = fs::current_path();
    fs::current_path(work_);
    PlotHostOptions options;
    options.program_dir = program_;
    options.output_dir = dir_;
    host_ = std::make_unique<PlotHost>(options);
    m_pCfg = host_.get();
    sys::set_message_box_handler([this](const std::string& text, bool) {
        messages_.push_back(text);
        return sys::kAnswerOk;
    });
    theNodeLoads.ClearFormulas();
}

void FormulaFileTest::TearDown()
{
    theNodeLoads.ClearFormulas();
    float defaults[CComCoef::kWords];
    CComCoef{}.Get(defaults);
    SETCOMCOEF(defaults);
    sys::set_message_box_handler({});
    // Cleared before the host is destroyed, so that the global pointer never dangles.
    m_pCfg = nullptr;
    host_.reset();
    fs::current_path(saved_cwd_);
    TempFolderTest::TearDown();
}

std::string FormulaFileTest::bytes_of(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void FormulaFileTest::write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}
