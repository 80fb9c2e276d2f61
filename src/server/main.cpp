/*
 * Turns the command line and an optional settings file into the server's options, then runs the
 * server until SIGINT or SIGTERM. The options are bound to local variables that parsing fills, so
 * whatever is derived from them is worked out in the function handed to RunProgram. The main
 * thread only waits, while the server works on its own thread.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "platform/log.h"
#include "platform/run_program.h"
#include "platform/settings.h"
#include "server/game_server.h"

namespace spinwright {
namespace {

void ServeUntilStopped(const server::ServerOptions& options) {
    // Blocked before the server's thread starts, so that only the wait below receives them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    // A new thread inherits this mask. A signal that comes while the server is still being built
    // stays pending, and sigwait then takes it at once.
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    // Lives until sigwait returns; its destructor then stops and joins the server's thread.
    const server::GameServer server(options);
    // Asks the server for its port, since port zero in the options takes any free one. The flush
    // shows the line at once even when the output is a pipe.
    std::cout << "Listening on " << options.address << ':' << server.Port() << std::endl;
    int received = 0;
    sigwait(&stop_signals, &received);
}

}  // namespace
}  // namespace spinwright

int main(int argc, char** argv) {
    using namespace spinwright;
    server::ServerOptions options{.database = "server.db"};
    // Holds the defaults, and is split at the colon into address and port when --listen is given.
    std::pair<std::string, int> listen{options.address, platform::GameSettings{}.server_port};
    std::filesystem::path settings_file;

    CLI::App app("The game server of Spinwright, for several players.", "spinwright-server");
    app.set_version_flag("--version", app.get_name() + " " SPINWRIGHT_VERSION);
    app.add_option("--db", options.database, "The database, made if missing (server.db)")->type_name("FILE");
    app.add_option("--listen", listen, "Where to listen (127.0.0.1:8080)")
        ->delimiter(':')
        ->type_name("ADDRESS:PORT");
    app.add_option("--settings", settings_file, "Settings with sign_prefix and sign_suffix")
        ->type_name("FILE");
    app.add_option("--request-seconds", options.request_seconds,
                   "The longest a client may take over a request, idle or not (30)")
        ->check(CLI::PositiveNumber)
        ->type_name("SECONDS");
    app.add_option("--sweep-seconds", options.sweep_seconds,
                   "How often the connections are looked over for those to cut, when nothing else "
                   "wakes the server (1)")
        ->check(CLI::PositiveNumber)
        ->type_name("SECONDS");
    // Counted in units of 2^20 bytes here and shifted back below: 1024 becomes 1,073,741,824
    // bytes. The upper bound of 2^30 comes to 2^50 bytes, which still fits in 64 bits.
    std::uint64_t most_megabytes = server::PlayerDatabase::kDefaultMostDatabaseBytes >> 20;
    app.add_option("--most-megabytes", most_megabytes,
                   "The most that the database and its log may take on disk; a write that needs more room "
                   "is answered as on a full disk (1024)")
        ->check(CLI::Range(std::uint64_t{1}, std::uint64_t{1} << 30))
        ->type_name("MB");
    return RunProgram(app, argc, argv, [&] {
        options.most_database_bytes = most_megabytes << 20;
        const auto settings =
            settings_file.empty() ? platform::GameSettings{} : platform::ReadSettings(settings_file);
        std::tie(options.address, options.port) = listen;
        // The server's constructor throws if either of the two is empty.
        options.sign_prefix = settings.sign_prefix;
        options.sign_suffix = settings.sign_suffix;
        Log::SetEnabled(true);
        ServeUntilStopped(options);
        return 0;
    });
}
