#pragma once

#include <chrono>
#include <map>

struct MHD_Connection;

namespace spinwright::server {

// Gives each request a deadline, counted from the connection's start or from the last answer on it, and
// cuts a connection that passes it, or whose client has ended its side with no answer on the way. The
// idle limit of the HTTP library alone lets a client that sends a byte now and then hold a connection
// for ever.
//
// Used only on the server's thread, between the library's turns: a socket is closed only inside a turn,
// so a socket held here between turns still belongs to its connection.
class ConnectionWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit ConnectionWatch(Clock::duration deadline) : deadline_(deadline) {}

    void Started(MHD_Connection* connection);
    void Closed(MHD_Connection* connection);
    // An answer has been queued, and has been sent or given up.
    void Answering(MHD_Connection* connection);
    void Answered(MHD_Connection* connection);

    // Shuts the sockets of the connections to cut; the library then closes them in its next turn.
    void Sweep();

private:
    struct Watched {
        MHD_Connection* connection = nullptr;
        Clock::time_point since;
        bool answering = false;
    };

    // Null for a connection that is not watched.
    Watched* Find(MHD_Connection* connection);

    Clock::duration deadline_;
    // By socket. A socket closed and opened again for a new connection replaces the old entry.
    std::map<int, Watched> watched_;
};

}  // namespace spinwright::server
