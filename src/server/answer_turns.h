#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <unordered_set>

struct MHD_Connection;

namespace spinwright::server {

// Answers the addresses in turn: in one turn of the HTTP library, each address is answered a few times
// at most, and its other requests wait, suspended, for the turns after, in the order they came. Else a
// crowd whose requests arrive together would keep every other address waiting behind all of them.
//
// Used only on the server's thread, inside or between the library's turns.
class AnswerTurns {
public:
    static constexpr unsigned kAnswersPerTurn = 2;

    // False when the request has to wait: it is then suspended, and asked about again once resumed.
    bool MayAnswer(MHD_Connection* connection, std::uint32_t address);
    // Resumes the next few that wait of each address, for the coming turn, and tells whether there were
    // any: the library is then to be run again at once, since nothing on its sockets would wake it.
    bool NextTurn();
    // Resumes all that wait, which are then answered at once, as when the server stops.
    void ResumeAll();

private:
    std::unordered_map<std::uint32_t, unsigned> answered_;
    std::unordered_map<std::uint32_t, std::deque<MHD_Connection*>> waiting_;
    // Resumed for this turn, and answered without asking.
    std::unordered_set<MHD_Connection*> granted_;
    bool is_stopping_ = false;
};

}  // namespace spinwright::server
