/*
 * Fetches one player's data from the server and stores the replies in that player's record. A
 * Require method lists its requests as steps, Chain packs them with a shared pointer to the
 * record, and RunInTurn awaits them in that order before it calls back. The replies arrive through
 * lambdas that hold a bare `this`, which that shared pointer keeps valid, and go on to the Update
 * handlers.
 */
#include "data/sync/user_temp_info.h"

#include "data/client/server_data_manager.h"
#include "data/stores/incoming_records.h"
#include "data/sync/received.h"
#include "framework/constants/names.h"
#include "framework/core/wait_time_manager.h"

namespace spinwright {
namespace {

using platform::Json;

// The player is held so that the steps, which write into it, cannot outlive it.
Task RunInTurn([[maybe_unused]] std::shared_ptr<UserTempInfo> player, std::vector<Task> steps,
               UserTempInfo::Callback callback) {
    // The parameters are taken by value, so the coroutine's frame owns the steps, the callback and
    // the share in the player until the last step is done.
    for (const Task& step : steps) co_await step;
    if (callback) callback();
}

// Kept in range, so that the screens can add them up.
std::optional<TempBattleInfo> ReadFigures(const Json& info) {
    const auto score = info["score"].AsInt(), win = info["win"].AsInt(), lose = info["lose"].AsInt();
    // One unreadable figure rejects all three, so old and new numbers do not mix.
    if (!score || !win || !lose) return std::nullopt;
    const auto count = [](int value) { return std::clamp(value, 0, kMostOfAnything); };
    return TempBattleInfo{std::clamp(*score, -kMostOfAnything, kMostOfAnything), count(*win), count(*lose)};
}

}  // namespace

std::string TempRankInfo::WinRate() const {
    // A player with no games reads 0.00% rather than a not-a-number text.
    const float games = static_cast<float>(Win) + static_cast<float>(Lose);
    // 1 win and 2 losses give 1 / 3 * 100, which reads 33.33%. The conditional turns the int 0
    // into a float, as the .2f format needs.
    return fmt::format("{:.2f}%", games > 0 ? static_cast<float>(Win) / games * 100 : 0);
}

// The comma fold appends the steps from left to right, so the requests run in the order in which
// the caller lists them. shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the
// record.
template <class... Steps>
Task UserTempInfo::Chain(Callback callback, Steps... steps) {
    std::vector<Task> list;
    (list.push_back(std::move(steps)), ...);
    return RunInTurn(shared_from_this(), std::move(list), std::move(callback));
}

Task UserTempInfo::RequireAllData(Callback callback) {
    return Chain(std::move(callback), Fetch(ServerKey::UserInfo, &UserTempInfo::UpdateUserInfo),
                 FetchRank(""), FetchBattleInfo(),
                 Fetch(ServerKey::UserBattleRecordInfo, &UserTempInfo::UpdateBattleRecordInfo),
                 Fetch("", &UserTempInfo::UpdateUserCurrentMaxScore),
                 Fetch(ServerKey::GyroMain, &UserTempInfo::UpdateBattleGyro_Main),
                 Fetch(ServerKey::GyroVice_1, &UserTempInfo::UpdateBattleGyro_Vice_1),
                 Fetch(ServerKey::GyroVice_2, &UserTempInfo::UpdateBattleGyro_Vice_2));
}

Task UserTempInfo::RequireRankInfoData(Callback callback) {
    return Chain(std::move(callback), Fetch(ServerKey::UserInfo, &UserTempInfo::UpdateUserInfo),
                 Fetch("", &UserTempInfo::UpdateUserCurrentMaxScore), FetchRank(""));
}

Task UserTempInfo::RequireBattleData(Callback callback) {
    return Chain(std::move(callback), Fetch(ServerKey::UserInfo, &UserTempInfo::UpdateUserInfo),
                 Fetch("", &UserTempInfo::UpdateUserCurrentMaxScore), FetchBattleInfo());
}

// The past season's figures land in the same CurrentMaxScore and RankInfo as the present ones, so
// a record shows one season at a time.
Task UserTempInfo::RequireSelfAgoRankData(std::string seasonTime, std::string SeasonMaxScoreKey,
                                          Callback callback) {
    return Chain(std::move(callback), Fetch(ServerKey::UserInfo, &UserTempInfo::UpdateUserInfo),
                 Fetch(std::move(SeasonMaxScoreKey), &UserTempInfo::UpdateUserCurrentMaxScore),
                 FetchRank(std::move(seasonTime)));
}

TaskHandle UserTempInfo::RequireData(Callback callback) {
    return WaitTimeManager::StartCoroutine(RequireAllData(std::move(callback)));
}

void UserTempInfo::StopRequire(const TaskHandle& handle) {
    WaitTimeManager::StopCoroutine(handle);
}

// The returned reference is to the member itself, so it follows a later reply that replaces the
// list. Such a reply drops the records appended here.
const std::shared_ptr<UserBattleRecordAllInfos>& UserTempInfo::AddBattleRecordToList(
    std::shared_ptr<UserBattleRecordInfo> record) {
    if (!BattleRecordInfo) BattleRecordInfo = std::make_shared<UserBattleRecordAllInfos>();
    BattleRecordInfo->Add(std::move(record));
    return BattleRecordInfo;
}

Task UserTempInfo::Fetch(std::string key, Handler handler) {
    // The month is the device's at the moment the request goes, not when the chain was set up.
    if (key.empty()) key = ServerKey::CurrentMaxScore();
    const Task fetched = ServerDataManager::GetDataFromServer(
        UID, key, [this, handler](const Json& value) { (this->*handler)(value); });
    co_await fetched;
}

Task UserTempInfo::FetchRank(std::string season) {
    return ServerDataManager::GetSelfRankInfo(UID, std::move(season),
                                              [this](const Json& info) { UpdateRankInfo(info); });
}

Task UserTempInfo::FetchBattleInfo() {
    return ServerDataManager::GetBattleInfo(UID, [this](const Json& info) { UpdateBattleInfo(info); });
}

void UserTempInfo::UpdateUserInfo(const Json& value) {
    if (auto profile = ReadReceived<UserInfo>(value)) {
        // Mended before it is published, so BaseInfo does not show the raw profile. Code that
        // still holds the former object keeps it unchanged.
        MendIncoming(*profile);
        BaseInfo = std::move(profile);
    }
}

void UserTempInfo::UpdateUserCurrentMaxScore(const Json& value) {
    // With a stored score of 900, a reply of 1200 gives 1200 and known, a null keeps 900 and is
    // known too, and anything else that AsInt cannot read keeps 900 but sets the flag back to
    // false.
    CurrentMaxScore = value.AsInt().value_or(CurrentMaxScore);
    is_max_score_known = value.IsNull() || value.AsInt();
}

void UserTempInfo::UpdateRankInfo(const Json& info) {
    Log::Info("{}", info.Dump());
    const auto rank = info["rank"].AsInt();
    const auto figures = ReadFigures(info);
    if (rank && figures) RankInfo = {*rank, figures->Score, figures->Win, figures->Lose};
}

void UserTempInfo::UpdateBattleInfo(const Json& info) {
    const auto figures = ReadFigures(info);
    if (!figures) return;
    BattleInfo = *figures;
    // Unlike the other two known flags, this one is not lowered by a later unreadable reply, since
    // the older figures still stand.
    is_score_known = true;
}

void UserTempInfo::UpdateBattleRecordInfo(const Json& value) {
    const auto records = ReadReceived<UserBattleRecordAllInfos>(value);
    if (records) MendIncoming(*records);
    if (records) BattleRecordInfo = records;
    // A null reply means that the server holds no records: the flag rises while the list stays as
    // it was. An unreadable reply lowers the flag.
    are_battle_records_known = value.IsNull() || records;
}

void UserTempInfo::UpdateBattleGyro_Main(const Json& value) {
    UpdateBattleGyro(value, GyroMain, GyroMain_Has);
}

void UserTempInfo::UpdateBattleGyro_Vice_1(const Json& value) {
    UpdateBattleGyro(value, GyroVice_1, GyroVice_1_Has);
}

void UserTempInfo::UpdateBattleGyro_Vice_2(const Json& value) {
    UpdateBattleGyro(value, GyroVice_2, GyroVice_2_Has);
}

// The three gyro handlers differ only in the pointer and flag they pass. Both change together, so
// a flag raised here comes with a gyro that is not null.
void UserTempInfo::UpdateBattleGyro(const Json& value, std::shared_ptr<UserGyroInfo>& gyro,
                                    bool& has_arrived) {
    auto received = ReadGyro(value);
    if (!received) return;
    gyro = std::move(received);
    has_arrived = true;
}

}  // namespace spinwright
