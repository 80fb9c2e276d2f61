/*
 * Steers the game from the stands to the settlement by tapping controls by name and waiting for
 * the view that follows. Play runs FindOpponent, Launch and FightToSettlement in turn, each
 * starting at the view where the one before stopped.
 */
#include "support/battle_player.h"

#include "battle/battle_temp_info.h"
#include "drive/sparring.h"

namespace spinwright::BattlePlayer {

void PutOnStand(Driver& game, const std::string& stand, int gyro_id) {
    game.Tap("ShowBattleGyroView/" + stand);
    game.Tap("SelectGyroView/" + std::to_string(gyro_id));
    game.Tap("SelectGyroView/ConfirmButton");
}

void FindOpponent(Driver& game, AllEnum::BattleType type) {
    game.Tap(type == AllEnum::BattleType::SingleBattle ? "HighLadderBtn" : "ScrimmageBtn");
    game.Until("MatchingResultsView", 60);
}

void Launch(Driver& game) {
    if (game.Sees("MatchingResultsView")) game.Tap("MatchingResultsView/ConfirmBtn");
    game.Until("LancherTipView");
    game.Drag(Sparring::ScreenPointOf({-2, -3}), Sparring::ScreenPointOf({-1, -1}), 0.4f);
    game.Until("BattleView");
}

bool FightToSettlement(Driver& game) {
    // The fight has to play out first, hence the long limit of 300. The tap then clears the tip so
    // that AccountingView can open.
    game.Until("VFTipView", 300);
    game.Tap(Vec2(540, 960));
    game.Until("AccountingView");
    game.Wait(0.5f);
    return GameData::BattleInfo->WinnerType == AllEnum::WinnerType::Player;
}

bool Play(Driver& game, AllEnum::BattleType type) {
    FindOpponent(game, type);
    Launch(game);
    return FightToSettlement(game);
}

}  // namespace spinwright::BattlePlayer
