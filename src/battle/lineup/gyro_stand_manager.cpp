/*
 * Puts the line-up's gyros on the scene's three stands, marks the chosen stand and copies what the
 * stands hold back into the profile. ShowLineUp goes from profile to scene and SaveSelectInfo the
 * other way; both use the slot as the index into StandArray. What a stand holds is not stored
 * apart: it is read from the first child of its "Point".
 */
#include "battle/lineup/gyro_stand_manager.h"

#include "battle/battle_widgets.h"
#include "data/records/user_info.h"
#include "engine/render/mesh_renderer.h"
#include "framework/shell/guide.h"
#include "making/gyro/generate_manager.h"
#include "making/gyro/gyro_info.h"

namespace spinwright {
namespace {

SceneObject* GyroOn(const SceneObject& stand) {
    const auto& held = stand.Child("Point").Children();
    return held.empty() ? nullptr : held.front();
}

int GyroIdOn(const SceneObject& stand) {
    const SceneObject* gyro = GyroOn(stand);
    return gyro ? gyro->Require<GyroInfo>().mUserGyroInfo->ID : UserInfo::kNoGyro;
}

}  // namespace

void GyroStandManager::OnFirstFrame() {
    // A chosen stand is marked by its "Effect" alone.
    standLightMat = standNormalMat;
    for (const auto& stand : StandArray) Light(*stand, false);
    ShowLineUp();
}

void GyroStandManager::ShowLineUp() {
    // Clears the points first, since GyroOn looks at the first child and a gyro left there would
    // hide the new one.
    RecycleAllGyro();
    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        if (GyroIdInSlot(slot) == UserInfo::kNoGyro) continue;
        SceneObject* gyro = GenerateManager::Instance().GetDisplayGyro(GyroIdInSlot(slot));
        // The stand just stays empty, and the profile keeps the id. A later SaveAllInfo would
        // write kNoGyro over it.
        if (!gyro) {
            Log::Info("陀螺已被销毁");
            continue;
        }
        gyro->SetParent(&StandArray[slot]->Child("Point"));
        gyro->SetLayerOfTree(Object().Layer());
        gyro->SetLocalPosition(Vec3(0));
        gyro->SetLocalScale(kGyroScale);
        SetTurning(gyro);
        gyro->SetLocalRotation(kNoRotation);
    }
}

void GyroStandManager::RecycleAllGyro() {
    for (const auto& stand : StandArray) TakeGyroOff(stand->Child("Point"));
}

void GyroStandManager::Light(SceneObject& stand, bool lit) const {
    stand.Child("Tai").Require<MeshRenderer>().material = lit ? standLightMat : standNormalMat;
    stand.Child("Effect").SetActive(lit);
}

void GyroStandManager::SelectStandEffect(const std::string& stand_name) {
    // Closing comes before the lookup, so an unknown name leaves no stand lit.
    CloseSelectEffect();
    SceneObject* stand = GetStand(stand_name);
    if (!stand) return;
    curSelectStand = stand_name;
    Light(*stand, true);
    if (stand == StandArray[0].Get()) Guide::ReportStep(GuideStepName::Battle_ClickStand);
}

void GyroStandManager::CloseSelectEffect() {
    // curSelectStand is set only after GetStand has found the name, so this lookup finds it again
    // as long as the stands keep their names. The exchange makes a second call do nothing.
    if (!curSelectStand.empty()) Light(*GetStand(std::exchange(curSelectStand, {})), false);
}

SceneObject* GyroStandManager::GetStand(const std::string& stand_name) const {
    for (const auto& stand : StandArray) {
        if (stand->Name() == stand_name) return stand.Get();
    }
    Log::Error("没有对应的展示台名称 {0}", stand_name);
    return nullptr;
}

SceneObject* GyroStandManager::GetGyroByStandName(const std::string& stand_name) const {
    const SceneObject* stand = GetStand(stand_name);
    return stand ? GyroOn(*stand) : nullptr;
}

bool GyroStandManager::StandHaveSame(int gyro_id) const {
    // An empty stand counts as kNoGyro, so asking for kNoGyro tells whether a stand is free.
    return std::ranges::any_of(StandArray, [=](const auto& stand) { return GyroIdOn(*stand) == gyro_id; });
}

void GyroStandManager::SaveSelectInfo(int slot) const {
    // An empty stand clears its slot in the profile. A slot outside 0 to 2 makes at() throw.
    GyroIdInSlot(slot) = GyroIdOn(*StandArray.at(slot));
    Log::Info("保存 {}号 选择陀螺", slot + 1);
}

void GyroStandManager::SaveAllInfo() const {
    for (int slot = 0; slot < kLineUpSlots; ++slot) SaveSelectInfo(slot);
}

}  // namespace spinwright
