/*
 * Wraps one blocking TCP socket for tests of a server, with a choice of source address and a time
 * limit on each read. A descriptor of -1 marks a connection that has been moved from, which its
 * destructor leaves alone.
 */
#include "harness/connection.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <utility>

namespace spinwright {

Connection::Connection(const char* from, int port, int window)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in source{.sin_family = AF_INET};
    // The source leaves its port at 0, so the system picks a free one.
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, from, &source.sin_addr);
    inet_pton(AF_INET, kCrowd, &server.sin_addr);
    const timeval patience{.tv_sec = 30};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // Only before the connection is made does it set the window offered.
    if (window > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        // Kept before close, which may change errno.
        const int reason = errno;
        if (socket_ >= 0) close(socket_);
        throw std::runtime_error(fmt::format("no connection from {}: {}", from, std::strerror(reason)));
    }
}

Connection::~Connection() {
    if (socket_ >= 0) close(socket_);
}

Connection::Connection(Connection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}

bool Connection::Send(std::string_view bytes) const {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // ends the program. A partial send counts as a failure.
    return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

bool Connection::IsCut() const {
    pollfd check{socket_, POLLIN, 0};
    char byte = 0;
    // Readable with nothing to read means closed or reset. A byte that has arrived gives false,
    // but is consumed by the test.
    return poll(&check, 1, 0) == 1 && recv(socket_, &byte, 1, MSG_DONTWAIT) <= 0;
}

bool Connection::HasArrived() const {
    pollfd check{socket_, POLLIN, 0};
    return poll(&check, 1, 0) == 1;
}

void Connection::EndSending() const {
    shutdown(socket_, SHUT_WR);
}

std::optional<std::string> Connection::Reply() const {
    std::string reply;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = recv(socket_, buffer, sizeof buffer, 0)) > 0)
        reply.append(buffer, static_cast<std::size_t>(count));
    // Zero is an orderly close; below zero is a timeout or a reset, and what came before it is
    // dropped. The 30 seconds start anew with each read.
    if (count < 0) return std::nullopt;
    return reply;
}

std::string Connection::FirstBytes() const {
    char buffer[4096];
    const ssize_t count = recv(socket_, buffer, sizeof buffer, 0);
    return count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : "silence";
}

std::string AskTheTime(const char* from, int port) {
    const Connection asking(from, port);
    // Without this header HTTP/1.1 may keep the connection open, and Reply waits for its end. The
    // blank line completes the request.
    asking.Send(fmt::format("{}Connection: close\r\n\r\n", kTimeRequest));
    return asking.Reply().value_or("silence");
}

bool MayOpen(int files) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    // Read again to learn the limit in force. It covers the files already open too.
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur >= static_cast<rlim_t>(files);
}

}  // namespace spinwright
