#include "data/client/outbox.h"

#include <algorithm>
#include <set>

#include "data/client/kept_keys.h"
#include "data/client/protocol.h"
#include "data/client/server_data_manager.h"
#include "data/client/time_tool.h"
#include "data/stores/local_store.h"
#include "data/stores/user_data_root.h"
#include "engine/core/game_time.h"
#include "engine/core/per_run.h"
#include "framework/constants/assets_path.h"
#include "framework/constants/names.h"
#include "framework/core/wait_time_manager.h"
#include "framework/dialogs/dialog_control.h"
#include "platform/device.h"
#include "platform/files.h"

namespace spinwright {
namespace {

using platform::Json;

// What the file says of itself, so that a reader can refuse anything else.
constexpr const char* kFormatName = "outbox";
constexpr int kFormat = 1;

constexpr double kFirstWait = 4, kLongestWait = 60;
// Longer than the server lets a request take (30 s) after the client's own time-out (15 s), with room.
constexpr double kLateCopyWait = 70;

enum class Outcome { Taken, Unsent, Refused, Unsendable };

// Only no answer, a cut connection or a 5xx leaves an upload for another try: anything that the server
// refused would be refused again, and what the client cannot send it can never send.
Outcome Judge(const platform::HttpResponse& response) {
    if (response.cannot_be_sent) return Outcome::Unsendable;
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

void ShowKept() {
    Log::Warning("The server cannot take the player's progress yet, which stays in the outbox meanwhile");
    DialogControl::Instance().CreateToast(ServerDataManager::kKeptOnDevice);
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
    if (is_changed_ || !is_on_disk_ || is_stale_) Write();
}

std::string Outbox::FilePath() {
    return AssetsPath::PersPath::GAME_DATA() + "/outbox.json";
}

void Outbox::Keep(Upload upload, WebRequest exchange) {
    // Every key that the game uploads for its player is listed as kept, so this is a key that the list lacks.
    if (!IsKeptKey(upload.key))
        return Log::Fault("{} is uploaded, but not listed as a key that the game uploads", upload.key);
    const auto [kept, is_new] = by_key_.try_emplace({upload.uid, upload.key});
    Entry& entry = kept->second;
    // Another try of the same upload leaves the file as it is.
    is_changed_ |= is_new || entry.upload.content != upload.content;
    entry = {std::move(upload), State::Sending, std::move(exchange), entry.late_until};
}

void Outbox::Forget(const std::string& uid, const std::string& key) {
    is_stale_ |= by_key_.erase({uid, key}) > 0;
}

void Outbox::ForgetPlayer(const std::string& uid) {
    if (uid == told_uid_) told_uid_.clear();
    // At once: the next login must not send what the player has deleted.
    if (std::erase_if(by_key_, [&](const auto& kept) { return kept.first.first == uid; })) Write();
}

bool Outbox::JudgeEnded() {
    bool is_taken = false, is_told_judged = false, is_told_kept = false;
    const double now = GameTime::Now();
    for (auto kept = by_key_.begin(); kept != by_key_.end();) {
        Entry& entry = kept->second;
        if (entry.state != State::Sending || !entry.exchange->IsDone()) {
            ++kept;
            continue;
        }
        const platform::HttpResponse response = entry.exchange->Response();
        const Outcome outcome = Judge(response);
        const bool is_told = !told_uid_.empty() && kept->first.first == told_uid_;
        is_told_judged |= is_told;
        is_told_kept |= is_told && outcome == Outcome::Unsent;
        entry.exchange.reset();
        entry.state = State::Unsent;
        entry.again_at = 0;
        if (outcome == Outcome::Unsent) {
            // With no answer at all, the request may yet reach the server.
            if (response.status == 0) entry.late_until = now + kLateCopyWait;
            if (wait_ == 0) {
                wait_ = kFirstWait;
                due_at_ = now + wait_;
            }
            ++kept;
            continue;
        }
        is_taken |= outcome == Outcome::Taken;
        if (outcome == Outcome::Taken && entry.late_until > now) {
            entry.again_at = entry.late_until;
            ++kept;
            continue;
        }
        if (outcome == Outcome::Refused)
            Log::Error("The server refused the upload of {}, which is not sent again", entry.upload.key);
        if (outcome == Outcome::Unsendable)
            Log::Error("The upload of {} cannot be sent at all, and is not kept: {}", entry.upload.key,
                       response.error);
        is_stale_ = true;
        kept = by_key_.erase(kept);
    }
    if (is_taken) Hurry();
    if (is_told_kept) ShowKept();
    if (is_told_kept || (is_told_judged && !IsSending(told_uid_))) told_uid_.clear();
    return is_taken;
}

void Outbox::TellOfKept(const std::string& uid) {
    JudgeEnded();
    told_uid_.clear();
    if (Unsent(uid).empty()) {
        told_uid_ = uid;
    } else {
        ShowKept();
    }
}

std::vector<Outbox::Upload> Outbox::Unsent(const std::string& uid) const {
    std::vector<Upload> unsent;
    for (const auto& [owner, entry] : by_key_) {
        if (owner.first == uid && entry.state == State::Unsent && entry.again_at == 0)
            unsent.push_back(entry.upload);
    }
    return unsent;
}

bool Outbox::IsEntryDue(const Entry& entry, double now) const {
    // The timer holds for a value that waits to go over a late copy too, since a try that could not even
    // begin, for a profile that cannot be read, moves it.
    return entry.state == State::Unsent && entry.again_at <= now && IsDue(now);
}

std::vector<Outbox::Upload> Outbox::Due(const std::string& uid, double now) const {
    std::vector<Upload> due;
    for (const auto& [owner, entry] : by_key_) {
        if (owner.first == uid && IsEntryDue(entry, now)) due.push_back(entry.upload);
    }
    return due;
}

bool Outbox::AnyDue(double now) const {
    return std::ranges::any_of(by_key_, [&](const auto& kept) { return IsEntryDue(kept.second, now); });
}

const std::string* Outbox::Kept(const std::string& uid, const std::string& key) const {
    const auto kept = by_key_.find({uid, key});
    return kept == by_key_.end() || kept->second.state == State::Sending ? nullptr
                                                                         : &kept->second.upload.content;
}

Json Outbox::Over(const std::string& uid, const std::string& key, const Json& download) {
    const auto kept = by_key_.find({uid, key});
    if (kept == by_key_.end()) return download;
    std::string& content = kept->second.upload.content;
    if (IsSharedKey(key)) {
        std::string merged = MergeShared(key, content, download, TimeTool::GetServerTime);
        is_changed_ |= merged != content;
        content = std::move(merged);
    }
    return AsDownloaded(content);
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
        DropForeign();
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

void Outbox::DropForeign() {
    // Only this device's player is ever kept, and of a gyro's key only a blank, which adds nothing to the
    // server, or one that a kept list of gyros or the player's own names.
    const std::string& uid = platform::Device::Current().Id();
    std::set<int> gyros;
    if (const std::string* list = Kept(uid, ServerKey::UserGyroInfo)) {
        const Json ids = AsDownloaded(*list);
        for (const Json& id : ids["ItemIdList"].Items()) gyros.insert(id.AsInt().value_or(-1));
    }
    const auto is_unknown_gyro = [&](const auto& kept) {
        const int gyro = GyroIdOfKey(kept.first.second);
        return gyro >= 0 && !kept.second.upload.content.empty() && !gyros.contains(gyro);
    };
    // The store is read only when the file needs it, since this may come before the login has looked at
    // the player's folders.
    if (std::ranges::any_of(by_key_, is_unknown_gyro)) {
        try {
            for (const auto& gyro : UserDataRoot::Instance().GetUserGyroData().GetInfos()->InfosList) {
                if (gyro) gyros.insert(gyro->ID);
            }
        } catch (const platform::FileError& error) {
            Log::Warning("The outbox keeps only the gyros of its own list: {}", error.what());
        }
    }
    const std::size_t before = by_key_.size();
    std::erase_if(by_key_, [&](const auto& kept) {
        return kept.first.first != uid || !IsKeptKey(kept.first.second) || is_unknown_gyro(kept);
    });
    if (by_key_.size() == before) return;
    Log::Warning("{} of the outbox's uploads are not the game's for this player, and are dropped",
                 before - by_key_.size());
    is_stale_ = true;
}

void Outbox::Write() {
    // A failed write is tried again with each round of tries, not at the end of every frame.
    is_changed_ = false;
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
        is_stale_ = false;
    } catch (const platform::FileError& error) {
        if (is_on_disk_)
            Log::Error("The uploads that the server has not taken cannot be kept: {}", error.what());
        is_on_disk_ = false;
    }
}

void OutboxCourier::OnFrame() {
    Outbox& outbox = Outbox::Get();
    outbox.JudgeEnded();
    const double now = GameTime::Now();
    // The profile is read only when something is due, since a folder that cannot be read fails each time.
    if (!outbox.AnyDue(now)) return;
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
    const std::vector<Outbox::Upload> due = outbox.Due(uid, now);
    if (due.empty()) return;
    outbox.WriteIfFailed();
    for (const Outbox::Upload& upload : due) {
        Log::Info("{} is uploaded again", upload.key);
        WaitTimeManager::StartCoroutine(ServerDataManager::SendAgain(upload));
    }
    if (outbox.IsDue(now)) outbox.Tried(now);
}

void OutboxCourier::OnLateFrame() {
    Outbox::Get().WriteChanges();
}

}  // namespace spinwright
