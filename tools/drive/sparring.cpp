/*
 * Sets up a battle by writing the gyros straight into the player's and the opponent's data, then
 * drives it through taps and waiting. Prepare comes first, since Launch needs the state that it
 * switches to, and PlayOut follows Launch. The steps share the game's global battle control and
 * battle data.
 */
#include "drive/sparring.h"

#include "battle/arena/arena.h"
#include "battle/battle_control.h"
#include "battle/launch/lancher_gyro_state.h"
#include "data/stores/user_data_root.h"
#include "data/sync/user_temp_info.h"
#include "framework/shell/game_root.h"
#include "framework/views/ui_manager.h"

namespace spinwright::Sparring {

std::shared_ptr<UserGyroInfo> MakeGyro(std::array<int, 3> designs, std::array<int, 3> skins,
                                       float completion) {
    auto gyro = std::make_shared<UserGyroInfo>();
    gyro->Complete = completion;
    gyro->SetDurability(UserGyroInfo::kFullDurability);
    for (int index = 0; UserGyroComInfo * part : gyro->Parts()) {
        // The index moves on only in the next statement, so design and skin come from the same
        // place. There can be no more than three parts, the size of both arrays.
        part->DesignBaseInfo = std::make_shared<UserGyroDesignInfo>(designs[index]);
        part->SkinBaseInfo = std::make_shared<UserGyroSkinInfo>(skins[index++]);
        part->comJson = part->DesignBaseInfo->BaseInfo()->ComJson;
        part->Score = completion;
    }
    return gyro;
}

void Prepare(Driver& game, const LineUp& mine, const LineUp& theirs) {
    BattleControl& control = BattleControl::Instance();
    control.SwitchState(nullptr);
    game.Frames(2);
    UIManager::Instance().CloseAllView(false);

    UserInfo& profile = LocalProfile();
    UserDataRoot::Instance().GetUserGyroData().GetInfos()->InfosList = mine;
    // Both names hold the same object, so the slots filled through enemy below are those of the
    // game's data.
    const auto enemy = GameData::MatchPlayerInfo = std::make_shared<UserTempInfo>("sparring");
    // The player's slots take IDs, numbered from 1, which are also written into the caller's
    // gyros; the opponent's slots take the gyros themselves. A fourth gyro, or fewer of theirs
    // than of mine, makes at() throw.
    for (std::size_t slot = 0; slot < mine.size(); ++slot) {
        *std::array{&profile.GyroMain, &profile.GyroVice_1, &profile.GyroVice_2}.at(slot) = mine[slot]->ID =
            slot + 1;
        *std::array{&enemy->GyroMain, &enemy->GyroVice_1, &enemy->GyroVice_2}.at(slot) = theirs.at(slot);
    }

    const auto type =
        mine.size() == 1 ? AllEnum::BattleType::SingleBattle : AllEnum::BattleType::MultiplayerBattle;
    GameData::BattleInfo->GameType = type;
    control.SwitchState(std::make_shared<LancherGyroState>(type));
    game.Until("LancherTipView");
}

Vec2 ScreenPointOf(Vec2 offset) {
    // The offset lies on the floor, so its y becomes the world's z: (1, 2) is 1 along x and 2
    // along z from the centre.
    return Vec2(BattleControl::Instance().mCamera->WorldToScreen(kArenaCenter + Vec3(offset.x, 0, offset.y)));
}

FightState& Launch(Driver& game, Vec2 offset) {
    game.Tap(ScreenPointOf(offset));
    // The cast throws std::bad_cast unless the fight has begun by the time the tap returns.
    return dynamic_cast<FightState&>(*BattleControl::Instance().CurrentState());
}

bool PlayOut(Driver& game, float seconds) {
    const auto is_over = [] { return GameRoot::Instance().GameState() == AllEnum::GameStates::Normal; };
    game.Until("the end of the fight", is_over, seconds);
    return GameData::BattleInfo->WinnerType == AllEnum::WinnerType::Player;
}

}  // namespace spinwright::Sparring
