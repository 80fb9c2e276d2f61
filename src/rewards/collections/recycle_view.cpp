/*
 * Trades a gyro for the skins of its parts once a video has been watched. The caller hands the
 * gyro to SetGyroInfo, which keeps it and fills the card. The confirm button only asks for the
 * video; the RewardedVideo added in BuildRecycleView then calls RecycleGyro, which grants the
 * skins, removes the gyro, saves and closes. Hiding the screen drops the gyro, so it must be set
 * again for each showing.
 */
#include "rewards/collections/recycle_view.h"

#include "data/sync/server_data_root.h"
#include "framework/ads/ad_manager.h"
#include "framework/ads/rewarded_video.h"
#include "framework/ads/sdk_const_define.h"
#include "framework/core/event_center.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "making/gyro/generate_manager.h"
#include "making/widgets/prop_display.h"
#include "rewards/awards/award_display_view.h"

namespace spinwright {
namespace {

void TipInfo() {
    PlayClick();
    DialogControl::Instance().ShowCustomDilaog(
        "1.将选中陀螺上的材质全部提取出来.\n2.回炉陀螺会被消耗掉.\n3. 颗粒木 这样的永久材料,回收是无效的",
        "回炉系统介绍");
}

// Nothing is traded here: a video that brings no reward event leaves the gyro untouched.
void LookAd() {
    PlayClick();
    AdManager::Instance().ShowReward(SdkConstDefine::ZELVO_REWARD_GYRO_RECYCLE());
}

}  // namespace

void GyroItem::ShowGyro(const std::shared_ptr<UserGyroInfo>& gyro) const {
    // With no gyro the card keeps whatever it showed before.
    if (!gyro) return;
    NameText->SetLiteral(gyro->Name);
    ShowGyroModel(*Parent, gyro);
}

void RecycleView::OnCreate() {
    tipBtn->clicked.Add(TipInfo);
    ConfirmBtn->clicked.Add(LookAd);
    CloseBtn->clicked.Add([this] { Close(); });
}

void RecycleView::SetGyroInfo(std::shared_ptr<UserGyroInfo> gyro) {
    gyroInfo = std::move(gyro);
    card->ShowGyro(gyroInfo);
}

void RecycleView::RecycleGyro() {
    // There is no gyro if none was set or the screen has been hidden since; then nothing is
    // granted or removed.
    if (!gyroInfo) return DialogControl::Instance().CreateToast("对象不存在", kRed);
    UserDataRoot& stores = UserDataRoot::Instance();
    // Gathered while the gyro is still whole, one award for each part. Parts with skins 4, 4 and 9
    // give three awards, and the loop below adds 1 for each, so skin 4 goes up by 2.
    std::vector<Award> skins;
    for (const UserGyroComInfo* part : gyroInfo->Parts())
        skins.push_back(AwardOf(*part->SkinBaseInfo->BaseInfo()));
    // The refresh of the gyro list is left to the award screen's callback, since at this point the
    // gyro is still in the store.
    AwardDisplayView::Open(skins, [] { EventCenter::Broadcast(EventCode::UPDATE_GYRO_GOLLECT_VIEW); });
    for (const Award& skin : skins)
        stores.GetUserGyroSkinData().AddToList(std::make_shared<UserGyroSkinInfo>(skin->ID), 1);

    // gyroInfo shares ownership of the record, which keeps it valid for the server call below
    // after the store has let it go.
    GenerateManager::Instance().RemoveUserGyro(gyroInfo);
    stores.SaveAllData();
    ServerDataRoot::Instance().GetUserSkinInfoServer().SaveData();
    ServerDataRoot::Instance().GetUserGyroData().RemoveInfo(*gyroInfo);
    // Must stay last: hiding the screen clears gyroInfo, which the line above dereferences.
    Close();
}

void BuildRecycleView(ui::Builder& screen) {
    auto& view = screen.Add<RecycleView>();
    // Listening only while shown matches the life of gyroInfo, which OnDisable clears.
    screen.Add<RewardedVideo>(
        EventCode::REWARDAD_RECYCLE_GYRO, [&view] { view.RecycleGyro(); },
        RewardedVideo::Listening::WhileShown);
    // The popup returns its own close button, while the lambda fills the view's other fields.
    view.CloseBtn =
        screen
            .Popup("Panel", "回炉", {.height = 780},
                   [&](ui::Builder& body) {
                       const ui::Builder card = body.Well("GyroItem", ui::TopBand(0, 440));
                       card.Glow("Glow", ui::Center(0, 10, 520, 400), theme::kVermilion.WithAlpha(0.4f));
                       view.card = card.Add<GyroItem>();
                       view.card->Parent = card.ModelSlot("Parent", ui::Top(0, 30, 340, 330));
                       view.card->NameText =
                           card.Label("NameText", "", ui::BottomBand(14, 52, 24), theme::kHeading);
                       view.tipBtn = card.IconButton("tipBtn", "info", ui::TopRight(14, 14, 68, 68));
                       body.Label("Note", "陀螺将被消耗，取回它的三份材质", ui::TopBand(462, 60));
                       view.ConfirmBtn = body.Button("ConfirmBtn", "看视频回炉", ui::Bottom(0, 0, 400, 92),
                                                     ui::Tone::Primary, "video");
                   })
            .close;
}

}  // namespace spinwright
