/*
 * Rates the finished gyro, shows its figures and lets the player keep it or carve again.
 * OnViewEnable writes the results into the gyro held by the stored picks. Keep later takes that
 * gyro out, spends its skins, hands it to the local and server stores and goes to the main scene.
 * The other way runs from AgainBtnAction through the dialog and the video to GetAward, which
 * restarts the carving. Buttons are bound by name, so the names in BuildCompleteGyroView and in
 * the ButtonAddAction calls have to agree.
 */
#include "making/screens/complete_gyro_view.h"

#include "data/client/server_data_manager.h"
#include "data/stores/user_data_root.h"
#include "data/sync/server_data_root.h"
#include "engine/animation/animation.h"
#include "engine/ui/animations.h"
#include "framework/ads/rewarded_video.h"
#include "framework/ads/sdk_const_define.h"
#include "framework/constants/names.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/guide.h"
#include "framework/shell/k_scene_manager.h"
#include "making/bench/making_picks.h"
#include "making/gyro/generate_manager.h"
#include "making/gyro/scoring.h"
#include "making/scene/generate_scene.h"
#include "making/screens/carve_again.h"
#include "platform/device.h"

namespace spinwright {
namespace {

constexpr int kLongestName = 20;

void FillUp(ui::Slider& bar, float to) {
    // An animation left from an earlier showing would go on moving the bar after the reset.
    Animate::KillAllOf(bar);
    bar.SetValue(0);
    Animate::SliderValue(bar, to, 1.5f);
}

void AgainBtnAction() {
    Log::Info("重新雕刻陀螺");
    PlayClick();
    CarveAgain::Ask();
}

void GetAward() {
    CarveAgain::Restart();
    platform::Analytics().SendEvent(SdkConstDefine::EVENT_AGAINGRAVER);
}

}  // namespace

void CompleteGyroView::OnViewAwake() {
    SetViewControl(std::make_unique<CompleteGyroViewControl>(*this));
    ButtonAddAction("EditBtn", [this] {
        PlayClick();
        nameInputField->Focus();
    });
}

void CompleteGyroView::OnViewEnable() {
    GenerateManager::Instance().RemoveDesignMap();
    CameraManager::Instance().ActiveCameraByName(kBenchCamera, false);
    CameraManager::Instance().ActiveCameraByName(kCompleteCamera, true);

    gyroInfo = MakingPicks::Stored()->generateGyroInfo;
    gyroInfo->SetDurability(UserGyroInfo::kFullDurability);
    // This can lower a part's score, so it has to run before CompletionOf takes the mean.
    for (UserGyroComInfo* part : gyroInfo->Parts()) CheckComQualified(*part);
    gyroInfo->Complete = CompletionOf(*gyroInfo);

    nameInputField->SetText(gyroInfo->Name);
    // Complete is a fraction of 1, which the slider takes as it is and the text as a percentage:
    // 0.8125 reads as 81.25%, since G drops zeros at the end.
    completeText->SetText(fmt::format("完成度 {:.7G}%", gyroInfo->Complete * 100));
    FillUp(*completeSlider, gyroInfo->Complete);
    durability.Show(UserGyroInfo::kFullDurability);
    FillUp(*durability.slider, 1);
    radarController->UpdateRadar(gyroInfo->GetTruthAttribute());
}

void CompleteGyroViewControl::OnViewControlAwake() {
    GetInterface().ButtonAddAction("ConfirmButton", [this] { ConfirmButtonOnClick(); });
    GetInterface().ButtonAddAction("AgainBtn", AgainBtnAction);
}

void CompleteGyroViewControl::ConfirmButtonOnClick() {
    PlayClick();
    // The answer may come after the screen is gone. The Ref then tests false and nothing is kept.
    ServerDataManager::Instance().CheckNetwork([self = Ref(this)] {
        if (self) self->Keep();
    });
}

void CompleteGyroViewControl::Keep() {
    const auto picks = MakingPicks::Stored();
    // Taken out of the picks, so that a second tap while the network is away cannot spend the skins again.
    const auto gyro = std::exchange(picks->generateGyroInfo, nullptr);
    if (!gyro) return;
    // Comes before the stores are filled, so that the typed name can go with the gyro.
    GetInterface().SaveGyroName();

    UserGyroSkinData& skins = UserDataRoot::Instance().GetUserGyroSkinData();
    UserGyroData& gyros = UserDataRoot::Instance().GetUserGyroData();
    for (const auto& skin : picks->skins) skins.RemoveToList(skin);
    gyros.AddToList(gyro);
    ServerDataRoot::Instance().GetUserGyroData().SaveInfo(*gyro);
    // This call is given no list of skins, so the removals above come first.
    ServerDataRoot::Instance().GetUserSkinInfoServer().SaveData();

    // The switch saves the stores at once, and goes on even when the disk is full.
    KSceneManager::Instance().AsynLoadScene(SceneNameDefine::MainScene);
    Guide::ReportStep(GuideStepName::CompleteView_ToMainScene);
}

// The scene's gyro shows through the top half, over its name and its figures.
void BuildCompleteGyroView(ui::Builder& screen) {
    auto& view = screen.Add<CompleteGyroView>();
    // Listening lasts while this screen is shown, since the carving screen offers the same video
    // through CarveAgain::Ask.
    screen.Add<RewardedVideo>(EventCode::REWARDAD_AGAINGRAVER, GetAward,
                              RewardedVideo::Listening::WhileShown);
    screen.Title("大功告成");
    screen.Group("LookCompleteGyroView", ui::Fill{.left = 130, .right = 130, .top = 150, .bottom = 630});

    const ui::Builder name = screen.Group("ChangeNameBar", ui::Bottom(0, 516, 560, 88));
    view.nameInputField = name.Input("InputField", "给它起个名字", ui::Left(0, 0, 456, 84), kLongestName);
    name.IconButton("EditBtn", "Sprite/GenerateScene/rename", ui::Right(0, 0));

    // Counted from the bottom, the buttons end at 28 + 92 = 120, this panel fills 140 to 496, the
    // name bar 516 to 604, and the space for the gyro begins at 630. A change to one height has to
    // move what lies above it.
    const ui::Builder panel = screen.Panel("AttributeView", ui::BottomBand(140, 356, 24));
    const ui::Builder completion =
        panel.Group("CompleteMsg", ui::TopLeft(32, 52, 320, 110)).Group("Complete");
    view.completeText = completion.Label("CompleteText", "", ui::TopBand(0, 64),
                                         theme::kNumber.Sized(48).Tinted(theme::kGold).Left());
    view.completeSlider = completion.ProgressBar("Slider", ui::BottomBand(6, 26), theme::kBrass);
    view.durability = BuildDurabilityBar(panel, ui::TopLeft(32, 196, 320, 44));
    panel.Label("Note", "完成度越高，属性越强", ui::BottomLeft(32, 48), theme::kCaption);
    view.radarController = BuildRadar(panel, ui::Right(16, 0, 316, 316));

    screen.Button("AgainBtn", "重新雕刻", ui::BottomLeft(24, 28, 256, 92));
    screen.Button("ConfirmButton", "收下陀螺", ui::BottomRight(24, 28, 426, 92), ui::Tone::Primary);
}

}  // namespace spinwright
