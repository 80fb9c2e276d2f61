/*
 * Ties the shared command-line options to the fields of a GameOptions and to the console's log
 * level, for a program to parse before it builds its Game.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "platform/log.h"
#include "platform/run_program.h"

// What the programs that run the game have in common. Only a main.cpp includes this.
namespace spinwright {

// The options are bound by reference, so both arguments must outlive the parse.
inline void AddGameOptions(CLI::App& app, GameOptions& options) {
    // Set before the parse, so that the callback of --verbose can still raise it.
    Log::SetConsoleLevel(Log::Level::Fault);
    app.set_version_flag("--version", app.get_name() + " " + platform::AppVersion());
    app.add_option("--data-dir", options.device.data_dir, "The folder of saves and settings")
        ->type_name("DIR");
    app.add_option("--settings", options.device.settings_file, "A file to read in place of settings.json")
        ->type_name("FILE");
    app.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
    // "540x960" splits at the x into width 540 and height 960, and each must lie in 90 to 8192.
    app.add_option_function<std::pair<int, int>>(
           "--size", [&](const auto& size) { std::tie(options.window.width, options.window.height) = size; },
           "The window's size, such as 540x960")
        ->delimiter('x')
        ->check(CLI::Range(90, 8192))
        ->type_name("WxH");
    app.add_flag_callback(
        "--verbose", [] { Log::SetConsoleLevel(Log::Level::Info); }, "Print the whole log");
}

}  // namespace spinwright
