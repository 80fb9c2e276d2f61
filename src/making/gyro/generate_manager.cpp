/*
 * Makes gyro objects for show, for battle and from the enemy table, and keeps one display object
 * for each of the player's gyro ids. GyroUtility does the building; gyros for show then pass
 * through FitToShow, while battle gyros keep their full size and are started by SetGyroBattle.
 * Access to the player's list goes through OwnedGyros, which has the store loaded first. Absent
 * records come through the builders as null.
 */
#include "making/gyro/generate_manager.h"

#include <limits>

#include "data/stores/user_data_root.h"
#include "data/tables/static_data_root.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/tools/common_tool.h"
#include "making/gyro/gyro_controller.h"
#include "making/gyro/gyro_effect.h"
#include "making/gyro/gyro_info.h"
#include "making/gyro/gyro_utility.h"
#include "platform/log.h"

namespace spinwright {
namespace {

namespace GyroUtility = Utility::GyroUtility;

UserGyroData& OwnedGyros() {
    UserGyroData& store = UserDataRoot::Instance().GetUserGyroData();
    // Its lookups do not read the file by themselves.
    store.GetInfos();
    return store;
}

// The share of the asked size that keeps the gyro within the tallest that is shown.
float FitShare(const SceneObject& gyro) {
    // The extremes start reversed, so that the first renderer sets both. If none counts, the
    // height comes out negative and the share is 1.
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const MeshRenderer* renderer : gyro.GetAllInTree<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsActive()) continue;
        const Bounds bounds = renderer->WorldBounds();
        low = std::min(low, bounds.min.y);
        high = std::max(high, bounds.max.y);
    }
    // Dividing by the world scale gives the height in the gyro's own units: 5 world units at scale
    // 2 count as 2.5, and the share is then 0.5.
    const float height = (high - low) / gyro.WorldScale().y;
    return height > kTallestGyroShown ? kTallestGyroShown / height : 1;
}

// Shrinks a tall gyro about its tip, so that any view with room for the tallest designs has room for it.
SceneObject* FitToShow(SceneObject* gyro) {
    if (!gyro) return nullptr;
    // The shrinking goes on the child because SetGyroInUIShow and RecycleGyro overwrite the scale
    // of the root.
    if (const float share = FitShare(*gyro); share < 1) gyro->Child("Gyro").SetLocalScale(share);
    return gyro;
}

SceneObject* BuildFrom(const GenerateManager::Record& info) {
    SceneObject* gyro = info ? GyroUtility::BulidUserGyro(*info) : nullptr;
    if (gyro) gyro->Require<GyroInfo>().mUserGyroInfo = info;
    return gyro;
}

void MoveIntoWidget(SceneObject& gyro, SceneObject& widget) {
    gyro.SetLayerOfTree(kUiLayer);
    gyro.SetParent(&widget);
    gyro.SetLocalPosition(Vec3(0));
}

}  // namespace

SceneObject* GenerateManager::GetGyroModel(const Record& info) {
    return info ? FitToShow(GyroUtility::CreateGyroModel(*info)) : nullptr;
}

SceneObject* GenerateManager::GetPreViewGyroModel(SceneObject& showParent, const Record& info, float Size) {
    SceneObject* model = GetGyroModel(info);
    if (!model) return nullptr;
    MoveIntoWidget(*model, showParent);
    // Multiplies the scale that the model has at this point, unlike SetGyroInUIShow, which
    // replaces it.
    model->SetLocalScale(model->LocalScale() * Size);
    return model;
}

void GenerateManager::SetGyroInUIShow(SceneObject& showParent, SceneObject& gyro, float Size) {
    MoveIntoWidget(gyro, showParent);
    // Replaces the scale, so a display object that is shown again and again does not grow or
    // shrink with each call.
    gyro.SetLocalScale(Size);
}

SceneObject& GenerateManager::GetGyroComModel(SceneObject* parent, const std::string& comJson) {
    return GyroUtility::CreateGyroComModel(parent, comJson);
}

SceneObject* GenerateManager::GetDisplayGyro(int gyroId) {
    // An unknown id gets an empty entry here. That does no more than make the next call try the
    // build again.
    Ref<SceneObject>& gyro = UserGyroDict[gyroId];
    if (!gyro) gyro = FitToShow(BuildFrom(OwnedGyros().GetInfoById(gyroId)));
    if (!gyro) return nullptr;
    gyro->SetName(fmt::format("Gyro_Display_{}", gyroId));
    // RecycleGyro leaves the object inactive in the dictionary, so a reused one has to be switched
    // on again.
    gyro->SetActive(true);
    return gyro.Get();
}

void GenerateManager::RecycleGyro(SceneObject* gyro) {
    if (!gyro) {
        Log::Info("Gyro is null");
        return;
    }
    gyro->SetActive(false);
    gyro->SetLocalScale(1);
    gyro->SetLocalPosition(Vec3(0));
    Log::Info("回收一个陀螺{}", gyro->Name());
}

