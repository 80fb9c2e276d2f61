#pragma once

#include <array>
#include <map>
#include <memory>

#include "data/records/user_gyro_info.h"
#include "engine/render/material.h"
#include "framework/core/singleton.h"

namespace spinwright {

struct MakingPicks;

// The height up to which a gyro is shown at the size asked for: that of the tallest designs. Every gyro that
// the factory makes for showing, and the bench's finished one, is shrunk to it when taller, such as blocks
// that were hardly cut, so that it stays inside its widget or view.
inline constexpr float kTallestGyroShown = 1.25f;

// The factory of gyro objects for every scene and, in the making scene, the bench.
class GenerateManager : public MMOSingleton<GenerateManager> {
public:
    using Record = std::shared_ptr<UserGyroInfo>;

    // The factory. A gyro is about 0.9 wide and 1.1 high, with its tip on its origin. Each of these gives
    // null for a record that is absent or cannot be built.

    // A new model with no behaviour, which the caller owns.
    SceneObject* GetGyroModel(const Record& info);
    // The same inside a widget, `Size` world units to a unit of the gyro.
    SceneObject* GetPreViewGyroModel(SceneObject& showParent, const Record& info, float Size);
    // Puts a gyro of the factory inside a widget, `Size` canvas units to a unit of the gyro.
    void SetGyroInUIShow(SceneObject& showParent, SceneObject& gyro, float Size);
    SceneObject& GetGyroComModel(SceneObject* parent, const std::string& comJson);

    // The scene's one object for a gyro of the player, active and wherever its last user left it.
    SceneObject* GetDisplayGyro(int gyroId);
    SceneObject* GetDisplayGyro(const Record& info) { return info ? GetDisplayGyro(info->ID) : nullptr; }
    // Puts a display object away.
    void RecycleGyro(SceneObject* gyro);
    // Forgets the display objects. Each scene switch does this.
    void OnReleaseUserGyro() { UserGyroDict.clear(); }

    // A new gyro that is already spinning, with the player's trail.
    SceneObject* GetBattleGyroByID(const Record& info);
    SceneObject* GetBattleGyroByID(int gyroId);
    void SetGyroBattle(SceneObject& gyroGo, const UserGyroInfo& info);

    // A new gyro from the table of enemies, standing still.
    SceneObject* GetEnemyByID(int gyroId);
    void SetEnemyGyroBaseInfo(SceneObject& gyroGo, int gyroId);

    std::shared_ptr<Material> GetGyroSkinMat(int skinID);
    std::shared_ptr<Material> GetGyroSkinMat(const std::string& skinName);

    // Takes a gyro off the player's list and destroys its display object. The caller saves and uploads.
    void RemoveUserGyro(const Record& info);
    int GetUserGyroAmount() const;
    // The lowest id that none of the player's gyros has.
    int GetNextGyroIndex() const;
    static int GetArrayMaxID(const std::vector<Record>& gyros);

    // The bench; see bench/making_bench.cpp.

    // Starts a making with the picks that the selection screen handed over.
    void OnInit();
    // Ends it, with everything that it still had pending. The picks stay.
    void OnRelease();
    // Scores the part being carved, then brings in the next one or finishes the gyro.
    void Confirm();
    void SetDesignMap(bool hidden);
    void RemoveDesignMap();
    // The block in the carving place, or null.
    SceneObject* CurrentGyroCom() const { return currentGyroCom.Get(); }
    // From 0 (up) to 2 (down).
    int CurrentComIndex() const { return curComIndex; }
    // The gyro being made, or null.
    const Record& CurrentGyroInfo() const { return curGyroInfo; }
    void AppDebugHeight() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void PlayGyroStand();
    void InitSkinsAndDesignInfo();
    void GenerateGyros();
    void BeginCarving(int index);
    void SwitchMapGyro(int DesignId);
    void SwitchToNextPart();
    void FinishGyro();
    void BulidGyro();
    void CuttingGyroEvent(bool cutting);
    void PlayEffect();

    std::map<int, Ref<SceneObject>> UserGyroDict;

    std::shared_ptr<MakingPicks> generateGyroMessage;
    Record curGyroInfo;
    std::array<Ref<SceneObject>, 3> gyroComs;
    Ref<SceneObject> currentGyroCom;
    int curComIndex = 0;
    // The design preview.
    Ref<SceneObject> MapGyro;
    // Set while the next block moves in.
    bool isInChange = false;
    TaskHandle shaking_;
};

}  // namespace spinwright
