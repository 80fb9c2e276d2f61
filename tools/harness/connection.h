#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spinwright {

// Both are loopback addresses, which the server tells apart.
constexpr const char* kCrowd = "127.0.0.1";
constexpr const char* kOther = "127.0.0.2";

// A bare TCP connection from one address to a server on 127.0.0.1, closed when it goes.
class Connection {
public:
    // Throws when the server does not take it. A window above zero is the most that the connection
    // takes in before it is read, as of a client that has stopped reading.
    Connection(const char* from, int port, int window = 0);
    ~Connection();
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&&) = delete;

    bool Send(std::string_view bytes) const;
    // Whether the server has closed its side; for a connection that has been sent nothing to answer.
    bool IsCut() const;
    // Whether anything has arrived that has not been read, or the server has closed its side.
    bool HasArrived() const;
    void EndSending() const;
    // All that the server sends until it closes; nothing when it keeps silent for 30 seconds first.
    std::optional<std::string> Reply() const;
    // The first bytes of an answer, which the connection then keeps; "silence" after 30 seconds' silence.
    std::string FirstBytes() const;

private:
    int socket_;
};

constexpr std::string_view kTimeRequest = "GET /qz/getTime.php HTTP/1.1\r\nHost: server\r\n";

// The whole answer to a request for the time on a connection of its own.
std::string AskTheTime(const char* from, int port);

// Raises the limit of open files as far as it goes, and tells whether this many fit.
bool MayOpen(int files);

}  // namespace spinwright