SceneObject* GenerateManager::GetBattleGyroByID(const Record& info) {
    // Checked before building, so that a refused record leaves no half-ready object in the scene.
    // A null record skips this and comes back as null from BuildFrom.
    if (info && std::ranges::any_of(info->Parts(), [](const auto* part) { return !part->DesignBaseInfo; })) {
        Log::Error("Cannot build gyro {}: a part has no design", info->ID);
        return nullptr;
    }
    SceneObject* gyro = BuildFrom(info);
    if (gyro) SetGyroBattle(*gyro, *info);
    return gyro;
}

SceneObject* GenerateManager::GetBattleGyroByID(int gyroId) {
    return GetBattleGyroByID(OwnedGyros().GetInfoById(gyroId));
}

void GenerateManager::SetGyroBattle(SceneObject& gyroGo, const UserGyroInfo& info) {
    gyroGo.SetName(fmt::format("Gyro_{}_{}", NameOf(info.type), info.ID));
    // Comes before the controller is enabled, so that its first frame already runs on this gyro's
    // attributes and spin.
    gyroGo.Require<GyroController>().OnReset(info.GetTruthAttribute());
    gyroGo.Require<GyroController>().SetEnabled(true);
    gyroGo.Require<AudioSource>().SetEnabled(true);
    gyroGo.Require<GyroEffect>().SetEnabled(true);
    gyroGo.Require<CapsuleCollider>().SetEnabled(true);
    gyroGo.Child("tuowei").SetActive(true);
}

SceneObject* GenerateManager::GetEnemyByID(int gyroId) {
    const auto row = StaticDataRoot::Instance().GetGyroData().GetInfoById(gyroId);
    SceneObject* gyro = row ? GyroUtility::BuildEnemyGyroByInfo(*row) : nullptr;
    if (!gyro) return nullptr;
    // Pairs the row's three part records with part indices 0, 1 and 2 in that order.
    for (int index = 0; const auto* part : {&row->ComBaseInfo1, &row->ComBaseInfo2, &row->ComBaseInfo3}) {
        GyroUtility::PartOf(*gyro, index++).Require<MeshRenderer>().material = GetGyroSkinMat(part->skinID);
    }
    SetEnemyGyroBaseInfo(*gyro, gyroId);
    return gyro;
}

void GenerateManager::SetEnemyGyroBaseInfo(SceneObject& gyroGo, int gyroId) {
    if (gyroGo.Parent()) gyroGo.SetParent(nullptr);
    gyroGo.SetName(fmt::format("EnemyGyro_{}", gyroId));
    auto& controller = gyroGo.Require<GyroController>();
    // Without a row the controller keeps the values it had, but the gyro is still renamed,
    // disabled and stripped of its trail.
    if (const auto row = StaticDataRoot::Instance().GetGyroData().GetInfoById(gyroId))
        controller.OnReset(row->attribute);
    // The reset gives the gyro spin, and disabling the controller keeps it from being played out.
    controller.SetEnabled(false);
    gyroGo.Child("tuowei").SetActive(false);
}

std::shared_ptr<Material> GenerateManager::GetGyroSkinMat(int skinID) {
    const auto skin = StaticDataRoot::Instance().GetGyroSkinData().GetInfoById(skinID);
    return skin ? GetGyroSkinMat(skin->ResName) : nullptr;
}

std::shared_ptr<Material> GenerateManager::GetGyroSkinMat(const std::string& skinName) {
    return CommonTool::GetSkinMat(skinName);
}

void GenerateManager::RemoveUserGyro(const Record& info) {
    if (!info) return;
    // The argument may be the very entry that is erased.
    const Record gyro = info;
    // Shared pointers compare by address, so the caller must pass the list's own record. A copy
    // with the same ID removes nothing, and the display object stays too.
    if (std::erase(OwnedGyros().GetInfos()->InfosList, gyro) == 0) return;
    // The entry is emptied as well as the object destroyed, because GetNextGyroIndex can hand the
    // id out again, and the new gyro must not get the old one's display object.
    if (const Ref<SceneObject> display = std::exchange(UserGyroDict[gyro->ID], nullptr)) display->Destroy();
}

int GenerateManager::GetUserGyroAmount() const {
    return static_cast<int>(OwnedGyros().GetInfos()->InfosList.size());
}

int GenerateManager::GetNextGyroIndex() const {
    // Fills gaps first: with ids 1, 2 and 4 taken it gives 3, and with no gyros 1.
    int id = 1;
    while (OwnedGyros().GetInfos()->Find(id)) ++id;
    return id;
}

int GenerateManager::GetArrayMaxID(const std::vector<Record>& gyros) {
    // Starting from 0 makes an empty list give 0.
    int largest = 0;
    for (const Record& gyro : gyros) largest = std::max(largest, gyro->ID);
    return largest;
}

}  // namespace spinwright
