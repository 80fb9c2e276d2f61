#pragma once

#include <memory>

namespace spinwright {

// Declared in the folders that own them; the framework only carries them across scenes.
struct VesionMsg;
struct BattleTempInfo;
class UserTempInfo;

// The game's fixed counts, and the state that outlives a scene.
namespace GameData {

inline constexpr int EnemyGyroCount = 56;
// Limited skins and designs have the ids above this, and no loot pool holds them.
inline constexpr int LimitOrginID = 3000;
inline constexpr int UsualDesignCount = 57;
inline constexpr int LimitDesignCount = 6;
inline constexpr int DesignCount = UsualDesignCount + LimitDesignCount;
inline constexpr int UsualSkinCount = 31;
inline constexpr int LimitSkinCount = 4;
inline constexpr int SkinCount = UsualSkinCount + LimitSkinCount;
inline constexpr int CutCount = 3;
// The number of rank grades.
inline constexpr int RankInfo = 6;
inline constexpr int TreasureBoxMaxCount = 50;
inline constexpr int GyroMaxCount = 50;

// The version manifest, once the version check has fetched it.
inline std::shared_ptr<spinwright::VesionMsg> VesionMsg;
inline std::shared_ptr<BattleTempInfo> BattleInfo;
inline std::shared_ptr<UserTempInfo> MatchPlayerInfo;
// The gyro chosen for repair; -1 for none.
inline int CurrentSelectFixGyroID = -1;
// Whether the hub takes input.
inline bool CanOperation = true;

// The stored volumes, from 0 to 1.
float MusicValue();
float EffectValue();

// Puts the state back as it is at the start of a run.
void Reset();

}  // namespace GameData
}  // namespace spinwright
