/*
 * Holds the views shown during a battle and right after it. BattleView names the two players and
 * offers an exit button. VFTipView listens for the end of the battle, raises the banner for a win
 * or a loss, and on a press gives way to the settlement view, which does the paying. TipView
 * merely closes on a press. The builders create the widgets and store them in the views' fields,
 * which the event handlers then switch on and off.
 */
#include "rewards/settlement/battle_views.h"

#include "battle/battle_control.h"
#include "battle/battle_widgets.h"
#include "battle/lineup/user_base_info_panel.h"
#include "data/stores/user_data_root.h"
#include "engine/input/input.h"
#include "engine/ui/animations.h"
#include "framework/core/event_center.h"
#include "framework/shell/audio_manager.h"

namespace spinwright {
namespace {

ui::Text& AddNamePlate(const ui::Builder& screen, const char* name, const ui::Place& place, Color side) {
    const ui::Builder plate(screen.Box(name, place, SideShape(side, ui::kRound)));
    ui::ShapeStyle ring = ui::ShapeStyle::Outline(side, 6, ui::kRound);
    // The ring spans 20 to 52 from the left edge and the label starts at 60, so a long name cannot
    // run under it.
    plate.Box("Ring", ui::Left(20, 0, 32, 32), ring);
    return plate.Label("Text", "", ui::Fill{.left = 60, .right = 20}, theme::kBody.OneLine());
}

// Low on the screen, clear of the survivor that the camera closes in on.
SceneObject& AddBanner(const ui::Builder& screen, const char* name, const char* word, Color color,
                       Color light) {
    const ui::Builder banner = screen.Group(name, ui::BottomBand(170, 230));
    // The negative inset lets the band reach 100 beyond the group on both sides; the lines below
    // do the same with 60.
    banner.Box("Band", ui::Inset(-100, 0), ui::ShapeStyle::Flat(theme::kInk.WithAlpha(0.86f)));
    banner.Glow("Glow", ui::Sized(760, 300), light);
    banner.Divider("Line", ui::TopBand(0, 4, -60));
    banner.Divider("Line", ui::BottomBand(0, 4, -60));
    const ui::Builder row = banner.Row("Word", ui::Fill{}, {.gap = 30});
    row.Add<ui::PopIn>();
    row.Icon("Flourish", "flourish", ui::Sized(128, 32));
    row.Label("Text", word, ui::Center, theme::kBanner.Sized(140).Tinted(color));
    row.Icon("Flourish", "flourish", ui::Sized(128, 32)).Object().SetLocalScale({-1, 1, 1});
    ui::Text& hint = banner.Label("Hint", "点击屏幕继续", ui::Bottom(0, -84), theme::kOverScene);
    // Fades down to 0.45 in 0.9 seconds and back up in another 0.9, for as long as the banner
    // lives.
    Animate::Fade(hint, 0.45f, 0.9f).SetEase(Ease::InOutSine).SetLoops(Animation::kForever, LoopKind::Yoyo);
    return banner.Object();
}

}  // namespace

void BattleView::OnEnable() {
    // Repeated on each enabling, so a button shown in an earlier battle does not carry over.
    skipBtn->SetActive(false);
    player_name->SetLiteral(LocalProfile().NickName);
    enemy_name->SetLiteral(NickNameOf(*GameData::MatchPlayerInfo));
}

void BattleView::ExitBattle() {
    PlayClick();
    BattleControl::Instance().SwitchState(nullptr);
}

void BuildBattleView(ui::Builder& screen) {
    auto& view = screen.Add<BattleView>();
    view.player_name = AddNamePlate(screen, "Player", ui::TopLeft(24, 36, 290, 72), kPlayerColor);
    view.enemy_name = AddNamePlate(screen, "Enemy", ui::TopRight(24, 36, 290, 72), kEnemyColor);
    screen.Label("Versus", "VS", ui::Top(0, 32, 110, 80), theme::kBanner.Sized(56).Spaced(0));
    view.skipBtn = screen.Button("skipBtn", "退出", ui::BottomRight, ui::Tone::Quiet);
    view.skipBtn->clicked.Add([&view] { view.ExitBattle(); });
}

void VFTipView::OnCreate() {
    // Registered for the whole life of the view, not just while it is enabled. OnDestroy has to
    // remove the same pair of object and method, or the event would reach a destroyed view.
    EventCenter::AddListener(EventCode::GAME_OVER_EVENT, this, &VFTipView::ShowResult);
}

void VFTipView::OnDestroy() {
    EventCenter::RemoveListener(EventCode::GAME_OVER_EVENT, this, &VFTipView::ShowResult);
}

void VFTipView::OnEnable() {
    // Clears the banner of the previous battle. ShowResult has to come after this, or its banner
    // would be hidden again.
    victoryPanel->SetActive(false);
    failurePanel->SetActive(false);
}

void VFTipView::OnFrame() {
    // Reacts to the frame in which the press begins, so holding the pointer down does not count
    // again.
    if (!Input::GetPointer().went_down) return;
    Close();
    OpenBattleView(UIViewName::UI_ACCOUNTING_VIEW);
}

void VFTipView::ShowResult(bool has_won) {
    Log::Info("{}", has_won ? "胜利 弹窗   victoryPanel" : "失败 弹窗   failurePanel");
    (has_won ? victoryPanel : failurePanel)->SetActive(true);
}

// Takes about 3 seconds in all: 0.5 to fade in, 2 of waiting and 0.5 to fade out. The closing
// hangs on the end of the second fade, which in turn starts only when the first is complete.
void VFTipView::ShowDialog(const std::string& text) {
    InfoText->SetText(text);
    WinnerDailog->alpha = 0;
    Animate::Fade(*WinnerDailog, 1, 0.5f).OnComplete([this] {
        Animate::Fade(*WinnerDailog, 0, 0.5f).SetDelay(2).OnComplete([this] { Close(); });
    });
}

void BuildVFTipView(ui::Builder& screen) {
    auto& view = screen.Add<VFTipView>();
    view.victoryPanel =
        AddBanner(screen, "victoryPanel", "胜利", theme::kGold, theme::kVermilion.WithAlpha(0.6f));
    view.failurePanel =
        AddBanner(screen, "failurePanel", "失败", theme::kMuted, kPlayerColor.WithAlpha(0.16f));
    const ui::Builder note = screen.Group("WinnerDailog", ui::BottomBand(170, 230));
    view.WinnerDailog = note.Add<ui::CanvasGroup>();
    // The note lies in the same band as the two banners, so it stays transparent until ShowDialog
    // fades it in.
    view.WinnerDailog->alpha = 0;
    view.InfoText =
        note.Label("InfoText", "", ui::Inset(theme::kMargin), theme::kTitle.Outlined(theme::kInk));
}

void TipView::OnFrame() {
    // Opens nothing afterwards, unlike the result banner.
    if (Input::GetPointer().went_down) Close();
}

}  // namespace spinwright
