#include "server/game_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

namespace spinwright::server {
namespace {

using std::chrono::milliseconds;

// A value travels in the URL, where each of its bytes may take three; the rest of the request and the
// answer's headers fit in what is left. The library clears the whole of it after every answer, so a
// connection that has been answered once holds all of it for as long as it stays.
constexpr std::size_t kConnectionMemory = 4 * Scripts::kLongestValue;
// All the connections together hold no more, which a crowd from many addresses would otherwise take
// from the game it runs in.
constexpr std::size_t kAllConnectionsMemory = 128 << 20;
constexpr unsigned kIdleSeconds = 60;

// Enough for a few players behind one address, each of whom sends a burst of requests at login.
constexpr unsigned kConnectionsPerAddress = 128;
constexpr rlim_t kMostConnections = kAllConnectionsMemory / kConnectionMemory, kFewestConnections = 16;
// What the process keeps open besides the connections: the database, the game's own files and its
// client's sockets.
constexpr rlim_t kOwnFiles = 256;

// A share of all the connections is kept free: those cut for a newcomer stay open until the next turn.
constexpr unsigned kCutShare = 16;

// The soft limit of open files is often 1024, below the hard one, so it is raised first. Past the
// limit, every connection would be refused, whatever its address.
ConnectionLimits Limits() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return {kFewestConnections, kFewestConnections};
    if (files.rlim_cur < kMostConnections + kOwnFiles) {
        files.rlim_cur = std::min(kMostConnections + kOwnFiles, files.rlim_max);
        if (setrlimit(RLIMIT_NOFILE, &files) != 0) getrlimit(RLIMIT_NOFILE, &files);
    }
    const rlim_t spare = files.rlim_cur > kOwnFiles ? files.rlim_cur - kOwnFiles : 0;
    const auto in_all = static_cast<unsigned>(std::clamp(spare, kFewestConnections, kMostConnections));
    // One address never takes more than a quarter.
    return {in_all, std::min(kConnectionsPerAddress, in_all / 4)};
}

const ServerOptions& Checked(const ServerOptions& options) {
    if (options.sign_prefix.empty() || options.sign_suffix.empty())
        throw std::runtime_error("The settings must hold sign_prefix and sign_suffix");
    if (options.request_seconds <= 0) throw std::runtime_error("A request must be given some seconds");
    if (options.sweep_seconds <= 0) throw std::runtime_error("The sweep must come every few seconds");
    return options;
}

MHD_Result AddField(void* query, MHD_ValueKind, const char* name, std::size_t name_size, const char* value,
                    std::size_t value_size) {
    static_cast<Query*>(query)->emplace(std::string(name, name_size),
                                        std::string(value ? value : "", value_size));
    return MHD_YES;
}

// The requests of the game have a few fields each. The library keeps a record of every field in the
// connection's memory, and with a few thousand of them it would run out and close without a word.
constexpr std::size_t kMostFields = 64;
// The context of a request refused before the library reads its fields.
char refused_request;

// Answers a query of too many fields at once, while the library has room for nothing else, and ends the
// connection, which the library then closes.
void* RefuseManyFields(void*, const char* uri, MHD_Connection* connection) {
    const char* query = std::strchr(uri, '?');
    if (!query || static_cast<std::size_t>(std::count(query, query + std::strlen(query), '&')) < kMostFields)
        return nullptr;
    constexpr std::string_view kRefusal =
        "HTTP/1.1 414 URI Too Long\r\nConnection: close\r\nContent-Length: 24\r\n"
        "Content-Type: text/plain; charset=utf-8\r\n\r\nThe query is too long\r\n\r\n";
    const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
    [[maybe_unused]] const ssize_t sent = send(socket, kRefusal.data(), kRefusal.size(), MSG_NOSIGNAL);
    // Bytes left unread would make the close a reset, which may lose the answer on its way.
    char unread[4096];
    while (recv(socket, unread, sizeof unread, MSG_DONTWAIT) > 0) {
    }
    shutdown(socket, SHUT_WR);
    return &refused_request;
}

MHD_Result Respond(Scripts& scripts, MHD_Connection* connection, const char* path, const char* method) {
    Query query;
    MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, AddField, &query);
    Reply reply = std::string_view(method) == MHD_HTTP_METHOD_GET
                      ? scripts.Answer(path, query)
                      : Reply{"Only GET is served", MHD_HTTP_METHOD_NOT_ALLOWED};
    // The answer hands its text over, which a large value would otherwise be copied once more into.
    auto body = std::make_unique<std::string>(std::move(reply.body));
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        body->size(), body->data(), [](void* text) { delete static_cast<std::string*>(text); }, body.get());
    if (!response) return MHD_NO;
    body.release();
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    const MHD_Result result = MHD_queue_response(connection, reply.status, response);
    MHD_destroy_response(response);
    return result;
}

