#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>

struct MHD_Connection;

namespace spinwright::server {

// The client's IPv4 address, in network order; zero for any other.
std::uint32_t AddressOf(MHD_Connection* connection);

// Gives each request a deadline, counted from the connection's start or from the last answer on it, and
// cuts a connection that passes it, or whose client has ended its side with no answer on the way. The
// idle limit of the HTTP library alone lets a client that sends a byte now and then hold a connection
// for ever.
//
// It also keeps room for a newcomer: once `room` connections are held, each new one cuts the oldest idle
// connection of any address, one that has sent nothing since its start or its last answer for longer
// than a request takes on its way; the search goes oldest first and stops at the first idle one. Failing
// that, it cuts from the address that holds the most, other than the newcomer's, the oldest connection
// whose answer is on its way; then one idle for less time of an address that holds many; then the
// busiest address's oldest with a request under way; then any idle one. Else the newcomer goes. Else a
// crowd from a few addresses would fill the server, and another address would wait in the queue until
// the crowd's deadline; and a house of friends behind one address, or the game's own burst at login,
// would lose requests that it had sent.
//
// Used only on the server's thread, inside or between the library's turns: a socket is closed only
// inside a turn, after its connection has been told closed, so a socket held here still belongs to its
// connection.
class ConnectionWatch {
public:
    using Clock = std::chrono::steady_clock;

    ConnectionWatch(Clock::duration deadline, std::size_t room) : deadline_(deadline), room_(room) {}

    void Started(MHD_Connection* connection);
    void Closed(MHD_Connection* connection);
    // An answer has been queued, which has the whole deadline to be sent; and has been sent or given up.
    void Answering(MHD_Connection* connection);
    void Answered(MHD_Connection* connection);

    // Shuts the sockets of the connections to cut; the library then closes them in its next turn.
    void Sweep();

private:
    struct Watched {
        MHD_Connection* connection = nullptr;
        Clock::time_point since;
        // IPv4, in network order.
        std::uint32_t address = 0;
        // What the client had sent by `since`.
        std::uint64_t received = 0;
        bool answering = false;
        // Seen to have sent more than `received`, which holds until the answer.
        bool has_begun = false;
        // Shut already, and no longer counted.
        bool is_cut = false;
    };

    // Null for a connection that is not watched.
    Watched* Find(MHD_Connection* connection);
    void Cut(int socket, Watched& watched);
    // No longer counts a connection as held.
    void Release(int socket, const Watched& watched);
    void MakeRoom(int newcomer);
    // Minus one when there is none.
    int OldestIdle(int newcomer, Clock::time_point quiet_since, std::size_t more_than);
    // The address that holds the most apart from the newcomer's; the newcomer's when there is no other.
    std::uint32_t Busiest(int newcomer) const;
    // Of those answered or with a request under way.
    int OldestOf(std::uint32_t address, bool answering) const;
    void SetSince(int socket, Watched& watched, Clock::time_point since);

    Clock::duration deadline_;
    std::size_t room_;
    // By socket. A socket closed and opened again for a new connection replaces the old entry.
    std::map<int, Watched> watched_;
    // The connections held and not cut, oldest first by `since`.
    std::set<std::pair<Clock::time_point, int>> by_age_;
    // The connections held and not cut, by address.
    std::unordered_map<std::uint32_t, std::size_t> held_;
    std::size_t held_in_all_ = 0;
};

}  // namespace spinwright::server
