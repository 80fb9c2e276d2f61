/*
 * Settles a finished ladder battle in two steps. SettleLadderBattle first notes both fighters as
 * they stand, then asks the server for the score change. The reply carries on in
 * RecordBattleRecord, which raises the monthly bests, adds a line to the player's own history and
 * writes one to the opponent's. Each fighter's side is worked out by the same helpers with the two
 * roles swapped.
 */
#include "rewards/settlement/ladder_result.h"

#include "battle/battle_temp_info.h"
#include "battle/lineup/user_base_info_panel.h"
#include "data/client/server_data_manager.h"
#include "data/client/time_tool.h"
#include "data/sync/server_data_root.h"
#include "data/sync/user_temp_data.h"
#include "framework/constants/names.h"
#include "framework/core/wait_time_manager.h"
#include "framework/dialogs/dialog_control.h"

namespace spinwright {
namespace {

using AllEnum::WinnerType;

// Taken when the battle ends: by the time of a late reply, the fetched scores may already be the new ones.
struct Fighter {
    std::shared_ptr<UserTempInfo> player;
    std::string name;
    // The score before this battle's change.
    int score = 0;
    bool has_won = false;
};

// Only starts the save: nothing here waits for it or looks at its outcome.
void Write(const UserTempInfo& player, const std::string& key, const std::string& value) {
    WaitTimeManager::StartCoroutine(ServerDataManager::SaveDataToServer(player.UID, key, value));
}

std::shared_ptr<UserBattleRecordInfo> RecordOf(const Fighter& owner, const Fighter& other, int change,
                                               const std::string& time) {
    auto record = std::make_shared<UserBattleRecordInfo>();
    record->Time = time;
    record->E_Name = other.name;
    // Told from the owner's side, so Player means that the owner won, in the opponent's record
    // too.
    record->Winner = static_cast<int>(owner.has_won ? WinnerType::Player : WinnerType::Enemy);
    record->Score = owner.score;
    // Without a sign: with a change of 12 both records hold 12, and Winner tells whether it was
    // gained or lost.
    record->AddScore = change;
    return record;
}

void RaiseMonthlyBest(const Fighter& fighter, int change) {
    UserTempInfo& player = *fighter.player;
    // From 1200 with a change of 15, the winner comes to 1215 and the loser to 1185. The loser's
    // best can rise too, if it was below 1185.
    const int score = fighter.score + (fighter.has_won ? change : -change);
    // Without a known best there is nothing to compare with, and a write could lower the one on
    // the server.
    if (!player.is_max_score_known || player.CurrentMaxScore >= score) return;
    player.CurrentMaxScore = score;
    Write(player, ServerKey::CurrentMaxScore(), std::to_string(score));
}

void RecordBattleRecord(const Fighter& own, const Fighter& enemy, int change) {
    RaiseMonthlyBest(own, change);
    RaiseMonthlyBest(enemy, change);

    // Read once, so that both players' records carry the same time.
    const std::string time = TimeTool::GetFormatTimeServer(TimeTool::kRecordFormat);
    UserBattleData& history = UserDataRoot::Instance().GetUserBattleData();
    history.AddToList(RecordOf(own, enemy, change, time));
    history.SaveInfos();
    ServerDataRoot::Instance().GetUserBattleData().SaveData();

    // A history that could not be read must not be replaced by this one line.
    if (!enemy.player->are_battle_records_known) return;
    const auto& theirs = enemy.player->AddBattleRecordToList(RecordOf(enemy, own, change, time));
    Write(*enemy.player, ServerKey::UserBattleRecordInfo, platform::ToJson(*theirs));
}

}  // namespace

void SettleLadderBattle(std::function<void(int, int)> on_settled) {
    const auto battle = GameData::BattleInfo;
    const auto me = UserDataRoot::Instance().GetUserTempData().GetUser(), them = GameData::MatchPlayerInfo;
    const bool has_won = battle->WinnerType == WinnerType::Player;
    const Fighter own{me, LocalProfile().NickName, me->BattleInfo.Score, has_won};
    const Fighter enemy{them, NickNameOf(*them), them->BattleInfo.Score, !has_won};

    WaitTimeManager::StartCoroutine(
        ServerDataManager::SettleScores(them->UID, battle->WinnerType, [=](std::optional<int> change) {
            // With no change known, nothing is recorded and on_settled is not called.
            if (!change) return DialogControl::Instance().CreateToast("网络异常,数据获取失败", kRed);
            battle->ClearingScore = std::to_string(*change);
            RecordBattleRecord(own, enemy, *change);
            on_settled(own.score, *change);
        }));
}

}  // namespace spinwright
