// A stand-in host installed in m_pCfg, drawing into a fresh output folder,
// and readers for what it writes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

#include "plothost/canvas.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"

class DrawTest : public ::testing::Test {
protected:
    // The process number and the test name make the folder unique, so tests running at the same
    // time do not clear each other's files.
    explicit DrawTest(bool png = false)
        : dir_(std::filesystem::temp_directory_path() /
               ("nvrb-draw-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          host_(options(dir_, png)),
          scoped_(&host_)
    {
    }
    ~DrawTest() override { std::filesystem::remove_all(dir_); }

    static PlotHostOptions options(const std::filesystem::path& dir, bool png)
    {
        std::filesystem::remove_all(dir);
        PlotHostOptions o;
        o.output_dir = dir / "out";
        o.png = png;
        return o;
    }

public:
    // Public and static, so tests without this fixture can use it too. A file that cannot be
    // opened reads as an empty string.
    static std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The page size of an SVG file in millimetres.
    struct PageMm {
        double width = 0.0;
        double height = 0.0;
    };
    // Matches only when height directly follows width and both are in mm; otherwise the result is
    // empty.
    static std::optional<PageMm> svg_page(const std::string& svg)
    {
        std::smatch m;
        if (!std::regex_search(svg, m, std::regex(R"(<svg[^>]*width="([0-9.]+)mm" height="([0-9.]+)mm")")))
            return std::nullopt;
        return PageMm{std::stod(m[1]), std::stod(m[2])};
    }

protected:
    // The order of these members matters: host_ is built from dir_, and scoped_ takes the address
    // of host_ and is destroyed before it.
    std::filesystem::path dir_;
    PlotHost host_;
    ScopedHost scoped_;
};
