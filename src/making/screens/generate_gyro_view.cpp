/*
 * Runs the controls of the carving bench: choosing a blade, setting its size and weight,
 * confirming a part, starting over or going back. The view holds the widgets and the control holds
 * the handlers; a blade, size or weight goes to CutController first and then back to the view, so
 * that the screen shows the level in force and not the raw drag. BuildGenerateGyroView makes the
 * widgets under names that OnViewControlAwake uses again as paths, so the two must change
 * together.
 */
#include "making/screens/generate_gyro_view.h"

#include "framework/ads/rewarded_video.h"
#include "framework/constants/names.h"
#include "framework/core/event_center.h"
#include "framework/files/prefs_config.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/guide.h"
#include "framework/shell/k_scene_manager.h"
#include "making/bench/cut_controller.h"
#include "making/bench/making_picks.h"
#include "making/gyro/generate_manager.h"
#include "making/scene/generate_scene.h"
#include "making/screens/carve_again.h"

namespace spinwright {
namespace {

constexpr std::array kBladeNames{"平刀", "圆刀", "尖刀"};
// Where the sliders start: at size 1 and weight level 1.
constexpr float kUsualSize = 0.2f, kUsualDrag = 0.35f;

// Cuts off rather than rounds: 0.39 gives 3. A full slider gives 10, so there are eleven results
// for the level formulas to handle, not ten.
int Tenths(float slider_value) {
    return static_cast<int>(slider_value * 10);
}

void ReturnMainScenceBtnOnClick() {
    PlayClick();
    KSceneManager::Instance().AsynLoadScene(SceneNameDefine::MainScene);
}

// Asks only if the guide does not refuse the feature. The restart itself hangs on the rewarded
// video's event, tied to it in BuildGenerateGyroView.
void AgainGraverBtnAction() {
    Log::Info("重新雕刻陀螺");
    PlayClick();
    if (!Guide::RefuseFeature()) CarveAgain::Ask();
}

void ShakeTogAction(bool on) {
    PlayClick();
    PrefsConfig::SetBool(AllPrefs::CuttingShake, on);
}

void HideTogAction(bool on) {
    PlayClick();
    PrefsConfig::SetBool(AllPrefs::PreDesign, on);
    GenerateManager::Instance().SetDesignMap(on);
}

// A captioned slider with its figure on the right.
std::pair<Ref<ui::Slider>, Ref<ui::Text>> BuildSetting(const ui::Builder& panel, const std::string& name,
                                                       std::string caption, float top) {
    // This group's name becomes part of the slider's path, such as
    // BottomView/CutSizeSlider/Slider, which OnViewControlAwake spells out in full.
    const ui::Builder row = panel.Group(name + "Slider", ui::TopBand(top, 72, 32));
    row.Label("Caption", std::move(caption), ui::Left(0, 0));
    return {
        row.Slider("Slider", ui::Center(8, 0, 470, 56)),
        row.Group(name + "Text", ui::RightBand(0, 60)).Label("Text", "", ui::Right(0, 0), theme::kNumber)};
}

}  // namespace

void GenerateGyroView::OnViewAwake() {
    SetViewControl(std::make_unique<GenerateGyroViewControl>(*this));
    EventCenter::AddListener(EventCode::CLOSE_GENERATE_GYRO_VIEW, this, &GenerateGyroView::CloseView);
}

// Takes back the listener added on awake, so that a later broadcast does not reach a view that is
// gone.
void GenerateGyroView::OnViewDestroy() {
    EventCenter::RemoveListener(EventCode::CLOSE_GENERATE_GYRO_VIEW, this, &GenerateGyroView::CloseView);
}

void GenerateGyroView::OnViewEnable() {
    // Of the three cameras only the bench's is left on, whichever screen came before.
    CameraManager::Instance().ActiveCameraByName(kSelectCamera, false);
    CameraManager::Instance().ActiveCameraByName(kCompleteCamera, false);
    CameraManager::Instance().ActiveCameraByName(kBenchCamera, true);
    SwitchCutIcon(1);
    shakeTog->SetOn(PrefsConfig::GetBool(AllPrefs::CuttingShake, true));
    // Unlike the shake setting this one is not read back: each showing starts with the toggle off.
    hideTog->SetOn(false);
}

void GenerateGyroView::OnViewUpdate() {
    const GenerateManager& bench = GenerateManager::Instance();
    // With no part on the bench the label falls back to part 0. The stored picks must hold a
    // design for the part shown, since its name is read without a check.
    const int part = bench.CurrentGyroCom() ? bench.CurrentComIndex() : 0;
    partName->SetText(fmt::format("{}部 · {}  {}/3", kPartNames[part],
                                  MakingPicks::Stored()->designs[part]->BaseInfo()->Name, part + 1));
}

void GenerateGyroView::SetSizeSlider(float sliderValue, const std::string& sliderText) {
    sizeMsg->SetText(sliderText);
    cutSizeSlider->SetValue(sliderValue);
}

void GenerateGyroView::SetDragSlider(float sliderValue, const std::string& sliderText) {
    dragMsg->SetText(sliderText);
    cutDragSlider->SetValue(sliderValue);
}

// Ids run from 1 to 3 while the names are indexed from 0, so blade 1 reads the first name. Any
// other id makes at() throw.
void GenerateGyroView::SwitchCutIcon(int cutId) {
    for (int id = 1; const auto& button : cutButtons) {
        const bool in_use = id++ == cutId;
        button->Object().SetLocalScale(in_use ? 1 : 0.7f);
        button->Object().Require<ui::Shape>().style =
            (in_use ? theme::kSecondaryShape : theme::kQuietShape).Rounded(ui::kRound);
    }
    CutName->SetText(kBladeNames.at(cutId - 1));
}

void GenerateGyroView::ActiveConfirmBtn() {
    ConfirmBtn->SetInteractable(false);
    CallAfter(1, [this] { ConfirmBtn->SetInteractable(true); });
}

void GenerateGyroViewControl::OnViewControlAwake() {
    IGenerateGyroView& view = GetInterface();
    view.ButtonAddAction("ReturnBtn", ReturnMainScenceBtnOnClick);
    view.ButtonAddAction("ConfirmBtn", [this] { ConfirmBtnOnClick(); });
    view.ButtonAddAction("againGraverBtn", AgainGraverBtnAction);
    for (const int id : {1, 2, 3})
        view.ButtonAddAction(fmt::format("cutBtn_{}", id), [this, id] { SwitchBlade(id); });
    view.SliderAddAction("BottomView/CutSizeSlider/Slider",
                         [this](float value) { CutSizeOnValueChange(value); });
    view.SliderAddAction("BottomView/CutDragSlider/Slider",
                         [this](float value) { CutDragOnValueChange(value); });
    view.ToggleAddAction("ShakeTog", ShakeTogAction);
    view.ToggleAddAction("HideTog", HideTogAction);
}

// Goes through the slider handlers, so that the cutter, the sliders and their figures start out in
// agreement.
void GenerateGyroViewControl::OnViewControlEnable() {
    CutDragOnValueChange(kUsualDrag);
    CutSizeOnValueChange(kUsualSize);
}

// A new blade starts at the usual size, while the weight chosen earlier stays.
void GenerateGyroViewControl::SwitchBlade(int id) {
    PlayClick();
    CutController::Instance().SwitchCutByID(id);
    CutSizeOnValueChange(kUsualSize);
    GetInterface().SwitchCutIcon(id);
}

// The slider snaps to six sizes, from 0.5 to 3.
void GenerateGyroViewControl::CutSizeOnValueChange(float value) {
    // Two tenths share a level: 1 and 2 give level 1, and so on up to 9 and 10 for level 5. A
    // slider at 0.37 counts as 3, so the level is 2, the size 1.5, and the slider moves to 0.4.
    // That position gives level 2 again, so a snapped value fed back in changes nothing.
    const auto level = static_cast<float>((Tenths(value) + 1) / 2);
    const float size = (level + 1) / 2;
    CutController::Instance().ChangeCutSize(size);
    GetInterface().SetSizeSlider(level / 5, fmt::format("{}", size));
}

void GenerateGyroViewControl::CutDragOnValueChange(float value) {
    constexpr std::array kWeights{0.0f, 0.35f, 0.65f, 1.0f};
    // Tenths 1 to 3 give level 1, 4 to 6 level 2 and 7 to 9 level 3. A full slider comes to 12 / 3
    // = 4, one past the last weight, which min brings back to 3.
    const int level = std::min((Tenths(value) + 2) / 3, 3);
    CutController::Instance().ChangeCutDrag(kWeights[level]);
    // Only level 0 moves the slider, to its very start; at the other levels it stays where it was
    // dragged. At 0.5 the figure is 2 and the weight 0.65.
    GetInterface().SetDragSlider(level == 0 ? 0 : value, std::to_string(level));
}

// The lock at the end keeps a quick second tap from confirming again before the next block is
// there.
void GenerateGyroViewControl::ConfirmBtnOnClick() {
    PlayClick();
    CutController::Instance().ResetCurretnCutPos();
    GenerateManager::Instance().Confirm();
    GetInterface().HidePreDesignTog();
    GetInterface().ActiveConfirmBtn();
}

// The middle of the screen stays free of widgets: a drag anywhere there moves the blade.
void BuildGenerateGyroView(ui::Builder& screen) {
    auto& view = screen.Add<GenerateGyroView>();
    screen.Add<RewardedVideo>(EventCode::REWARDAD_AGAINGRAVER, CarveAgain::Restart,
                              RewardedVideo::Listening::WhileShown);
    screen.Header("雕刻", "ReturnBtn");
    view.partName = screen.Tag("PartName", "", ui::Top(0, 124, 320, 52));

    const ui::Builder panel = screen.Panel("BottomView", ui::BottomBand(140, 352, 24));
    view.CutName = panel.Group("CutName", ui::TopLeft(32, 16, 100, 104))
                       .Label("Text", "", ui::Left(0, 0), theme::kHeading);
    const ui::Builder blades = panel.Row("CutGroup", ui::Top(8, 14, 470, 108), {.gap = 48});
    // Ids start at 1 to match SwitchCutIcon, the cutBtn names in OnViewControlAwake and the
    // sprites.
    for (int id = 1; auto& button : view.cutButtons) {
        button = blades.IconButton(fmt::format("cutBtn_{}", id),
                                   fmt::format("Sprite/GenerateScene/blade_{}", id), ui::Sized(108, 108));
        button->reach = Vec2(6);
        ++id;
    }
    std::tie(view.cutSizeSlider, view.sizeMsg) = BuildSetting(panel, "CutSize", "大小", 124);
    std::tie(view.cutDragSlider, view.dragMsg) = BuildSetting(panel, "CutDrag", "阻力", 196);
    view.hideTog = panel.Check("HideTog", "隐藏图纸", ui::BottomLeft(130, 18, 200, 56));
    view.shakeTog = panel.Check("ShakeTog", "雕刻震动", ui::BottomRight(100, 18, 200, 56));

    screen.Button("againGraverBtn", "重新雕刻", ui::BottomLeft(24, 28, 256, 92));
    view.ConfirmBtn =
        screen.Button("ConfirmBtn", "确定", ui::BottomRight(24, 28, 426, 92), ui::Tone::Primary);
}

}  // namespace spinwright
