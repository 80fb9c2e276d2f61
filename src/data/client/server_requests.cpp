// The requests of ServerDataManager, and the task that they all share.

#include <cmath>
#include <map>

#include "data/client/kept_keys.h"
#include "data/client/outbox.h"
#include "data/client/protocol.h"
#include "data/client/server_data_manager.h"
#include "data/stores/user_data_root.h"
#include "data/sync/received.h"
#include "engine/tasks/web_request.h"
#include "framework/core/wait_time_manager.h"
#include "framework/dialogs/dialog_control.h"
#include "platform/device.h"

namespace spinwright {

using platform::Json;

struct ServerDataManager::Request {
    enum class Kind { Query, Download, Upload, UidChange };

    Kind kind = Kind::Query;
    std::string script;
    std::vector<std::pair<std::string, std::string>> query;
    // Writes to one subject keep their order, and quitting waits for them.
    std::string subject;
    bool writes = false;
    // Whether the request may go again when its connection closes unanswered: a read, or a set of a key's
    // whole value, leaves the server as one would. Anything more the server may have done already, as a
    // battle's settlement or a player's move, and it goes once.
    bool is_repeatable = false;
    std::string payload_key;
    JsonCallback callback;
    // Whose key an upload writes.
    std::string uid;
    // An upload from the outbox, whose first try has already told the player of its failure.
    bool is_again = false;

