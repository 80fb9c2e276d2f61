#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/client/outbox.h"
#include "data/records/user_gyro_info.h"
#include "framework/core/singleton.h"
#include "platform/json.h"

namespace spinwright {

// The one client of the game server. It dies with its scene.
//
// Each request is a task for the caller to start: on its own component, which drops the reply when that
// goes, or on WaitTimeManager, with the callback wrapped in WhileAlive. A request that fails or is
// rejected is logged and calls nothing back, so a callback with a null node means "the key is empty".
//
// Reading or writing a record key opens a synchronisation window, which ends two seconds after the
// latest such request with WEB_LOADING_DATA_COMPLETE. A failure inside it is shown to the player.
class ServerDataManager : public MMOSingleton<ServerDataManager> {
public:
    using Action = std::function<void()>;
    using JsonCallback = std::function<void(const platform::Json&)>;
    using GyroCallback = std::function<void(std::shared_ptr<UserGyroInfo>)>;

    static constexpr const char* kConnectionError = "服务器连接异常！";
    static constexpr const char* kRejectedError = "数据校验失败!";
    static constexpr const char* kKeptOnDevice = "进度已保存在本机，服务器恢复后自动上传";

    static std::string ServerUrl();
    // The local player's.
    static std::string UID();

    static Task Login(Action callback);
    // A read sees every write of that key that was started before it.
    static Task GetDataFromServer(std::string uid, std::string key, JsonCallback callback);
    static Task GetDataFromServer(std::string key, JsonCallback callback);
    // Reads a key that holds a gyro. The callback gets null unless that gyro is sound.
    static Task GetGyroFromServer(std::string uid, std::string key, GyroCallback callback);
    // Empty content blanks the key.
    static Task SaveDataToServer(std::string uid, std::string key, std::string content,
                                 JsonCallback callback = {});
    static Task SaveDataToServer(std::string key, std::string content, JsonCallback callback = {});
    // Tries an upload of the outbox again, without telling the player a second time of a failure.
    static Task SendAgain(Outbox::Upload upload);
    // Gives the UIDs in rank order. A season is "yyyyMM", or empty for the running ladder.
    static Task GetRankList(std::string timestamp, int count, std::string season,
                            std::function<void(std::vector<std::string>)> callback);
    static Task GetSelfRankInfo(std::string uid, std::string season, JsonCallback callback);
    static Task GetBattleInfo(std::string uid, JsonCallback callback);
    // Gives a candidate's UID, or the empty text when the server has none.
    static Task MatchingEnemy(std::function<void(std::string)> callback);
    // Gives what the winner gained and the loser lost, or nothing when the reply does not say.
    static Task SettleScores(std::string enemy_uid, AllEnum::WinnerType winner,
                             std::function<void(std::optional<int>)> callback);
    // Moves another UID's data to the local one, and reports in a dialog.
    static Task ChangeUID(std::string old_uid);
    // The server's time in TimeTool::kDateFormat, by a blocking request; nothing without a network.
    static std::optional<std::string> GetTime();

    // What a failed login says, with why where the server told: its storage held or full.
    std::string LoginFailure() const;

    // Runs the action once there is a network; until then it asks the player to reconnect or quit.
    void CheckNetwork(Action action);

    // The login merge: takes the server's copy key by key, or registers a player that it does not know.
    // Its window stays open until every transfer has been answered.
    void AsynUserDataFromServer(Action on_failure = {});
    void LoadAllData();
    void SaveAllData();
    // Blanks the player's keys, and holds the window open likewise. `on_failure` runs if the window
    // ends without its event.
    void ClearAllData(Action on_failure);

    void StartSync();
    // Inside a window: stops the record transfers, ends the window without its event, shows the text.
    void ErrorResponse(const std::string& text);
    void CloseAllConnect();
    void ShowLoadingView();
    void HideLoadingView();

    // The reply check: hands the payload on unless the reply is a rejection. Throws platform::FormatError
    // for a text that is no reply.
    bool SignMessage(const std::string& reply, const JsonCallback& callback, const std::string& payload_key);
    // The same with the payload read as a gyro, which is null unless it is sound.
    bool SignGyroMessage(const std::string& reply, const GyroCallback& callback,
                         const std::string& payload_key);

private:
    struct Request;

    static Task Send(Request request);
    static Request Upload(std::string uid, std::string key, std::string content, JsonCallback callback);
    static Request Download(std::string uid, std::string key, JsonCallback callback);
    // Sends the player's uploads that the server has not taken before the merge reads its copy, so that
    // the merge gets what the game last showed. Those that the server cannot take yet stay in the outbox,
    // and their kept values win over the server's copy in the merge.
    Task MergeAfterOutbox();
    static Task ReConnectNetwork(Action callback);
    void OnFrame() override;
    void UpdateData(const platform::Json& marker);
    // Tells the player, at the end of each login, whether progress waits on this device for the server:
    // what the login could not send, its own uploads too.
    void TellOfKept();

    static constexpr float syncTime = 2;
    float syncTimer = 0;
    bool isSync = false;
    // Whether a merge or a deletion is under way, and which.
    bool is_held_ = false, is_deleting_ = false;
    // What the server said of its storage at its latest failure since the login began.
    std::string storage_trouble_;
    Action on_held_failure_;
    // Each record transfer that still awaits its reply holds a copy.
    std::shared_ptr<int> transfer_token_ = std::make_shared<int>();
};

// Wraps a callback so that it does nothing once its owner has been destroyed.
template <class Callback>
auto WhileAlive(Component* owner, Callback callback) {
    return [alive = Ref<Component>(owner), callback](auto&&... args) {
        if (alive) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace spinwright
