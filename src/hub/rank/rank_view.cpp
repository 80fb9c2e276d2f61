/*
 * Fills the ladder's rows and shows a listed player's main gyro in a pop-up. A control hands each
 * row its player through Show; a click on the row's gyro button then asks the server for that
 * player's gyro. The reply goes back through the control's view interface to GyroInfoDialog, so
 * the row itself knows nothing of the dialog.
 */
#include "hub/rank/rank_view.h"

#include "art/models/motion.h"
#include "battle/lineup/user_base_info_panel.h"
#include "data/client/server_data_manager.h"
#include "engine/ui/text/rich_text.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/k_scene_manager.h"
#include "hub/rank/rank_control.h"
#include "making/gyro/generate_manager.h"

namespace spinwright {
namespace {

constexpr float kGyroSize = 7;

// Works on decoded code points, so that the wide and no-break spaces match as whole characters.
// For text made only of spaces, find_last_not_of gives npos, npos + 1 wraps to 0, and the first
// erase empties the string.
std::string Trimmed(const std::string& text) {
    constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\u00a0\u3000";
    std::u32string letters = ui::DecodeUtf8(text);
    letters.erase(letters.find_last_not_of(kSpaces) + 1);
    letters.erase(0, letters.find_first_not_of(kSpaces));
    return ui::EncodeUtf8(letters);
}

}  // namespace

void RankItemInfo::OnCreate() {
    ShowGyroAction->clicked.Add([this] {
        PlayClick();
        // A row has no player until Show has run, so an earlier click only makes its sound.
        if (mInfo) FetchGyro();
    });
}

// player must not be null, since it is read at once. The row shares ownership of it, which keeps
// the UID at hand for a later click.
void RankItemInfo::Show(RankControl& control, std::shared_ptr<UserTempInfo> player) {
    _Control = control;
    mInfo = std::move(player);
    const TempRankInfo& place = mInfo->RankInfo;
    ShowBackground(place.Rank);
    ShowHeadIcon(*HeadIcon, *mInfo);
    RankText->SetText(std::to_string(place.Rank));
    ScoreText->SetText(std::to_string(place.Score));
    NickNameText->SetLiteral("名称:" + Trimmed(NickNameOf(*mInfo)));
    FightManifestoText->SetLiteral("宣言:" +
                                   (mInfo->BaseInfo ? Trimmed(mInfo->BaseInfo->FightManifesto) : ""));
    TotalFieldText->SetText(fmt::format("总场数:{}\t 胜场:{}", place.TotalField(), place.Win));
}

void RankItemInfo::ShowBackground(int rank) const {
    // Counts places from 1 along the array: rank 2 gives off, on, off. Rank 0, or a rank above 3,
    // turns all three off.
    for (int place = 1; const auto& background : RankBg) background->SetActive(place++ == rank);
}

void RankItemInfo::FetchGyro() {
    StartTask(ServerDataManager::GetGyroFromServer(
        mInfo->UID, ServerKey::GyroMain, [this](const std::shared_ptr<UserGyroInfo>& gyro) {
            // The dialog is opened even for a null reply, and the toast then explains why it is
            // empty.
            _Control->GetInterface().ShowGyroInfo(gyro);
            if (!gyro) DialogControl::Instance().CreateToast("尚未设置 出战陀螺!");
        }));
}

void GyroInfoDialog::OnCreate() {
    CloseBtn->clicked.Add([this] { Object().SetActive(false); });
}

// Wipes what the last gyro left behind, so a dialog opened without a gyro shows no old model, name
// or radar.
void GyroInfoDialog::OnEnable() {
    ShowPos->DestroyChildren();
    mRadarController->UpdateRadar(GyroAttribute{});
    GyroNameText->SetText("");
}

void GyroInfoDialog::ShowView(const std::shared_ptr<UserGyroInfo>& gyro) {
    // A second reply may find it open.
    Object().SetActive(false);
    // Switching off and on again makes OnEnable run even if the dialog was open, so models don't
    // pile up under ShowPos.
    Object().SetActive(true);
    if (!gyro) return;
    mRadarController->UpdateRadar(gyro->GetTruthAttribute());
    GyroNameText->SetLiteral(gyro->Name);
    if (SceneObject* model = GenerateManager::Instance().GetPreViewGyroModel(*ShowPos, gyro, kGyroSize)) {
        model->SetLocalRotation(kNoRotation);
        model->Add<art::Spin>(60.0f);
    }
}

void RankView::OnViewAwake() {
    SetViewControl(std::make_unique<RankControl>(*this));
}

void RankView::ScrollBarAddAction(const std::string& name, std::function<void(float)> action) {
    // Other names are ignored without a message.
    if (name == "RankList") rows->Scroll().Bar()->changed.Add(std::move(action));
}

void RankView::CloseView() {
    KSceneManager::Instance().AsynLoadScene(SceneNameDefine::MainScene);
}

}  // namespace spinwright
