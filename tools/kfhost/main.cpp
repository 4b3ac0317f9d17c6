// kfhost: the stand-in host program.  It reads a project folder into the
// host's foundation records and calls the module like the real host does.
//
//   kfhost details PROJECT_DIR -o OUTDIR [--png] [--config DIR]
//   kfhost selftest PROJECT_DIR [-o OUTDIR]
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "host_run.h"

namespace {

// A fresh folder for a self-test run that names none.
std::filesystem::path temporary_work_folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kfhost-selftest-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary work folder");
    return pattern;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Stand-in host program: draws the pile and pile-cap details of a project"};
    app.require_subcommand(1);

    kfhost::RunOptions details;
    CLI::App* draw = app.add_subcommand("details", "draw every single-pile and pile-cap detail");
    draw->add_option("PROJECT_DIR", details.project_dir, "project folder (holds project.json)")
        ->required()
        ->check(CLI::ExistingDirectory);
    draw->add_option("-o,--out", details.out_dir, "output and work folder")->required();
    draw->add_flag("--png", details.png, "also write each drawing as PNG");
    draw->add_option("--config", details.config_dir, "configuration folder (default: the output folder)")
        ->check(CLI::ExistingDirectory);

    kfhost::RunOptions selftest;
    CLI::App* test = app.add_subcommand("selftest", "run the module's self-test");
    test->add_option("PROJECT_DIR", selftest.project_dir, "project folder (holds project.json)")
        ->required()
        ->check(CLI::ExistingDirectory);
    test->add_option("-o,--out", selftest.out_dir, "work folder (default: a new temporary folder)");

    CLI11_PARSE(app, argc, argv);
    try {
        if (*draw) return kfhost::run_details(details, std::cout, std::cerr);
        if (selftest.out_dir.empty()) selftest.out_dir = temporary_work_folder();
        return kfhost::run_selftest(selftest, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "kfhost: " << e.what() << "\n";
        return 1;
    }
}
