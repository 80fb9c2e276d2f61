#include "server/connection_watch.h"

#include <microhttpd.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <vector>

namespace spinwright::server {
namespace {

int SocketOf(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

}  // namespace

void ConnectionWatch::Started(MHD_Connection* connection) {
    watched_[SocketOf(connection)] = {connection, Clock::now()};
}

void ConnectionWatch::Closed(MHD_Connection* connection) {
    if (Find(connection)) watched_.erase(SocketOf(connection));
}

void ConnectionWatch::Answering(MHD_Connection* connection) {
    if (Watched* watched = Find(connection)) watched->answering = true;
}

void ConnectionWatch::Answered(MHD_Connection* connection) {
    if (Watched* watched = Find(connection)) *watched = {connection, Clock::now()};
}

ConnectionWatch::Watched* ConnectionWatch::Find(MHD_Connection* connection) {
    const auto found = watched_.find(SocketOf(connection));
    return found != watched_.end() && found->second.connection == connection ? &found->second : nullptr;
}

void ConnectionWatch::Sweep() {
    std::vector<pollfd> sockets;
    sockets.reserve(watched_.size());
    for (const auto& [socket, watched] : watched_) sockets.push_back({socket, POLLRDHUP, 0});
    poll(sockets.data(), sockets.size(), 0);

    const Clock::time_point now = Clock::now();
    for (const pollfd& socket : sockets) {
        const Watched& watched = watched_.at(socket.fd);
        int unread = 0;
        // A client that has ended its side, and whose every byte the library has read, can ask for
        // nothing more; it may only wait for an answer on its way.
        const bool is_done = (socket.revents & (POLLRDHUP | POLLHUP | POLLERR)) && !watched.answering &&
                             ioctl(socket.fd, FIONREAD, &unread) == 0 && unread == 0;
        if (is_done || now - watched.since > deadline_) shutdown(socket.fd, SHUT_RDWR);
    }
}

}  // namespace spinwright::server
