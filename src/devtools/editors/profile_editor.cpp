/*
 * Moves a profile between its stored JSON, the turned part and an editable table of rings. Load
 * fills the part first and copies its rings into the table. An edit goes the other way: it changes
 * the table, and WriteBack rebuilds the part and its picture from that. Pictures and exports are
 * made from the part's GenerateInfo, so a change in the table shows in them only after a write
 * back.
 */
#include "devtools/editors/profile_editor.h"

#include "data/stores/user_data_root.h"
#include "data/tables/static_data_root.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/game_data.h"
#include "making/gyro/generate_manager.h"
#include "making/gyro/gyro_controller.h"
#include "making/gyro/gyro_utility.h"
#include "making/gyro/silhouette.h"

namespace spinwright {
namespace {

std::shared_ptr<UserGyroInfo> OwnedGyro(int id) {
    return UserDataRoot::Instance().GetUserGyroData().GetInfos()->Find(id);
}

}  // namespace

void ProfileEditor::Load(const std::string& comJson) {
    GyroCom->CreateGyroByJson(comJson);
    const auto& rings = GyroCom->GenerateInfo.rings;
    // Clears the rows that a longer profile would leave behind.
    GyroInfo = {};
    for (std::size_t i = 0; i < std::min(rings.size(), GyroInfo.size()); ++i)
        GyroInfo[i] = {rings[i].height, rings[i].radius};
    createImage();
}

void ProfileEditor::ModifyGyroCom() {
    Log::Info("Btn onclick ModifyGyroCom");
    WriteBack();
}

void ProfileEditor::WriteBack() {
    auto& rings = GyroCom->GenerateInfo.rings;
    rings.clear();
    for (const HeightAndRadius& row : GyroInfo) {
        // Rows that Load left unused have height 0, so together they add at most one ring, and
        // none if a loaded ring already sits at 0. Heights are compared exactly.
        if (std::ranges::count(rings, row.Height, &PartProfile::Ring::height) == 0)
            rings.push_back({row.Height, row.Radius});
    }
    GyroCom->CreateByInfo();
    createImage();
}

void ProfileEditor::DesignMoveDown() {
    // Walks from the last row and hands each radius to the row before it: with three rows, 1, 2, 3
    // becomes 2, 3, 0, and the first radius drops out.
    float carried = 0;
    for (auto row = GyroInfo.rbegin(); row != GyroInfo.rend(); ++row) std::swap(row->Radius, carried);
    WriteBack();
}

void ProfileEditor::DesignMoveUp() {
    // The same walk from the front: 1, 2, 3 becomes 0, 1, 2.
    float carried = 0;
    for (HeightAndRadius& row : GyroInfo) std::swap(row.Radius, carried);
    WriteBack();
}

void ProfileEditor::GetModifyJson() {
    Log::Info("Btn onclick GetModifyJson");
    ModifyComJson = GyroCom->GenerateInfo.ToJson();
}

void ProfileEditor::createImage() {
    Show(Utility::GyroUtility::CreateTexture2D(GyroCom->GenerateInfo));
}

void ProfileEditor::CreateImageOrder() {
    Log::Info("Btn onclick createImage");
    Show(Utility::GyroUtility::ToTexture(
        Utility::GyroUtility::CreateTextureMatEx(w, h, GyroCom->GenerateInfo)));
}

// The widget has the picture's own size, and the scene scales it down to fit.
void ProfileEditor::Show(std::shared_ptr<Texture> picture) {
    rawImage->GetRect().SetSize(picture->Size());
    rawImage->SetTexture(std::move(picture));
}

void EditorDesign::GetLocalGyro() {
    Log::Info("Btn onclick GetLocalGyro");
    // Cleared before the lookup, so the readout drops the old export even when the ID is not
    // found.
    ModifyComJson.clear();
    const auto row = StaticDataRoot::Instance().GetGyroDesginData().GetInfoById(DesignID);
    if (!row) {
        DialogControl::Instance().CreateToast("图纸ID不存在!");
        return;
    }
    SetComName(row->Name);
    Load(row->ComJson);
}

void EditorGyro::GetLocalGyro() {
    Log::Info("Btn onclick GetLocalGyro");
    if (const auto gyro = OwnedGyro(LoadGyroID)) Load(gyro->Parts().at(static_cast<int>(ComType))->comJson);
}

void EditorGyro::BuildGyro() {
    Log::Info("Btn onclick BuildGyro");
    if (CurGyros) CurGyros->Destroy();
    const auto gyro = OwnedGyro(LoadGyroID);
    // The old gyro is gone by now, so an ID without a gyro leaves the place beside the part empty.
    CurGyros = gyro ? Utility::GyroUtility::BulidUserGyro(*gyro) : nullptr;
    if (!CurGyros) return;
    CurGyros->SetPosition({-0.34f, 0, 0});
    CurGyros->Require<GyroController>().SetEnabled(false);
}

void EditorEnemyGyro::OnFirstFrame() {
    for (int id = 1; id <= GameData::EnemyGyroCount; ++id) {
        if (SceneObject* gyro = GenerateManager::Instance().GetEnemyByID(id)) gyro->SetPosition({id, 0, 0});
    }
}

}  // namespace spinwright
