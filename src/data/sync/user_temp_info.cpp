#include "data/sync/user_temp_info.h"

#include "data/client/server_data_manager.h"
#include "data/sync/received.h"
#include "framework/constants/names.h"
#include "framework/core/wait_time_manager.h"

namespace spinwright {
namespace {

using platform::Json;

// The player is held so that the steps, which write into it, cannot outlive it.
Task RunInTurn([[maybe_unused]] std::shared_ptr<UserTempInfo> player, std::vector<Task> steps,
               UserTempInfo::Callback callback) {
    for (const Task& step : steps) co_await step;
    if (callback) callback();
}

std::optional<TempBattleInfo> ReadFigures(const Json& info) {
    const auto score = info["score"].AsInt(), win = info["win"].AsInt(), lose = info["lose"].AsInt();
    if (!score || !win || !lose) return std::nullopt;
    return TempBattleInfo{*score, *win, *lose};
}

}  // namespace

std::string TempRankInfo::WinRate() const {
    const float games = static_cast<float>(Win) + static_cast<float>(Lose);
    return fmt::format("{:.2f}%", games > 0 ? static_cast<float>(Win) / games * 100 : 0);
}

template <class... Steps>
Task UserTempInfo::Chain(Callback callback, Steps... steps) {
    std::vector<Task> list;
    (list.push_back(std::move(steps)), ...);
    return RunInTurn(shared_from_this(), std::move(list), std::move(callback));
}

Task UserTempInfo::RequireAllData(Callback callback) {
    return Chain(std::move(callback), FetchProfile(), FetchRank(""), FetchBattleInfo(), FetchBattleRecords(),
                 FetchMaxScore(), FetchGyro(ServerKey::GyroMain, GyroMain, GyroMain_Has),
                 FetchGyro(ServerKey::GyroVice_1, GyroVice_1, GyroVice_1_Has),
                 FetchGyro(ServerKey::GyroVice_2, GyroVice_2, GyroVice_2_Has));
}

Task UserTempInfo::RequireRankInfoData(Callback callback) {
    return Chain(std::move(callback), FetchProfile(), FetchMaxScore(), FetchRank(""));
}

Task UserTempInfo::RequireBattleData(Callback callback) {
    return Chain(std::move(callback), FetchProfile(), FetchMaxScore(), FetchBattleInfo());
}

Task UserTempInfo::RequireSelfAgoRankData(std::string seasonTime, std::string SeasonMaxScoreKey,
                                          Callback callback) {
    return Chain(std::move(callback), FetchProfile(), FetchMaxScore(std::move(SeasonMaxScoreKey)),
                 FetchRank(std::move(seasonTime)));
}

TaskHandle UserTempInfo::RequireData(Callback callback) {
    return WaitTimeManager::StartCoroutine(RequireAllData(std::move(callback)));
}

void UserTempInfo::StopRequire(const TaskHandle& handle) {
    WaitTimeManager::StopCoroutine(handle);
}

const std::shared_ptr<UserBattleRecordAllInfos>& UserTempInfo::AddBattleRecordToList(
    std::shared_ptr<UserBattleRecordInfo> record) {
    if (!BattleRecordInfo) BattleRecordInfo = std::make_shared<UserBattleRecordAllInfos>();
    BattleRecordInfo->Add(std::move(record));
    return BattleRecordInfo;
}

Task UserTempInfo::FetchProfile() {
    return ServerDataManager::GetDataFromServer(UID, ServerKey::UserInfo, [this](const Json& value) {
        if (auto profile = ReadReceived<UserInfo>(value)) BaseInfo = std::move(profile);
    });
}

Task UserTempInfo::FetchMaxScore(std::string key) {
    // The month is the device's at the moment the request goes, not when the chain was set up.
    if (key.empty()) key = ServerKey::CurrentMaxScore();
    const Task fetched = ServerDataManager::GetDataFromServer(UID, key, [this](const Json& value) {
        CurrentMaxScore = value.AsInt().value_or(CurrentMaxScore);
        is_max_score_known = value.IsNull() || value.AsInt();
    });
    co_await fetched;
}

Task UserTempInfo::FetchRank(std::string season) {
    return ServerDataManager::GetSelfRankInfo(UID, std::move(season), [this](const Json& info) {
        Log::Info("{}", info.Dump());
        const auto rank = info["rank"].AsInt();
        const auto figures = ReadFigures(info);
        if (rank && figures) RankInfo = {*rank, figures->Score, figures->Win, figures->Lose};
    });
}

Task UserTempInfo::FetchBattleInfo() {
    return ServerDataManager::GetBattleInfo(UID, [this](const Json& info) {
        const auto figures = ReadFigures(info);
        if (!figures) return;
        BattleInfo = *figures;
        is_score_known = true;
    });
}

Task UserTempInfo::FetchBattleRecords() {
    return ServerDataManager::GetDataFromServer(
        UID, ServerKey::UserBattleRecordInfo, [this](const Json& value) {
            const auto records = ReadReceived<UserBattleRecordAllInfos>(value);
            if (records) BattleRecordInfo = records;
            are_battle_records_known = value.IsNull() || records;
        });
}

Task UserTempInfo::FetchGyro(const char* key, std::shared_ptr<UserGyroInfo>& gyro, bool& has_arrived) {
    return ServerDataManager::GetGyroFromServer(
        UID, key, [&gyro, &has_arrived](std::shared_ptr<UserGyroInfo> received) {
            if (!received) return;
            gyro = std::move(received);
            has_arrived = true;
        });
}

}  // namespace spinwright