void NoteConnection(void* watch, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        static_cast<ConnectionWatch*>(watch)->Started(connection);
    } else {
        static_cast<ConnectionWatch*>(watch)->Closed(connection);
    }
}

void NoteAnswered(void* watch, MHD_Connection* connection, void**, MHD_RequestTerminationCode) {
    static_cast<ConnectionWatch*>(watch)->Answered(connection);
}

}  // namespace

GameServer::GameServer(const ServerOptions& options)
    : scripts_(Checked(options).database, options.sign_prefix, options.sign_suffix,
               options.most_database_bytes),
      limits_(Limits()),
      watch_(std::chrono::seconds(options.request_seconds), limits_.in_all - limits_.in_all / kCutShare),
      sweep_period_(options.sweep_seconds) {
    const auto port = static_cast<std::uint16_t>(options.port);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    if (port != options.port || inet_pton(AF_INET, options.address.c_str(), &address.sin_addr) != 1)
        throw std::runtime_error(
            fmt::format("{}:{} is no IPv4 address and port", options.address, options.port));

    const auto serve = [](void* server, MHD_Connection* connection, const char* path, const char* method,
                          const char*, const char*, std::size_t* body_size, void** has_begun) {
        if (*has_begun == &refused_request) return MHD_NO;
        // Answering the first call, which only announces the headers, would close the connection.
        if (!std::exchange(*has_begun, server) || std::exchange(*body_size, 0) > 0) return MHD_YES;
        auto& self = *static_cast<GameServer*>(server);
        if (!self.turns_.MayAnswer(connection, AddressOf(connection))) return MHD_YES;
        self.watch_.Answering(connection);
        return Respond(self.scripts_, connection, path, method);
    };
    // Polled by the server's own thread, which looks after the deadlines between the library's turns.
    daemon_ = MHD_start_daemon(
        MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME, port, nullptr, nullptr, serve, this, MHD_OPTION_SOCK_ADDR,
        &address, MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory, MHD_OPTION_CONNECTION_TIMEOUT,
        kIdleSeconds, MHD_OPTION_CONNECTION_LIMIT, limits_.in_all, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
        limits_.per_address, MHD_OPTION_NOTIFY_CONNECTION, NoteConnection, &watch_,
        MHD_OPTION_NOTIFY_COMPLETED, NoteAnswered, &watch_, MHD_OPTION_URI_LOG_CALLBACK, RefuseManyFields,
        nullptr, MHD_OPTION_END);
    if (!daemon_) {
        throw std::runtime_error(fmt::format("The server cannot listen on {}:{}: {}", options.address, port,
                                             std::strerror(errno)));
    }
    stop_ = eventfd(0, EFD_CLOEXEC);
    if (stop_ < 0) {
        MHD_stop_daemon(daemon_);
        throw std::runtime_error(fmt::format("The server cannot start: {}", std::strerror(errno)));
    }
    thread_ = std::thread(&GameServer::Serve, this);
}

GameServer::~GameServer() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(stop_, &one, sizeof one);
    thread_.join();
    MHD_stop_daemon(daemon_);
    close(stop_);
    // Nothing else would save a database that has been deleted since the last request.
    scripts_.KeepDatabaseAtPath();
}

int GameServer::Port() const {
    return MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
}

void GameServer::Serve() {
    using Clock = ConnectionWatch::Clock;
    pollfd waits[] = {{MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd, POLLIN, 0},
                      {stop_, POLLIN, 0}};
    Clock::time_point next_sweep = Clock::now() + sweep_period_;
    bool has_resumed = false;
    while (!(waits[1].revents & POLLIN)) {
        auto wait = std::chrono::ceil<milliseconds>(next_sweep - Clock::now()).count();
        if (MHD_UNSIGNED_LONG_LONG due = 0; MHD_get_timeout(daemon_, &due) == MHD_YES)
            wait = std::min<decltype(wait)>(wait, static_cast<decltype(wait)>(due));
        if (has_resumed) wait = 0;
        // A sweep many days away would not fit in poll's wait.
        const decltype(wait) longest = std::numeric_limits<int>::max();
        poll(waits, 2, static_cast<int>(std::clamp<decltype(wait)>(wait, 0, longest)));
        MHD_run(daemon_);
        has_resumed = turns_.NextTurn();
        if (Clock::now() >= next_sweep) {
            watch_.Sweep();
            next_sweep = Clock::now() + sweep_period_;
        }
    }
    // The library stops only once no connection is suspended.
    turns_.ResumeAll();
    MHD_run(daemon_);
}

}  // namespace spinwright::server
