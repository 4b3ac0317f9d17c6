// kfhost: the stand-in host program.  It reads a project folder into the
// host's foundation records and calls the module like the real host does.
//
//   kfhost details PROJECT_DIR -o OUTDIR [--png] [--trace] [--config DIR]
//   kfhost selftest PROJECT_DIR [-o OUTDIR]
//   kfhost tables PROJECT_DIR [--config DIR] [--json]
//   kfhost sections PROJECT_DIR -o OUTDIR [--png] [--trace] [--frame]
//   kfhost loads PROJECT_DIR [--source NAME] [--json]
//   kfhost design SECTION.json [--json]
//   kfhost contours PROJECT_DIR -o OUTDIR [--png]
//   kfhost geology PROJECT_DIR -o OUTDIR [--legend] [--points X,Y ...] [--section X1,Y1,X2,Y2] [--png]
//   kfhost pile PROJECT_DIR -o OUTDIR --size D --length H --top Z --force H0 --moment M0 --axial N0 [...]
//   kfhost model PROJECT_DIR [--json]
//   kfhost plan PROJECT_DIR -o OUTDIR [--3d] [--png]
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "contours_command.h"
#include "geology_command.h"
#include "design.h"
#include "host_run.h"
#include "loads.h"
#include "model_summary.h"
#include "pile_command.h"
#include "plan_command.h"
#include "sections.h"
#include "tables.h"
#include "work_folder.h"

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
    draw->add_flag("--trace", details.trace, "also write each detail's host calls as NAME.trace.jsonl");
    draw->add_option("--config", details.config_dir, "configuration folder (default: the output folder)")
        ->check(CLI::ExistingDirectory);

    kfhost::RunOptions selftest;
    CLI::App* test = app.add_subcommand("selftest", "run the module's self-test");
    test->add_option("PROJECT_DIR", selftest.project_dir, "project folder (holds project.json)")
        ->required()
        ->check(CLI::ExistingDirectory);
    test->add_option("-o,--out", selftest.out_dir, "work folder (default: a temporary folder, removed afterwards)");

    kfhost::TablesOptions tables;
    CLI::App* list = app.add_subcommand("tables", "set up the detail tables and print them");
    list->add_option("PROJECT_DIR", tables.project_dir, "project folder (holds project.json)")
        ->required()
        ->check(CLI::ExistingDirectory);
    list->add_option("--config", tables.config_dir, "configuration folder (default: the work folder)")
        ->check(CLI::ExistingDirectory);
    list->add_flag("--json", tables.json, "print one JSON object");

    kfhost::SectionsOptions sections;
    CLI::App* strip = app.add_subcommand("sections", "draw the section detail of every strip-footing section");
    strip->add_option("PROJECT_DIR", sections.run.project_dir, "project folder (holds project.json and kfsr.kf)")
        ->required()
        ->check(CLI::ExistingDirectory);
    strip->add_option("-o,--out", sections.run.out_dir, "output and work folder")->required();
    strip->add_flag("--png", sections.run.png, "also write each drawing as PNG");
    strip->add_flag("--trace", sections.run.trace, "also write each detail's host calls as NAME.trace.jsonl");
    strip->add_flag("--frame", sections.frame, "draw each detail on a sheet with its frame and title block");

    kfhost::LoadsOptions loads;
    CLI::App* import = app.add_subcommand("loads", "import the loads of the project's model file for one load source");
    import->add_option("PROJECT_DIR", loads.project_dir, "project folder (holds kfsr.kf)")->required()->check(CLI::ExistingDirectory);
    import->add_option("--source", loads.source, "direct, hov, dunra, lobis, masonry, rv or yk (default: the first offered)");
    import->add_flag("--json", loads.json, "print one JSON object");

    kfhost::DesignOptions design;
    CLI::App* section = app.add_subcommand("design", "design one column section for the combinations of its file");
    section->add_option("SECTION", design.file, "section file (JSON, see docs/design-format.md)")->required();
    section->add_flag("--json", design.json, "print one JSON object");
    kfhost::PileOptions pile;
    CLI::App* lateral = kfhost::add_pile_command(app, pile);
    kfhost::ContoursOptions contours;
    CLI::App* contour = kfhost::add_contours_command(app, contours);
    kfhost::GeologyOptions geology;
    CLI::App* soil = kfhost::add_geology_command(app, geology);

    kfhost::ModelOptions model;
    CLI::App* load = app.add_subcommand("model", "load the project's kfsr.kf and print what the model holds");
    load->add_option("PROJECT_DIR", model.project_dir, "project folder (holds project.json and kfsr.kf)")
        ->required()
        ->check(CLI::ExistingDirectory);
    load->add_flag("--json", model.json, "print one JSON object");

    kfhost::PlanOptions plan;
    CLI::App* plan_view = kfhost::add_plan_command(app, plan);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help is a success; every other mistake on the command line is a
        // run that could not start.
        return app.exit(e) == 0 ? 0 : kfhost::kFailed;
    }
    try {
        if (*draw) return kfhost::run_details(details, std::cout, std::cerr);
        if (*list) return kfhost::run_tables(tables, std::cout, std::cerr);
        if (*strip) return kfhost::run_sections(sections, std::cout, std::cerr);
        if (*import) return kfhost::run_loads(loads, std::cout, std::cerr);
        if (*section) return kfhost::run_design(design, std::cout, std::cerr);
        if (*lateral) return kfhost::run_pile(pile, std::cout, std::cerr);
        if (*contour) return kfhost::run_contours(contours, std::cout, std::cerr);
        if (*soil) return kfhost::run_geology(geology, std::cout, std::cerr);
        if (*load) return kfhost::run_model(model, std::cout, std::cerr);
        if (*plan_view) return kfhost::run_plan(plan, std::cout, std::cerr);
        return kfhost::run_selftest(selftest, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "kfhost: " << e.what() << "\n";
        return kfhost::kFailed;
    }
}
