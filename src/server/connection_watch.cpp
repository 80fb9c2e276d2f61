#include "server/connection_watch.h"

#include <linux/tcp.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace spinwright::server {
namespace {

int SocketOf(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

std::uint32_t AddressOf(MHD_Connection* connection) {
    const sockaddr* client =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    if (!client || client->sa_family != AF_INET) return 0;
    return reinterpret_cast<const sockaddr_in*>(client)->sin_addr.s_addr;
}

// All that the client has sent on the connection, read or not.
std::uint64_t ReceivedOn(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 ? info.tcpi_bytes_received : 0;
}

}  // namespace

void ConnectionWatch::Started(MHD_Connection* connection) {
    const int socket = SocketOf(connection);
    // A socket number still listed was closed without word; its entry is stale.
    if (const auto stale = watched_.find(socket); stale != watched_.end() && !stale->second.is_cut)
        Release(stale->second);
    const Watched& watched = watched_[socket] = {connection, Clock::now(), AddressOf(connection)};
    ++held_[watched.address];
    ++held_in_all_;
    MakeRoom(socket);
}

void ConnectionWatch::Closed(MHD_Connection* connection) {
    if (Watched* watched = Find(connection)) {
        if (!watched->is_cut) Release(*watched);
        watched_.erase(SocketOf(connection));
    }
}

void ConnectionWatch::Answering(MHD_Connection* connection) {
    if (Watched* watched = Find(connection)) {
        watched->since = Clock::now();
        watched->answering = true;
    }
}

void ConnectionWatch::Answered(MHD_Connection* connection) {
    if (Watched* watched = Find(connection)) {
        watched->since = Clock::now();
        watched->received = ReceivedOn(SocketOf(connection));
        watched->answering = false;
    }
}

ConnectionWatch::Watched* ConnectionWatch::Find(MHD_Connection* connection) {
    const auto found = watched_.find(SocketOf(connection));
    return found != watched_.end() && found->second.connection == connection ? &found->second : nullptr;
}

void ConnectionWatch::Cut(int socket, Watched& watched) {
    shutdown(socket, SHUT_RDWR);
    if (!std::exchange(watched.is_cut, true)) Release(watched);
}

void ConnectionWatch::Release(const Watched& watched) {
    if (--held_[watched.address] == 0) held_.erase(watched.address);
    --held_in_all_;
}

void ConnectionWatch::MakeRoom(int newcomer) {
    const std::uint32_t newcomer_address = watched_.at(newcomer).address;
    while (held_in_all_ > room_) {
        // Lowest first: an idle connection, one of another address that holds many, the newcomer.
        using Order = std::tuple<int, std::ptrdiff_t, Clock::time_point>;
        std::optional<Order> lowest;
        int chosen = newcomer;
        for (auto& [socket, watched] : watched_) {
            if (watched.is_cut || socket == newcomer) continue;
            const bool is_idle = !watched.answering && ReceivedOn(socket) == watched.received;
            if (!is_idle && watched.address == newcomer_address) continue;
            const auto many = static_cast<std::ptrdiff_t>(held_.at(watched.address));
            const Order order{is_idle ? 0 : 1, is_idle ? 0 : -many, watched.since};
            if (!lowest || order < *lowest) {
                lowest = order;
                chosen = socket;
            }
        }
        Cut(chosen, watched_.at(chosen));
    }
}

void ConnectionWatch::Sweep() {
    std::vector<pollfd> sockets;
    sockets.reserve(watched_.size());
    for (const auto& [socket, watched] : watched_) sockets.push_back({socket, POLLRDHUP, 0});
    poll(sockets.data(), sockets.size(), 0);

    const Clock::time_point now = Clock::now();
    for (const pollfd& socket : sockets) {
        Watched& watched = watched_.at(socket.fd);
        int unread = 0;
        // A client that has ended its side, and whose every byte the library has read, can ask for
        // nothing more; it may only wait for an answer on its way.
        const bool is_done = (socket.revents & (POLLRDHUP | POLLHUP | POLLERR)) && !watched.answering &&
                             ioctl(socket.fd, FIONREAD, &unread) == 0 && unread == 0;
        if (is_done || now - watched.since > deadline_) Cut(socket.fd, watched);
    }
}

}  // namespace spinwright::server
