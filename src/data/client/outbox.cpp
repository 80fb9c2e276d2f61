#include "data/client/outbox.h"

#include <algorithm>

#include "data/client/protocol.h"
#include "data/client/server_data_manager.h"
#include "data/stores/local_store.h"
#include "data/stores/user_data_root.h"
#include "engine/core/game_time.h"
#include "engine/core/per_run.h"
#include "framework/constants/assets_path.h"
#include "framework/core/wait_time_manager.h"
#include "platform/files.h"

namespace spinwright {
namespace {

using platform::Json;

// What the file says of itself, so that a reader can refuse anything else.
constexpr const char* kFormatName = "outbox";
constexpr int kFormat = 1;

constexpr double kFirstWait = 4, kLongestWait = 60;

enum class Outcome { Taken, Unsent, Refused };

// Only no answer, a cut connection or a 5xx leaves an upload for another try: anything that the server
// refused would be refused again.
Outcome Judge(const platform::HttpResponse& response) {
    if (response.status >= 400 && response.status < 500) return Outcome::Refused;
    if (!response.Ok()) return Outcome::Unsent;
    try {
        const std::optional<int> result = Json::ParseLenient(response.body)["ret"].AsInt();
        // A page that is no answer of the server does not say that it took anything.
        if (!result) return Outcome::Unsent;
        return *result == Protocol::kRejected ? Outcome::Refused : Outcome::Taken;
    } catch (const platform::FormatError&) {
        return Outcome::Unsent;
    }
}

}  // namespace

Outbox& Outbox::Get() {
    struct Slot {
        std::unique_ptr<Outbox> outbox;
    };
    std::unique_ptr<Outbox>& outbox = PerRun<Slot>().outbox;
    if (!outbox) {
        outbox = std::make_unique<Outbox>();
        outbox->Read();
    }
    return *outbox;
}

Outbox::~Outbox() {
    // A full disk may have room again by the time the game quits.
    Retry();
}

std::string Outbox::FilePath() {
    return AssetsPath::PersPath::GAME_DATA() + "/outbox.json";
}

void Outbox::Keep(Upload upload, WebRequest exchange) {
    const auto [kept, is_new] = by_key_.try_emplace({upload.uid, upload.key});
    // Another try of the same upload leaves the file as it is.
    const bool is_changed = is_new || kept->second.upload.content != upload.content;
    kept->second = {std::move(upload), State::Sending, std::move(exchange)};
    if (is_changed) Write();
}

void Outbox::Forget(const std::string& uid, const std::string& key) {
    if (by_key_.erase({uid, key})) Write();
}

void Outbox::ForgetPlayer(const std::string& uid) {
    if (std::erase_if(by_key_, [&](const auto& kept) { return kept.first.first == uid; })) Write();
}

bool Outbox::Settle() {
    bool is_taken = false, is_changed = false;
    for (auto kept = by_key_.begin(); kept != by_key_.end();) {
        Entry& entry = kept->second;
        if (entry.state != State::Sending || !entry.exchange->IsDone()) {
            ++kept;
            continue;
        }
        const Outcome outcome = Judge(entry.exchange->Response());
        entry.exchange.reset();
        if (outcome == Outcome::Unsent) {
            entry.state = State::Unsent;
            if (wait_ == 0) {
                wait_ = kFirstWait;
                due_at_ = GameTime::Now() + wait_;
            }
            ++kept;
            continue;
        }
        if (outcome == Outcome::Refused)
            Log::Error("The server refused the upload of {}, which is not sent again", entry.upload.key);
        is_taken |= outcome == Outcome::Taken;
        is_changed = true;
        kept = by_key_.erase(kept);
    }
    if (is_changed) Write();
    if (is_taken) Hurry();
    return is_taken;
}

std::vector<Outbox::Upload> Outbox::Unsent(const std::string& uid) const {
    std::vector<Upload> unsent;
    for (const auto& [owner, entry] : by_key_) {
        if (owner.first == uid && entry.state == State::Unsent) unsent.push_back(entry.upload);
    }
    return unsent;
}

bool Outbox::IsSending(const std::string& uid) const {
    return std::ranges::any_of(by_key_, [&](const auto& kept) {
        return kept.first.first == uid && kept.second.state == State::Sending;
    });
}

void Outbox::Tried(double now) {
    wait_ = std::clamp(wait_ * 2, kFirstWait, kLongestWait);
    due_at_ = now + wait_;
}

void Outbox::Hurry() {
    wait_ = due_at_ = 0;
}

void Outbox::Read() {
    const std::string path = FilePath();
    std::optional<std::string> text;
    try {
        text = platform::ReadFile(path);
    } catch (const platform::FileError& error) {
        // Out of reach (no right to read it, too large, not a file): whatever it holds is kept as a damaged
        // file is, out of the way of the next write.
        Log::Error("{}", error.what());
        return SetAside();
    }
    if (!text) return;
    try {
        const Json file = Json::Parse(*text);
        if (file[kFormatName].AsInt() != kFormat || !file["uploads"].IsArray())
            throw platform::FormatError("it is not an outbox");
        for (const Json& upload : file["uploads"].Items()) {
            if (!upload["uid"].IsText() || !upload["key"].IsText() || !upload["value"].IsText())
                throw platform::FormatError("an upload is not whole");
            by_key_[{upload["uid"].AsText(), upload["key"].AsText()}] = {
                {upload["uid"].AsText(), upload["key"].AsText(), upload["value"].AsText()},
                State::Unsent,
                {}};
        }
        return;
    } catch (const platform::FormatError& error) {
        Log::Error("{} cannot be read: {}", path, error.what());
    }
    by_key_.clear();
    SetAside();
}

void Outbox::SetAside() {
    try {
        RenameAside(FilePath());
        is_unread_ = false;
    } catch (const platform::FileError& error) {
        if (!is_unread_) Log::Error("{}", error.what());
        is_unread_ = true;
        is_on_disk_ = false;
    }
}

void Outbox::Write() {
    // A file that was never read is never written over.
    if (is_unread_) SetAside();
    if (is_unread_) return;
    Json uploads = Json::Array();
    for (const auto& [owner, entry] : by_key_) {
        uploads.Append(Json::Object(
            {{"uid", entry.upload.uid}, {"key", entry.upload.key}, {"value", entry.upload.content}}));
    }
    Json file = Json::Object({{kFormatName, kFormat}});
    file.Add("uploads", std::move(uploads));
    try {
        platform::SaveFile(FilePath(), file.Dump());
        is_on_disk_ = true;
    } catch (const platform::FileError& error) {
        if (is_on_disk_)
            Log::Error("The uploads that the server has not taken cannot be kept: {}", error.what());
        is_on_disk_ = false;
    }
}

void OutboxCourier::OnFrame() {
    Outbox& outbox = Outbox::Get();
    outbox.Settle();
    const double now = GameTime::Now();
    if (outbox.IsEmpty() || !outbox.IsDue(now)) return;
    // Before the profile knows its UID, which the login sets, there is nobody to send for.
    std::string uid;
    try {
        uid = LocalProfile().KnownUID();
    } catch (const platform::FileError&) {
        // A profile that cannot be read (its folder has become unusable) has been logged and told; it is
        // tried again on the timer, as a send that failed is.
        return outbox.Tried(now);
    }
    if (uid.empty()) return;
    const std::vector<Outbox::Upload> unsent = outbox.Unsent(uid);
    if (unsent.empty()) return;
    outbox.Retry();
    for (const Outbox::Upload& upload : unsent) {
        Log::Info("{} is uploaded again", upload.key);
        WaitTimeManager::StartCoroutine(ServerDataManager::SendAgain(upload));
    }
    outbox.Tried(now);
}

}  // namespace spinwright
