/*
 * Lays out the mode menu and decides whether a search for a battle may begin. BuildReadyPlayView
 * creates the buttons, and the view's control later attaches the actions to them by name, so both
 * sides must spell each name alike. The two mode actions check the player's gyros first and answer
 * a failed check with a toast, which leaves the menu as it is. Once the checks pass, the chosen
 * mode goes into the shared BattleInfo and the search screen opens.
 */
#include "battle/matchmaking/ready_play_view.h"

#include "battle/battle_temp_info.h"
#include "battle/battle_widgets.h"
#include "battle/lineup/line_up.h"
#include "data/records/user_info.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/guide.h"
#include "framework/shell/k_scene_manager.h"
#include "making/gyro/generate_manager.h"

namespace spinwright {
namespace {

constexpr const char* kChooseGyros = "请选择 主将/副将 出战陀螺!";

void Refuse(const char* reason) {
    DialogControl::Instance().CreateToast(reason);
}

// The mode is stored before the screen opens, so anything that reads BattleInfo while opening
// already sees the new choice.
void Search(AllEnum::BattleType type) {
    GameData::BattleInfo->GameType = type;
    OpenBattleView(UIViewName::UI_MATCHING_VIEW);
}

// The checks run from the broadest to the narrowest, so the toast names the first thing the player
// still has to do: make a gyro, choose a main one, then fill its place in the line-up. Only slot 0
// matters here; empty vice slots do not stop a ladder battle.
void PlayLadder() {
    if (GenerateManager::Instance().GetUserGyroAmount() == 0)
        return Refuse("你还没制作陀螺,快去去制作一个吧!");
    if (GyroIdInSlot(0) == UserInfo::kNoGyro) return Refuse("天梯模式(1 vs 1),请选择主将出战陀螺!");
    if (!PlayerLineUp()[0]) return Refuse(kChooseGyros);
    Search(AllEnum::BattleType::SingleBattle);
}

void PlayBrawl() {
    if (Guide::RefuseFeature()) return;
    if (GenerateManager::Instance().GetUserGyroAmount() < kLineUpSlots)
        return Refuse("大乱斗模式(3 vs 3)需要3个陀螺,你制作的陀螺不够3个哦 !");
    // Owning enough gyros is not sufficient: one empty slot in the line-up already refuses the
    // brawl.
    if (std::ranges::count(PlayerLineUp(), nullptr) > 0) return Refuse(kChooseGyros);
    Search(AllEnum::BattleType::MultiplayerBattle);
}

void AddModeButton(const ui::Builder& panel, const char* name, const ui::Place& place, ui::Tone tone,
                   const char* icon, const char* title, const char* note) {
    const ui::Builder button(panel.Button(name, "", place, tone));
    // The icon ends at 22 + 88 = 110, which is why both labels start at 112.
    button.Icon("Icon", icon, ui::Left(22, 0, 88, 88));
    button.Label("Mode", title, ui::Fill{112, 12, 16, 62}, theme::kAction.Sized(48));
    button.Label("Note", note, ui::Fill{112, 12, 88, 20}, theme::kSmall);
}

}  // namespace

void ReadyPlayView::OnViewAwake() {
    SetViewControl(std::make_unique<ReadyPlayViewContorl>(*this));
}

void ReadyPlayView::OnViewEnable() {
    // Decided anew at every enable, so the button comes back once the guide is over.
    ReturnBtn->SetActive(!GuideConst::IsGuide);
}

void ReadyPlayViewContorl::OnViewControlAwake() {
    const auto bind = [this](const char* button, std::function<void()> action) {
        // The action is captured by value, because the click comes long after this method and its
        // local helper are gone.
        GetInterface().ButtonAddAction(button, [action] {
            PlayClick();
            action();
        });
    };
    bind("HighLadderBtn", PlayLadder);
    bind("ScrimmageBtn", PlayBrawl);
    bind("ChangeGyroBtn", [] { OpenBattleView(UIViewName::UI_BATTLE_SELECT_GYRO_VIEW); });
    bind("LineUpBtn", [] { OpenBattleView(UIViewName::UI_SHOW_BATTLE_GYRO_VIEW); });
    bind("ReturnBtn", [] { KSceneManager::Instance().AsynLoadScene(SceneNameDefine::MainScene); });
}

void BuildReadyPlayView(ui::Builder& screen) {
    auto& view = screen.Add<ReadyPlayView>();
    // Under the stands screen, whichever of the two opened last.
    view.m_UILayer = AllEnum::UILayerType::UI_Background;
    const ui::Builder panel = screen.Group("ReadyPlayPanel");
    // OnViewEnable uses this reference to show or hide the button, so it has to be filled in here.
    view.ReturnBtn = panel.Header("对战", "ReturnBtn");
    // The stands screen covers these two with buttons of its own until it is folded away.
    panel.Button("LineUpBtn", "阵容", ui::TopRight(24, 28, 140, 80), ui::Tone::Quiet);
    panel.Button("ChangeGyroBtn", "陀螺", ui::TopRight(24, 136, 140, 112));

    panel.BottomBar("Bar", 204);
    AddModeButton(panel, "ScrimmageBtn", ui::BottomLeft(24, 30, 326, 144), ui::Tone::Secondary, "swords",
                  "大乱斗", "3 vs 3 · 赚金币");
    AddModeButton(panel, "HighLadderBtn", ui::BottomRight(24, 30, 360, 144), ui::Tone::Primary, "trophy",
                  "天梯赛", "1 vs 1 · 争段位");
}

}  // namespace spinwright
