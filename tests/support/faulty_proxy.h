#pragma once

#include <condition_variable>
#include <mutex>

#include "platform/test_server.h"

namespace spinwright {

// Stands between the running game and its server, and spoils the requests that it is told to. Make it
// after the game has started, and let it go before the game quits.
class FaultyProxy {
public:
    enum class Fault {
        // The status 503.
        Fail,
        // "ret" 2.
        Reject,
        // A page that is no JSON.
        Garbage,
        // Passes the request on only at Heal. Shorten the driver's reply_wait to play on meanwhile.
        Hang,
        // Passes it on after a fifth of a second.
        Slow,
        // "ret" 0, and nothing else.
        Empty,
        // The status 414, as for a value over the server's limit.
        TooLong,
        // Holds the first such request until Release, and passes the later ones on: the held one then
        // reaches the server late, as from a network that held it past the client's time-out.
        Late,
        // Passes the first such request on, and closes its connection without a byte of the server's
        // answer, as a network that drops the connection once the request is through; passes the later
        // ones on.
        Drop,
    };

    FaultyProxy();
    ~FaultyProxy();

    // Spoils each request whose path and query hold the text, such as "battleResult.php" or
    // "key=GyroMain&". The empty text stands for all.
    void Spoil(std::string text, Fault fault);
    // Answers each request whose path and query hold the text with that reply, in place of the server.
    void Answer(std::string text, std::string reply);
    // Refuses every connection.
    void Refuse();
    // Ends all faults and answers, and lets the hanging and held requests go on.
    void Heal();
    // Lets the requests held by Late go on.
    void Release();
    // The path and query of each request answered so far.
    std::vector<std::string> Answered() const { return proxy_.Handled(); }
    // How many of the requests answered so far hold the text.
    int Count(std::string_view text) const;

private:
    platform::TestServer::Reply Forward(const std::string& target);

    const int server_port_;
    std::mutex mutex_;
    std::condition_variable healed_;
    int heal_count_ = 0, release_count_ = 0;
    std::vector<std::pair<std::string, Fault>> faults_;
    std::vector<std::pair<std::string, std::string>> answers_;
    platform::TestServer proxy_;
};

}  // namespace spinwright
