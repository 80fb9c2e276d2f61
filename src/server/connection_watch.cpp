#include "server/connection_watch.h"

#include <linux/tcp.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace spinwright::server {
namespace {

int SocketOf(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

// All that the client has sent on the connection, read or not.
std::uint64_t ReceivedOn(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 ? info.tcpi_bytes_received : 0;
}

}  // namespace

std::uint32_t AddressOf(MHD_Connection* connection) {
    const sockaddr* client =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    if (!client || client->sa_family != AF_INET) return 0;
    return reinterpret_cast<const sockaddr_in*>(client)->sin_addr.s_addr;
}

// More than a household's devices hold behind one address: the briefly quiet connections of such an
// address go before a request under way elsewhere.
constexpr std::size_t kFewConnections = 16;
// A client sends its request as soon as it has connected or been answered, and it may be on its way
// for this long: until then the connection is cut only when nothing else can be.
constexpr auto kQuietFor = std::chrono::milliseconds(250);

void ConnectionWatch::Started(MHD_Connection* connection) {
    const int socket = SocketOf(connection);
    // A socket number still listed was closed without word; its entry is stale.
    if (const auto stale = watched_.find(socket); stale != watched_.end() && !stale->second.is_cut)
        Release(socket, stale->second);
    const Watched& watched = watched_[socket] = {connection, Clock::now(), AddressOf(connection)};
    by_age_.emplace(watched.since, socket);
    ++held_[watched.address];
    ++held_in_all_;
    MakeRoom(socket);
}

void ConnectionWatch::Closed(MHD_Connection* connection) {
    if (Watched* watched = Find(connection)) {
        const int socket = SocketOf(connection);
        if (!watched->is_cut) Release(socket, *watched);
        watched_.erase(socket);
    }
}

void ConnectionWatch::Answering(MHD_Connection* connection) {
    if (Watched* watched = Find(connection)) {
        SetSince(SocketOf(connection), *watched, Clock::now());
        watched->answering = true;
    }
}

void ConnectionWatch::Answered(MHD_Connection* connection) {
    if (Watched* watched = Find(connection)) {
        const int socket = SocketOf(connection);
        SetSince(socket, *watched, Clock::now());
        watched->received = ReceivedOn(socket);
        watched->answering = false;
        watched->has_begun = false;
    }
}

ConnectionWatch::Watched* ConnectionWatch::Find(MHD_Connection* connection) {
    const auto found = watched_.find(SocketOf(connection));
    return found != watched_.end() && found->second.connection == connection ? &found->second : nullptr;
}

void ConnectionWatch::SetSince(int socket, Watched& watched, Clock::time_point since) {
    if (!watched.is_cut && by_age_.erase({watched.since, socket}) > 0) by_age_.emplace(since, socket);
    watched.since = since;
}

void ConnectionWatch::Cut(int socket, Watched& watched) {
    shutdown(socket, SHUT_RDWR);
    if (!std::exchange(watched.is_cut, true)) Release(socket, watched);
}

void ConnectionWatch::Release(int socket, const Watched& watched) {
    if (--held_[watched.address] == 0) held_.erase(watched.address);
    --held_in_all_;
    by_age_.erase({watched.since, socket});
}

void ConnectionWatch::MakeRoom(int newcomer) {
    const auto quiet_since = Clock::now() - kQuietFor;
    constexpr auto kAny = Clock::time_point::max();
    while (held_in_all_ > room_) {
        // A request may still be on its way to a connection that has kept quiet only briefly; one that
        // has begun to arrive is cut only from the address that holds the most.
        const std::uint32_t busiest = Busiest(newcomer);
        const bool has_other = busiest != watched_.at(newcomer).address;
        int chosen = OldestIdle(newcomer, quiet_since, 0);
        if (chosen < 0 && has_other) chosen = OldestOf(busiest, true);
        if (chosen < 0) chosen = OldestIdle(newcomer, kAny, kFewConnections);
        if (chosen < 0 && has_other) chosen = OldestOf(busiest, false);
        if (chosen < 0) chosen = OldestIdle(newcomer, kAny, 0);
        if (chosen < 0) chosen = newcomer;
        Cut(chosen, watched_.at(chosen));
    }
}

int ConnectionWatch::OldestIdle(int newcomer, Clock::time_point quiet_since, std::size_t more_than) {
    for (const auto& [since, socket] : by_age_) {
        if (since > quiet_since) break;
        Watched& watched = watched_.at(socket);
        if (socket == newcomer || watched.answering || watched.has_begun ||
            held_.at(watched.address) <= more_than)
            continue;
        // Asked last, at the moment of the cut, so that a request that has begun to arrive is kept.
        if (ReceivedOn(socket) == watched.received) return socket;
        watched.has_begun = true;
    }
    return -1;
}

std::uint32_t ConnectionWatch::Busiest(int newcomer) const {
    const std::uint32_t newcomer_address = watched_.at(newcomer).address;
    std::uint32_t busiest = newcomer_address;
    std::size_t most = 0;
    for (const auto& [address, held] : held_) {
        if (address != newcomer_address && held > most) std::tie(busiest, most) = std::tie(address, held);
    }
    return busiest;
}

int ConnectionWatch::OldestOf(std::uint32_t address, bool answering) const {
    for (const auto& [since, socket] : by_age_) {
        const Watched& watched = watched_.at(socket);
        if (watched.address == address && watched.answering == answering && (answering || watched.has_begun))
            return socket;
    }
    return -1;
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
