/*
 * Points the game's server port at a proxy that answers, delays or passes on each request. Spoil
 * and Answer add rules, and Forward takes the first whose text occurs in the target, looking at
 * answers before faults. The mutex guards rules and counters, which the test changes while
 * requests are being handled.
 */
#include "support/faulty_proxy.h"

#include "platform/device.h"

namespace spinwright {

// The real port is saved before Heal overwrites the setting.
FaultyProxy::FaultyProxy()
    : server_port_(platform::Settings().server_port),
      proxy_([this](const auto& request) { return Forward(request.target); }) {
    Heal();
}

FaultyProxy::~FaultyProxy() {
    // Held requests are let go first, as the uploads awaited next may be among them.
    Heal();
    platform::Http().FinishUploads(std::chrono::seconds(10));
    platform::Settings().server_port = server_port_;
}

void FaultyProxy::Spoil(std::string text, Fault fault) {
    const std::scoped_lock lock(mutex_);
    faults_.emplace_back(std::move(text), fault);
}

void FaultyProxy::Answer(std::string text, std::string reply) {
    const std::scoped_lock lock(mutex_);
    answers_.emplace_back(std::move(text), std::move(reply));
}

void FaultyProxy::Refuse() {
    constexpr int kClosedPort = 1;
    platform::Settings().server_port = kClosedPort;
}

void FaultyProxy::Heal() {
    platform::Settings().server_port = proxy_.Port();
    const std::scoped_lock lock(mutex_);
    faults_.clear();
    answers_.clear();
    // Counters serve better than flags here: a waiting request compares with the number it saw on
    // arrival, so new faults set right after Heal cannot hold it again.
    ++heal_count_;
    ++release_count_;
    healed_.notify_all();
}

void FaultyProxy::Release() {
    const std::scoped_lock lock(mutex_);
    ++release_count_;
    healed_.notify_all();
}

int FaultyProxy::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        proxy_.Handled(), [&](const std::string& target) { return target.find(text) != std::string::npos; }));
}

platform::TestServer::Reply FaultyProxy::Forward(const std::string& target) {
    std::unique_lock lock(mutex_);
    const auto answer = std::ranges::find_if(
        answers_, [&](const auto& each) { return target.find(each.first) != std::string::npos; });
    if (answer != answers_.end()) return {answer->second};
    bool is_dropped = false;
    const auto rule = std::ranges::find_if(
        faults_, [&](const auto& each) { return target.find(each.first) != std::string::npos; });
    if (rule != faults_.end()) {
        const auto is_healed = [this, before = heal_count_] { return heal_count_ != before; };
        switch (rule->second) {
            case Fault::Fail: return {"Try again later", 503};
            case Fault::Reject: return {R"({"ret":2})"};
            case Fault::Garbage: return {"<html>Please sign in to the Wi-Fi</html>"};
            case Fault::Empty: return {R"({"ret":0})"};
            case Fault::TooLong: return {"URI Too Long", 414};
            // Waiting gives up the mutex, and Heal may clear the rules meanwhile, so `rule` is not
            // used afterwards.
            case Fault::Hang: healed_.wait(lock, is_healed); break;
            case Fault::Slow: healed_.wait_for(lock, std::chrono::milliseconds(200), is_healed); break;
            case Fault::Late:
                // Erased before the wait, so that later requests find no rule and pass.
                faults_.erase(rule);
                healed_.wait(lock, [this, before = release_count_] { return release_count_ != before; });
                break;
            case Fault::Drop:
                faults_.erase(rule);
                is_dropped = true;
                break;
        }
    }
    // Other requests need the lock while this one waits for the server.
    lock.unlock();
    platform::HttpClient client({.blocking_timeout = std::chrono::seconds(15)});
    const auto response = client.GetBlocking(fmt::format("http://127.0.0.1:{}{}", server_port_, target));
    // Without a status from the server, the game gets 502.
    return {response.body, response.status > 0 ? static_cast<unsigned>(response.status) : 502, is_dropped};
}

}  // namespace spinwright
