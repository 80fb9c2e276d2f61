/*
 * Reads the command line into the driver's options, then plays a script from a file or standard
 * input against a new driver.
 */
#include <fstream>

#include "app/command_line.h"
#include "drive/script.h"

int main(int argc, char** argv) {
    using namespace spinwright;
    CLI::App app("Plays Spinwright off screen, on a virtual clock, from a script.", "spinwright-drive");
    DriverOptions options;
    std::string script = "-";
    AddGameOptions(app, options.game);
    app.add_option("--seed", options.seed, "Seeds the game's chance")->type_name("N");
    app.add_option("--fps", options.frame_rate, "Frames in a second of game time")->check(CLI::Range(3, 240));
    app.add_option("script", script, "The file of commands; by default, standard input");
    app.footer(kScriptHelp);

    return RunProgram(app, argc, argv, [&] {
        std::ifstream file;
        if (script != "-") file.open(script);
        // A stream that was never opened is not in a failed state, so "-" passes here and falls to
        // std::cin below. An unreadable file is reported before the driver is made.
        if (!file) throw DriveError("cannot read " + script);
        Driver driver(options);
        RunScript(driver, file.is_open() ? file : std::cin, std::cout);
        return 0;
    });
}
