#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tasks/web_request.h"

namespace spinwright {

// The uploads of the player's own keys that the server has not taken yet, blanks too, kept in a file of
// the data folder so that neither a quit nor a server that is away or full loses them: the next login
// takes the server's copy, which would otherwise be older than what the game showed. Only the newest
// upload of each key is kept. An entry goes once the server has taken it or refused it; only no answer
// or a 5xx leaves it for another try.
class Outbox {
public:
    struct Upload {
        std::string uid;
        std::string key;
        std::string content;
    };

    // This run's, read from its file at first use. A file that cannot be read, or is out of reach, is set
    // aside; until it can be, the outbox writes nothing and counts as not on disk.
    static Outbox& Get();
    // Tries once more to write what a failed write of the file left out.
    ~Outbox();
    static std::string FilePath();

    // Keeps the upload until its exchange is answered, in place of any earlier one of its key.
    void Keep(Upload upload, WebRequest exchange);
    // Lets the key's kept upload go, since a later upload that is not kept has taken its place.
    void Forget(const std::string& uid, const std::string& key);
    // Lets every upload of the player go, as a deletion does.
    void ForgetPlayer(const std::string& uid);

    // Judges the exchanges that have ended. True when the server took any.
    bool Settle();
    // The player's uploads that await another try.
    std::vector<Upload> Unsent(const std::string& uid) const;
    // Whether an upload of the player is still on its way.
    bool IsSending(const std::string& uid) const;
    bool IsEmpty() const { return by_key_.empty(); }
    // Whether the file holds every upload kept; false after a write of it has failed.
    bool IsOnDisk() const { return is_on_disk_; }
    // Writes the file anew, as into a data folder that has been made again.
    void WriteAnew() {
        if (!IsEmpty()) Write();
    }

    // The timer of the tries: due at once after the server has taken an upload, then after a wait that
    // grows from a few seconds to about a minute while none is taken.
    bool IsDue(double now) const { return now >= due_at_; }
    void Tried(double now);
    void Hurry();
    // Writes the file again after a write of it has failed.
    void Retry() {
        if (!is_on_disk_) Write();
    }

private:
    enum class State { Sending, Unsent };
    struct Entry {
        Upload upload;
        State state = State::Unsent;
        std::optional<WebRequest> exchange;
    };

    void Read();
    // Moves a file that could not be read out of the way. Until that can be done, nothing is written.
    void SetAside();
    void Write();

    // By UID and key.
    std::map<std::pair<std::string, std::string>, Entry> by_key_;
    bool is_on_disk_ = true;
    // Whether a file that could not be read still stands at the path.
    bool is_unread_ = false;
    double due_at_ = 0;
    double wait_ = 0;
};

// Sends the outbox's uploads again on its timer. It lives on the persistent root.
class OutboxCourier : public Component {
protected:
    void OnFrame() override;
};

}  // namespace spinwright
