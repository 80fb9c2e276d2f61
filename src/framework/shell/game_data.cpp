/*
 * Reads the stored volumes, with 1 when nothing is stored, and restores the state shared across
 * scenes.
 */
#include "framework/shell/game_data.h"

#include "framework/constants/names.h"
#include "platform/device.h"

namespace spinwright::GameData {

float MusicValue() {
    return platform::Prefs().GetFloat(AllPrefs::MusicValue, 1);
}

float EffectValue() {
    return platform::Prefs().GetFloat(AllPrefs::EffectValue, 1);
}

// Keep these values equal to the initialisers in the header, or a later run starts differently
// from the first.
void Reset() {
    VesionMsg = nullptr;
    BattleInfo = nullptr;
    MatchPlayerInfo = nullptr;
    CurrentSelectFixGyroID = -1;
    CanOperation = true;
}

}  // namespace spinwright::GameData
