#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <iostream>
#include <string>

// Only a main.cpp includes this.
namespace spinwright {

// Reads the options and runs the program. Any failure becomes one line and a non-zero exit status; `tell`,
// where given, is handed the failure's text too, once the line is out.
inline int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& program,
                      const std::function<void(const std::string& failure)>& tell = {}) {
    try {
        app.parse(argc, argv);
        return program();
    } catch (const CLI::Success& help_or_version) {
        return app.exit(help_or_version);
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << std::endl;
        if (tell) tell(error.what());
        return 1;
    }
}

}  // namespace spinwright