    // For the log.
    std::string failure_label;
    std::string tag = "Get数据";
    std::string name;
    std::string content;
};

namespace {

// The latest write to each subject.
struct Writes {
    std::map<std::string, WebRequest> latest;
};

std::pair<std::string, std::string> SignField(const std::string& values) {
    const platform::GameSettings& settings = platform::Settings();
    return {"sign", Protocol::Sign(settings.sign_prefix, values, settings.sign_suffix)};
}

// A read queues behind the writes to its subject, or it could bring back what they are replacing.
WebRequest Start(const std::string& url, const std::string& subject, bool writes, bool is_repeatable) {
    auto& latest = PerRun<Writes>().latest;
    std::erase_if(latest, [](const auto& write) { return write.second.IsDone(); });
    const WebRequest request =
        WebRequest::Get(url, writes || latest.contains(subject) ? subject : "",
                        is_repeatable ? platform::Resend::Allowed : platform::Resend::Never);
    if (writes) latest.insert_or_assign(subject, request);
    return request;
}

// The change may come as a fraction; it counts as the nearest whole number, halves away from zero.
std::optional<int> ScoreChangeOf(const Json& score) {
    const std::optional<float> change = score.AsFloat();
    constexpr float kLargest = 2e9f;
    if (!change || std::abs(*change) > kLargest) return std::nullopt;
    return static_cast<int>(std::round(*change));
}

int ResultOf(const Json& reply) {
    const std::optional<int> result = reply["ret"].AsInt();
    if (!result) throw platform::FormatError("the reply has no \"ret\"");
    return *result;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (const unsigned char byte : text) length += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
    return length;
}

void PrintInfo(std::string_view tag, std::string_view name, std::string_view value, std::string_view sign) {
    Log::Info("{}\n 对象    = {}\n 数据长度 = {}\n 获取内容 = {}\n 验证 = {}", tag, name, Utf16Length(value),
              value, sign);
}

void ShowUidChange(const std::string& reply) {
    constexpr std::array kTexts = {"数据转移成功!", "新的UID已存在!", "验签失败"};
    const auto result = static_cast<std::size_t>(ResultOf(Json::ParseLenient(reply)));
    Log::Info("ChangeUID+\n{}", reply);
    DialogControl::Instance().ShowCustomDilaog(
        result < kTexts.size() ? kTexts[result] : ServerDataManager::kRejectedError, "提示",
        DialogResult::ConfirmAndCancel, {}, {});
}

// Whether a request is for the player's own keys. It asks nothing of a player whose UID is not known yet,
// whom UID() would stop with its fatal dialog.
bool IsOwn(const std::string& uid) {
    return !uid.empty() && uid == LocalProfile().KnownUID();
}

}  // namespace

Task ServerDataManager::Send(Request request) {
    using Kind = Request::Kind;
    std::string url = ServerUrl() + request.script;
    for (char separator = '?'; const auto& [name, value] : request.query) {
        url += std::exchange(separator, '&') + name + "=" + platform::UrlEncode(value);
    }
    std::shared_ptr<int> transfer;
    // Another try opens no window of its own, in which an unrelated failure would be shown and stop the rest.
    if ((request.kind == Kind::Download || request.kind == Kind::Upload) && !request.is_again) {
        Instance().StartSync();
        transfer = Instance().transfer_token_;
    }
    const WebRequest exchange = Start(url, request.subject, request.writes, request.is_repeatable);
    // Only the player's own keys are kept: a write to another player's is sent once, or a late try could
    // overwrite what that player has done since. A deletion's blanks are not kept either, since the player
    // tries a deletion again.
    const bool is_own = IsOwn(request.uid);
    const bool is_kept =
        request.kind == Kind::Upload && (request.is_again || is_own) && !Instance().is_deleting_;
    if (request.kind == Kind::Upload && (request.is_again || is_own)) {
        Outbox& outbox = Outbox::Get();
        if (is_kept) {
            outbox.Keep({request.uid, request.name, request.content}, exchange);
        } else {
            outbox.Forget(request.uid, request.name);
        }
    }
    const Task answered = exchange.Wait();
    co_await answered;

    // A task on the persistent runner may have outlived the client that it started under.
    ServerDataManager& client = Instance();
    const platform::HttpResponse& response = exchange.Response();
    // A login goes on without an upload that the outbox keeps until the server can take it.
    const bool is_refused = response.status >= 400 && response.status < 500;
    const bool fails_window = !request.is_again && !(is_kept && client.is_held_ && !is_refused);
    if (!response.Ok()) {
        Log::Error("{} :: {}", request.failure_label, response.error);
        if (response.status == 503) client.storage_trouble_ = response.body;
        if (transfer) Log::Error("Error {}数据 ：\n {}", request.writes ? "保存" : "获取", url);
        if (fails_window) client.ErrorResponse(kConnectionError);
        co_return;
    }
    // What the outbox holds of the player's keys is newer than the server's copy.
    const JsonCallback payload = [&request](const Json& value) {
        const Json over = request.kind == Kind::Download && IsOwn(request.uid)
                              ? Outbox::Get().Over(request.uid, request.name, value)
                              : value;
        if (request.callback) request.callback(over);
    };
    bool is_accepted = false;
    try {
        if (request.kind == Kind::UidChange) {
            ShowUidChange(response.body);
            co_return;
        } else if (request.is_again) {
            // The outbox tells of a refusal.
            const Json reply = Json::ParseLenient(
                request.kind == Kind::Download ? platform::UrlDecode(response.body) : response.body);
            is_accepted = ResultOf(reply) != Protocol::kRejected;
            if (is_accepted && request.kind == Kind::Download) payload(reply[request.payload_key]);
        } else {
            is_accepted = client.SignMessage(
                request.kind == Kind::Download ? platform::UrlDecode(response.body) : response.body, payload,
                request.payload_key);
        }
    } catch (const platform::FormatError& error) {
        Log::Error("{} :: {}", request.failure_label, error.what());
        // A merge that went on without its answer would upload the local records over the server's.
        if (client.is_held_ && fails_window) client.ErrorResponse(kConnectionError);
        co_return;
    }
    if (request.kind == Kind::Upload) {
        PrintInfo(request.tag, request.name, request.content, response.body);
        // The server is back, so what it missed goes again.
        if (is_accepted && !client.is_held_) Outbox::Get().Hurry();
    } else {
        PrintInfo(request.tag, request.name, response.body, "");
    }
}

bool ServerDataManager::SignMessage(const std::string& reply, const JsonCallback& callback,
                                    const std::string& payload_key) {
    const Json root = Json::ParseLenient(reply);
    if (ResultOf(root) == Protocol::kRejected) {
        ErrorResponse(kRejectedError);
        Log::Error("{}", kRejectedError);
        return false;
    }
    if (callback) callback(root[payload_key]);
    return true;
}

bool ServerDataManager::SignGyroMessage(const std::string& reply, const GyroCallback& callback,
                                        const std::string& payload_key) {
    Log::Info("SignMessage+\n{}", reply);
    const auto read_gyro = [&](const Json& payload) {
        if (callback) callback(ReadGyro(payload));
    };
    return SignMessage(reply, read_gyro, payload_key);
}

std::string ServerDataManager::LoginFailure() const {
    if (storage_trouble_ == Protocol::kHeldAnswer) return "登录失败：服务器数据库被其他程序占用";
    // To a player, a database at its limit is a server whose storage is full.
    if (storage_trouble_ == Protocol::kFullAnswer || storage_trouble_ == Protocol::kLimitAnswer)
        return "登录失败：服务器存储空间已满";
    return "登录失败";
}

Task ServerDataManager::Login(Action callback) {
    Instance().storage_trouble_.clear();
    const std::string uid = UID();
    return Send({.script = "setUser.php",
                 .query = {{"uid", uid}, SignField(uid)},
                 .subject = "login",
                 .writes = true,
                 // A known player is left as it is.
                 .is_repeatable = true,
                 .payload_key = "value",
                 .callback =
                     [callback](const Json&) {
                         if (callback) callback();
                     },
                 .failure_label = "登录",
                 .tag = "Login",
                 .name = "登录操作"});
}

ServerDataManager::Request ServerDataManager::Download(std::string uid, std::string key,
                                                       JsonCallback callback) {
    return {.kind = Request::Kind::Download,
            .script = "userInfo.php",
            .query = {{"type", "get"}, {"uid", uid}, {"key", key}, SignField(uid + "get" + key)},
            .subject = uid + "/" + key,
            .is_repeatable = true,
            .payload_key = "value",
            .callback = std::move(callback),
            .uid = uid,
            .failure_label = key,
            .name = key};
}

Task ServerDataManager::GetDataFromServer(std::string uid, std::string key, JsonCallback callback) {
    return Send(Download(std::move(uid), std::move(key), std::move(callback)));
}

Task ServerDataManager::GetDataFromServer(std::string key, JsonCallback callback) {
    return GetDataFromServer(UID(), std::move(key), std::move(callback));
}

Task ServerDataManager::GetGyroFromServer(std::string uid, std::string key, GyroCallback callback) {
    return GetDataFromServer(std::move(uid), std::move(key),
                             [callback](const Json& value) { callback(ReadGyro(value)); });
}

ServerDataManager::Request ServerDataManager::Upload(std::string uid, std::string key, std::string content,
                                                     JsonCallback callback) {
    return {.kind = Request::Kind::Upload,
            .script = "userInfo.php",
            .query = {{"type", "set"},
                      {"uid", uid},
                      {"key", key},
                      {"value", content},
                      SignField(uid + "set" + key)},
            .subject = uid + "/" + key,
            .writes = true,
            .is_repeatable = true,
            .payload_key = "value",
            .callback = std::move(callback),
            .uid = uid,
            .failure_label = key,
            .tag = "Set数据",
            .name = key,
            .content = content};
}

Task ServerDataManager::SaveDataToServer(std::string uid, std::string key, std::string content,
                                         JsonCallback callback) {
    return Send(Upload(std::move(uid), std::move(key), std::move(content), std::move(callback)));
}

Task ServerDataManager::SendAgain(Outbox::Upload upload) {
    if (IsSharedKey(upload.key)) {
        // Other players have written to the key since: their part of the server's copy stays. The download
        // merges it into the kept value, and without it nothing goes.
        const auto is_read = std::make_shared<bool>(false);
        Request download = Download(upload.uid, upload.key, [is_read](const Json&) { *is_read = true; });
        download.is_again = true;
        const Task read = Send(std::move(download));
        co_await read;
        const std::string* kept = Outbox::Get().Kept(upload.uid, upload.key);
        if (!*is_read || !kept) co_return;
        upload.content = *kept;
    }
    Request request = Upload(std::move(upload.uid), std::move(upload.key), std::move(upload.content), {});
    request.is_again = true;
    const Task sent = Send(std::move(request));
    co_await sent;
}

Task ServerDataManager::SaveDataToServer(std::string key, std::string content, JsonCallback callback) {
    return SaveDataToServer(UID(), std::move(key), std::move(content), std::move(callback));
}

Task ServerDataManager::GetRankList(std::string timestamp, int count, std::string season,
                                    std::function<void(std::vector<std::string>)> callback) {
    const std::string cnt = std::to_string(count);
    const auto read_uids = [callback](const Json& entries) {
        std::vector<std::string> uids;
        for (const Json& entry : entries.Items()) {
            if (!entry.Items().empty()) uids.push_back(entry.Items().front().AsText());
        }
        callback(std::move(uids));
    };
    return Send(
        {.script = "getRankInfo.php",
         .query = {{"timestamp", timestamp}, {"cnt", cnt}, SignField(timestamp + cnt), {"gettime", season}},
         .subject = "ladder",
         .is_repeatable = true,
         .payload_key = "info",
         .callback = read_uids,
         .failure_label = "获得排名表信息",
         .tag = "Get数据 ",
         .name = "GetRankList 排名表信息"});
}

Task ServerDataManager::GetSelfRankInfo(std::string uid, std::string season, JsonCallback callback) {
    return Send({.script = "getSelfRank.php",
                 .query = {{"uid", uid}, SignField(uid), {"gettime", season}},
                 .subject = "ladder",
                 .is_repeatable = true,
                 .payload_key = "info",
                 .callback = std::move(callback),
                 .failure_label = "GetSelfRankInfo",
                 .name = "获得个人排名信息"});
}

Task ServerDataManager::GetBattleInfo(std::string uid, JsonCallback callback) {
    return Send({.script = "getBattleInfo.php",
                 .query = {{"uid", uid}, SignField(uid)},
                 .subject = "ladder",
                 .is_repeatable = true,
                 .payload_key = "info",
                 .callback = std::move(callback),
                 .failure_label = "GetBattleInfo",
                 .name = "获得排名信息"});
}

Task ServerDataManager::MatchingEnemy(std::function<void(std::string)> callback) {
    const std::string uid = UID();
    return Send({.script = "getBattleUser.php",
                 .query = {{"uid", uid}, SignField(uid)},
                 // Draws an opponent, and changes nothing.
                 .is_repeatable = true,
                 .payload_key = "uid",
                 .callback = [callback](const Json& enemy) { callback(enemy.AsText()); },
                 .failure_label = "匹配 敌人",
                 .name = "匹配 敌人"});
}

Task ServerDataManager::SettleScores(std::string enemy_uid, AllEnum::WinnerType winner,
                                     std::function<void(std::optional<int>)> callback) {
    using AllEnum::WinnerType;
    const std::string uid = UID();
    const std::string side = winner == WinnerType::Player ? "1" : winner == WinnerType::Enemy ? "2" : "0";
    return Send(
        {.script = "battleResult.php",
         .query = {{"winner", side}, {"uid1", uid}, {"uid2", enemy_uid}, SignField(side + uid + enemy_uid)},
         .subject = "ladder",
         .writes = true,
         .payload_key = "score",
         .callback =
             [callback](const Json& score) {
                 if (callback) callback(ScoreChangeOf(score));
             },
         .failure_label = "匹配结算 分数",
         .name = "匹配结算 分数"});
}

Task ServerDataManager::ChangeUID(std::string old_uid) {
    const std::string uid = UID();
    return Send({.kind = Request::Kind::UidChange,
                 .script = "resetUserUid.php",
                 .query = {{"new", uid}, {"old", old_uid}, SignField(uid + old_uid)},
                 .subject = "login",
                 .writes = true,
                 .failure_label = "更换UID"});
}

}  // namespace spinwright
