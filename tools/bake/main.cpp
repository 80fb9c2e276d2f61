/*
 * Offers each baking step as a subcommand that takes a source and a target. Parsing the command
 * line fills in the two paths and then calls the bake function of the chosen subcommand, so the
 * function handed to RunProgram has nothing left to do.
 */
#include <CLI/CLI.hpp>

#include "bake/design_pictures.h"
#include "bake/sounds.h"
#include "bake/tables.h"
#include "platform/run_program.h"

int main(int argc, char** argv) {
    using namespace spinwright::bake;
    CLI::App app("Turns the sources in assets/ into Spinwright's resources.", "spinwright-bake");
    app.set_version_flag("--version", "spinwright-bake " SPINWRIGHT_VERSION);
    // Exactly one subcommand may be given, which lets them all share the two strings below.
    app.require_subcommand(1);

    std::string from, to;
    const auto add = [&](const char* name, const char* help, const char* source, const char* target,
                         auto bake) {
        CLI::App* command = app.add_subcommand(name, help);
        command->add_option("source", from, source)->required();
        command->add_option("target", to, target)->required();
        // The paths are captured by reference because they are filled in only during parsing. The
        // function is copied, as the callback outlives this call of add.
        command->callback([&from, &to, bake] { bake(from, to); });
    };
    const char* tables = "The folder of tables";
    const char* resources = "The resources folder";
    add("tables", "Write every table row and skin material", tables, resources, BakeTables);
    add("designs", "Draw the design sprites and the silhouette canvas", tables, resources,
        BakeDesignPictures);
    add("sound", "Synthesise the sounds of one description", "The description", resources, BakeSounds);
    add("sheet", "Draw all suits assembled on one sheet", tables, "The PNG file to write", BakeSuitSheet);

    // The chosen subcommand does its work as the options are read.
    return spinwright::RunProgram(app, argc, argv, [] { return 0; });
}
