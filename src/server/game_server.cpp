#include "server/game_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <microhttpd.h>

#include <cstring>
#include <utility>

namespace spinwright::server {
namespace {

// A value travels in the URL, where each of its bytes may take three.
constexpr std::size_t kConnectionMemory = 8 * Scripts::kLongestValue;
constexpr unsigned kIdleSeconds = 60;

const ServerOptions& Checked(const ServerOptions& options) {
    if (options.sign_prefix.empty() || options.sign_suffix.empty())
        throw std::runtime_error("The settings must hold sign_prefix and sign_suffix");
    return options;
}

MHD_Result AddField(void* query, MHD_ValueKind, const char* name, std::size_t name_size, const char* value,
                    std::size_t value_size) {
    static_cast<Query*>(query)->emplace(std::string(name, name_size),
                                        std::string(value ? value : "", value_size));
    return MHD_YES;
}

MHD_Result Serve(void* scripts, MHD_Connection* connection, const char* path, const char* method, const char*,
                 const char*, std::size_t* body_size, void** has_begun) {
    // Answering the first call, which only announces the headers, would close the connection.
    if (!std::exchange(*has_begun, scripts) || std::exchange(*body_size, 0) > 0) return MHD_YES;

    Query query;
    MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, AddField, &query);
    Reply reply = std::string_view(method) == MHD_HTTP_METHOD_GET
                      ? static_cast<Scripts*>(scripts)->Answer(path, query)
                      : Reply{"Only GET is served", MHD_HTTP_METHOD_NOT_ALLOWED};
    MHD_Response* response =
        MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    const MHD_Result result = MHD_queue_response(connection, reply.status, response);
    MHD_destroy_response(response);
    return result;
}

}  // namespace

GameServer::GameServer(const ServerOptions& options)
    : scripts_(Checked(options).database, options.sign_prefix, options.sign_suffix) {
    const auto port = static_cast<std::uint16_t>(options.port);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    if (port != options.port || inet_pton(AF_INET, options.address.c_str(), &address.sin_addr) != 1)
        throw std::runtime_error(
            fmt::format("{}:{} is no IPv4 address and port", options.address, options.port));

    daemon_ =
        MHD_start_daemon(MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC, port, nullptr, nullptr, Serve, &scripts_,
                         MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
                         kConnectionMemory, MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds, MHD_OPTION_END);
    if (!daemon_) {
        throw std::runtime_error(fmt::format("The server cannot listen on {}:{}: {}", options.address, port,
                                             std::strerror(errno)));
    }
}

GameServer::~GameServer() {
    MHD_stop_daemon(daemon_);
}

int GameServer::Port() const {
    return MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
}

}  // namespace spinwright::server
