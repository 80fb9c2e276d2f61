#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tasks/web_request.h"
#include "platform/json.h"

namespace spinwright {

// The uploads of the player's own keys that the server has not taken yet, blanks too, kept in a file of
// the data folder so that neither a quit nor a server that is away or full loses them: the next login
// takes the server's copy, which would otherwise be older than what the game showed. Only the newest
// upload of each key is kept, and only of the keys that the game writes. An entry goes once the server has
// taken it or refused it, or it cannot be sent at all; only no answer or a 5xx leaves it for another try.
// Where an exchange got no answer at all, the network may still deliver it late, over what the server took
// since: the newest value then goes once more after a wait longer than a held request lasts.
//
// The file is written at most once a frame, at its end, for the uploads started in it; what the server
// takes leaves the file at its next write, and an entry left there goes again harmlessly at the next
// login, since the server holds that value already (the shared keys merge first).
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
    bool JudgeEnded();
    // Tells the player once, at the end of a login, that progress waits on this device: at once if some of
    // the player's is kept, or else if one of the uploads that follow the login stays, before they have
    // all been answered. The login's last uploads go after its end.
    void TellOfKept(const std::string& uid);
    // A new login tells for itself.
    void StopTelling() { told_uid_.clear(); }
    // The player's uploads that await another try, but for those that only wait to overwrite a late copy.
    std::vector<Upload> Unsent(const std::string& uid) const;
    // Those of them that the courier sends now, by the timer of the tries, and those that wait to go over a
    // late copy once their own wait is over too.
    std::vector<Upload> Due(const std::string& uid, double now) const;
    // Whether any upload, of whoever, is due now.
    bool AnyDue(double now) const;
    // The value that the outbox holds for the key while no upload of it is on its way.
    const std::string* Kept(const std::string& uid, const std::string& key) const;
    // The kept value over a download of the key: a shared key merged with the server's copy, which the
    // outbox then keeps; any other as it was kept. The download as it came where nothing is kept.
    platform::Json Over(const std::string& uid, const std::string& key, const platform::Json& download);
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
    // Writes the file if this frame has changed what is kept. The end of each frame does this.
    void WriteChanges() {
        if (is_changed_) Write();
    }
    // Writes the file again after a write of it has failed. Each round of tries does this.
    void WriteIfFailed() {
        if (!is_on_disk_) Write();
    }

private:
    enum class State { Sending, Unsent };
    struct Entry {
        Upload upload;
        State state = State::Unsent;
        std::optional<WebRequest> exchange;
        // Until when an exchange of the key that got no answer at all may still land.
        double late_until = 0;
        // When the newest value goes once more over such a late copy; 0 for an ordinary try.
        double again_at = 0;
    };

    bool IsEntryDue(const Entry& entry, double now) const;
    void Read();
    // Moves a file that could not be read out of the way. Until that can be done, nothing is written.
    void SetAside();
    // Drops what a damaged or edited file holds that the game would never have kept.
    void DropForeign();
    void Write();

    // By UID and key.
    std::map<std::pair<std::string, std::string>, Entry> by_key_;
    bool is_on_disk_ = true;
    // Whether a file that could not be read still stands at the path.
    bool is_unread_ = false;
    // Whether this frame has changed what is kept, and whether the file holds what has left.
    bool is_changed_ = false, is_stale_ = false;
    // The player whose login has ended with nothing kept, until the uploads that follow it are answered.
    std::string told_uid_;
    double due_at_ = 0;
    double wait_ = 0;
};

// Sends the outbox's uploads again on its timer. It lives on the persistent root.
class OutboxCourier : public Component {
protected:
    void OnFrame() override;
    void OnLateFrame() override;
};

}  // namespace spinwright
