/*
 * MayAnswer either counts a request against its address or queues its connection, and NextTurn
 * starts new counts between turns and lets the queues move up.
 */
#include "server/answer_turns.h"

#include <microhttpd.h>

namespace spinwright::server {

bool AnswerTurns::MayAnswer(MHD_Connection* connection, std::uint32_t address) {
    if (is_stopping_ || granted_.erase(connection) > 0) return true;
    const auto waiting = waiting_.find(address);
    // While others of its address wait, a new request queues behind them even if the count has
    // room.
    if ((waiting == waiting_.end() || waiting->second.empty()) && answered_[address] < kAnswersPerTurn) {
        ++answered_[address];
        return true;
    }
    MHD_suspend_connection(connection);
    waiting_[address].push_back(connection);
    return false;
}

bool AnswerTurns::NextTurn() {
    answered_.clear();
    // A connection resumed for the turn just run but closed in it is never asked about.
    granted_.clear();
    for (auto next = waiting_.begin(); next != waiting_.end();) {
        auto& [address, queue] = *next;
        for (unsigned count = 0; count < kAnswersPerTurn && !queue.empty(); ++count) {
            granted_.insert(queue.front());
            MHD_resume_connection(queue.front());
            queue.pop_front();
            // Counted here, since MayAnswer lets a granted connection through uncounted. Of five
            // requests at once, two are answered and three wait; the next turn takes two, the one
            // after it the last.
            ++answered_[address];
        }
        next = queue.empty() ? waiting_.erase(next) : std::next(next);
    }
    return !granted_.empty();
}

void AnswerTurns::ResumeAll() {
    is_stopping_ = true;
    for (auto& [address, queue] : waiting_) {
        for (MHD_Connection* connection : queue) MHD_resume_connection(connection);
    }
    waiting_.clear();
}

}  // namespace spinwright::server
