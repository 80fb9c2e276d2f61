#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/records/progress.h"
#include "data/records/user_gyro_info.h"
#include "data/records/user_info.h"
#include "engine/tasks/task.h"
#include "platform/json.h"

namespace spinwright {

// A player's place in a ranking. All zero for one who has none.
struct TempRankInfo {
    int TotalField() const { return Win + Lose; }
    // Such as "75.00%".
    std::string WinRate() const;

    int Rank = 0;
    int Score = 0;
    int Win = 0;
    int Lose = 0;
};

// A player's current ladder figures.
struct TempBattleInfo {
    int Score = 0;
    int Win = 0;
    int Lose = 0;
};

// A player as fetched from the server. Make one with std::make_shared: a running fetch keeps it alive.
class UserTempInfo : public std::enable_shared_from_this<UserTempInfo> {
public:
    using Callback = std::function<void()>;

    explicit UserTempInfo(std::string uid) : UID(std::move(uid)) {}

    // Each fetch makes one request after another and then calls back, also when some of them failed:
    // those leave their fields as they were. Start it on the component that wants the callback, or on
    // WaitTimeManager with the callback wrapped in WhileAlive.
    Task RequireAllData(Callback callback = {});
    // The profile, this month's best score and the rank.
    Task RequireRankInfoData(Callback callback = {});
    // The profile, this month's best score and the ladder figures.
    Task RequireBattleData(Callback callback = {});
    // The profile, with the best score and the rank of a past season.
    Task RequireSelfAgoRankData(std::string seasonTime, std::string SeasonMaxScoreKey,
                                Callback callback = {});
    // Starts RequireAllData on WaitTimeManager.
    TaskHandle RequireData(Callback callback = {});
    // Stops a fetch that RequireData started; an empty handle is fine.
    static void StopRequire(const TaskHandle& handle);

    // The handlers of the replies, which the fetches call. Each leaves its field alone for a value that is
    // absent or cannot be read.
    void UpdateUserInfo(const platform::Json& value);
    void UpdateUserCurrentMaxScore(const platform::Json& value);
    // Leaves RankInfo alone for the "[]" of a player who has no rank.
    void UpdateRankInfo(const platform::Json& info);
    void UpdateBattleInfo(const platform::Json& info);
    void UpdateBattleRecordInfo(const platform::Json& value);
    // A gyro that is not sound does not arrive.
    void UpdateBattleGyro_Main(const platform::Json& value);
    void UpdateBattleGyro_Vice_1(const platform::Json& value);
    void UpdateBattleGyro_Vice_2(const platform::Json& value);

    bool VerifyGyroMain() const { return !UID.empty() && GyroMain_Has; }
    bool VerifyAllData() const { return VerifyGyroMain() && GyroVice_1_Has && GyroVice_2_Has; }
    // Appends to BattleRecordInfo, which it makes if need be.
    const std::shared_ptr<UserBattleRecordAllInfos>& AddBattleRecordToList(
        std::shared_ptr<UserBattleRecordInfo> record);

    std::string UID;
    // Null until it has arrived.
    std::shared_ptr<UserInfo> BaseInfo;
    int CurrentMaxScore = 0;
    TempBattleInfo BattleInfo;
    TempRankInfo RankInfo;
    // Only sound gyros arrive.
    std::shared_ptr<UserGyroInfo> GyroMain, GyroVice_1, GyroVice_2;
    bool GyroMain_Has = false, GyroVice_1_Has = false, GyroVice_2_Has = false;
    std::shared_ptr<UserBattleRecordAllInfos> BattleRecordInfo;

    // Whether the server has told what it holds, even if that is nothing. While one of these is false,
    // writing that key would overwrite something unseen.
    bool is_max_score_known = false;
    bool are_battle_records_known = false;
    // Whether BattleInfo has arrived.
    bool is_score_known = false;

private:
    using Handler = void (UserTempInfo::*)(const platform::Json&);

    // A record key of this player; the empty key stands for this month's best score.
    Task Fetch(std::string key, Handler handler);
    Task FetchRank(std::string season);
    Task FetchBattleInfo();
    void UpdateBattleGyro(const platform::Json& value, std::shared_ptr<UserGyroInfo>& gyro,
                          bool& has_arrived);

    template <class... Steps>
    Task Chain(Callback callback, Steps... steps);
};

}  // namespace spinwright
