/*
 * Shows the opponent that was found beside the player's own line-up, and lets the player start the
 * battle or ask for another opponent. The control refills the view each time it is enabled: it
 * clears the old models first, then fills the cards, the gyros and the radars. Widgets inside a
 * slot are found by their names, so the build functions and ShowGyro must agree on "ShowPos",
 * "Text" and "Radar". GameData::MatchPlayerInfo must be set before the view opens.
 */
#include "battle/matchmaking/matching_results_view.h"

#include <limits>

#include "battle/battle_control.h"
#include "battle/battle_widgets.h"
#include "battle/matchmaking/preview.h"
#include "data/sync/user_temp_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "framework/ads/ad_manager.h"
#include "framework/ads/rewarded_video.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/guide.h"
#include "making/gyro/generate_manager.h"
#include "platform/device.h"

namespace spinwright {
namespace {

// The size also picks the treatment: ShowGyro runs FitIntoCell for kSmallGyro alone.
constexpr float kSmallGyro = 2, kLargeGyro = 4;
constexpr float kCardHeight = 112;
// Canvas units that a small gyro keeps clear of its cell's edges.
constexpr float kCellMargin = 6;

void ConfirmAction() {
    PlayClick();
    const AllEnum::BattleType type = GameData::BattleInfo->GameType;
    // With no battle type chosen, the button clicks but the screen stays as it is.
    if (type == AllEnum::BattleType::Null) return;
    UIManager::Instance().CloseAllView(false);
    BattleControl::Instance().SwitchState(std::make_shared<PreviewPlayerAndEnemyState>(type));
}

// This only asks for the video. The new search starts in GetAward, which the screen's
// RewardedVideo calls for the REWARDAD_REMATCHING event.
void ReMatching() {
    PlayClick();
    if (!Guide::RefuseFeature()) AdManager::Instance().ShowReward(SdkConstDefine::ZELVO_REWARD_REMATCHING());
}

void GetAward() {
    CloseBattleView(UIViewName::UI_MATCHING_RESULTS_VIEW);
    OpenBattleView(UIViewName::UI_MATCHING_VIEW);
    platform::Analytics().SendEvent(SdkConstDefine::EVENT_MATCHING);
}

// A well that says that its slot is empty, until the toggle inside it is shown.
ui::Toggle& AddSlot(const ui::Builder& panel, const std::string& name, const ui::Place& place) {
    const ui::Builder well = panel.Well("Slot", place);
    well.Label("Vacant", "空位", ui::Center, theme::kCaption);
    // The toggle sits on this hidden group, so switching the toggle's object on or off shows or
    // hides everything built inside it.
    const ui::Builder cell = well.Group(name).Hidden();
    cell.Add<ui::Shape>(theme::kWellShape);
    auto& toggle = cell.Add<ui::Toggle>();
    toggle.sinks = false;
    return toggle;
}

void BuildEnemySide(MatchingResultsView& view, const ui::Builder& panel) {
    view.EnemyInfoPanel = BuildPlayerCard(panel, "EnemyInfoPanel", ui::TopBand(4, kCardHeight, 4));
    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        // The offsets are -228, 0 and 228 for cells 220 wide, which leaves 8 between them and puts
        // the main gyro on the left.
        view.EnemyGyroTogs[slot] =
            AddSlot(panel, fmt::format("Enemy_Tog{}", slot + 1), ui::Bottom((slot - 1) * 228, 14, 220, 500));
        const ui::Builder cell(*view.EnemyGyroTogs[slot]);
        cell.Glow("Glow", ui::Top(0, 10, 220, 240), kEnemyColor.WithAlpha(slot == 0 ? 0.45f : 0.18f));
        cell.Group("ShowPos", ui::Top(0, 240, 2, 2));
        cell.Label("Slot", kSlotTitles[slot], ui::TopLeft(12, 6),
                   theme::kHeading.Sized(24).Outlined(theme::kInk));
        cell.Label("Text", "", ui::TopBand(246, 36, 8), theme::kSmall.OneLine());
        BuildRadar(cell, ui::Bottom(0, 4, 216, 214)).Object().SetName("Radar");
    }
}

void BuildPlayerSide(MatchingResultsView& view, const ui::Builder& panel) {
    // The player's small slots get no "Text" child, so names appear only in the large well.
    view.UserInfoPanel = BuildPlayerCard(panel, "UserInfoPanel", ui::TopBand(4, kCardHeight, 4));
    const ui::Builder main = panel.Well("ShowUserGyroPos", ui::BottomLeft(13, 14, 548, 376));
    view.ShowUserGyroPos = main.Object();
    main.Glow("Glow", ui::Left(0, 20, 260, 320), kPlayerColor.WithAlpha(0.4f));
    main.Group("ShowPos", ui::BottomLeft(128, 92, 2, 2));
    main.Label("Text", "", ui::BottomLeft(10, 28, 236, 44), theme::kBody.OneLine());
    view.UserGyroRadar = BuildRadar(main, ui::Right(8, 0, 292, 300));
    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        // The bottoms are 266, 140 and 14, with slot 0 on top. Its upper edge, 266 + 124 = 390,
        // lines up with that of the large well, 14 + 376.
        view.UserGyroTogs[slot] = AddSlot(panel, fmt::format("User_Tog{}", slot + 1),
                                          ui::BottomRight(13, 266 - slot * 126, 120, 124));
        ui::Builder(*view.UserGyroTogs[slot]).Group("ShowPos", ui::Bottom(0, 6, 2, 2));
    }
}

// Shrinks a gyro that, leaning as it does, would stand out of its cell (the tallest designs do), and
// centres it there. Its size is taken from where its surface lies on the screen, the lean included.
void FitIntoCell(SceneObject& model, SceneObject& cell) {
    const ui::Canvas* canvas = ui::Canvas::RootOf(cell);
    if (!canvas) return;
    const Mat4 to_screen = canvas->WorldToScreen();
    // The box starts inside out, so the first point sets both corners, and a model with no visible
    // mesh leaves it empty.
    Box2 extent{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const MeshRenderer* renderer : model.GetAllInTree<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsActive()) continue;
        const Mat4 matrix = to_screen * renderer->Object().WorldMatrix();
        for (const Vec3& point : renderer->mesh->positions) {
            const Vec2 seen(TransformPoint(matrix, point));
            extent = {glm::min(extent.min, seen), glm::max(extent.max, seen)};
        }
    }
    if (extent.IsEmpty()) return;
    const Box2 box = ui::Rect::Of(cell).ScreenBox();
    // The margin is in canvas units and the box in screen units, hence the canvas scale.
    const Vec2 room = box.Size() - 2 * kCellMargin * canvas->Scale(), size = extent.Size();
    // The 1 keeps small gyros from being enlarged. With room of 100 by 100, a model of 80 by 125
    // gets min(1, 1.25, 0.8) = 0.8.
    const float share = std::min({1.0f, room.x / size.x, room.y / size.y});
    const Vec2 origin(TransformPoint(to_screen, model.Position()));
    model.SetLocalScale(model.LocalScale() * share);
    // Scaling works about the model's origin, so its centre moves too: a centre 50 from the origin
    // ends up 40 away at a share of 0.8. Working this out spares a second pass over the vertices.
    const Vec2 centre = origin + (extent.Center() - origin) * share;
    // Dividing by the matrix's x scale turns the screen offset back into world units. It holds for
    // both axes while the canvas is unturned and scaled alike in x and y; depth is left alone.
    model.SetPosition(model.Position() + Vec3((box.Center() - centre) / to_screen[0][0], 0));
}

}  // namespace

void MatchingResultsView::OnViewAwake() {
    SetViewControl(std::make_unique<MatchingResultsControl>(*this));
}

void MatchingResultsView::ShowGyro(SceneObject& holder, const std::shared_ptr<UserGyroInfo>& gyro,
                                   float size) {
    SceneObject* model = GenerateManager::Instance().GetPreViewGyroModel(holder.Child("ShowPos"), gyro, size);
    if (!model) return;
    SetTurning(model);
    if (size == kSmallGyro) FitIntoCell(*model, holder);
    // The list is what ClearGyroList destroys, so a model left out of it would stay under its
    // holder on the next fill.
    GyroList.emplace_back(model);
    if (SceneObject* name = holder.Find("Text")) name->Require<ui::Text>().SetLiteral(gyro->Name);
}

// The main gyro is shown twice, small in its slot and large in the well, and only the main one
// feeds the player's radar.
void MatchingResultsView::UpdateUserGyroList() {
    const LineUp gyros = PlayerLineUp();
    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        if (GyroIdInSlot(slot) == UserInfo::kNoGyro) continue;
        UserGyroTogs[slot]->SetActive(true);
        ShowGyro(UserGyroTogs[slot]->Object(), gyros[slot], kSmallGyro);
    }
    ShowGyro(*ShowUserGyroPos, gyros[0], kLargeGyro);
    if (gyros[0]) UserGyroRadar->UpdateRadar(gyros[0]->GetTruthAttribute());
}

void MatchingResultsView::UpdateEnemyGyroList() {
    const LineUp gyros = LineUpOf(*GameData::MatchPlayerInfo);
    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        if (!gyros[slot]) {
            Log::Info("Enemy Gyro Info Is Null!");
            continue;
        }
        SceneObject& cell = EnemyGyroTogs[slot]->Object();
        cell.SetActive(true);
        // Enemy gyros use the large size, so they are not fitted to their cells.
        ShowGyro(cell, gyros[slot], kLargeGyro);
        cell.Child("Radar").Require<RadarController>().UpdateRadar(gyros[slot]->GetTruthAttribute());
    }
}

void MatchingResultsView::ClearGyroList() {
    // The exchange empties the list before the models go, so a second call finds nothing to
    // destroy.
    for (const auto& model : std::exchange(GyroList, {})) model->Destroy();
    // Or a slot that stays empty this time would keep the last opponent's figures.
    for (const auto& side : {UserGyroTogs, EnemyGyroTogs}) {
        for (const auto& toggle : side) toggle->SetActive(false);
    }
}

void MatchingResultsControl::OnViewControlAwake() {
    GetInterface().ButtonAddAction("ConfirmBtn", ConfirmAction);
    GetInterface().ButtonAddAction("ReMatchingBtn", ReMatching);
}

void MatchingResultsControl::OnViewControlEnable() {
    IMatchingResultsView& view = GetInterface();
    // The view is filled again after a rematch, so the old models have to go before new ones are
    // added.
    view.ClearGyroList();
    view.UpdateUserBaseInfo(*UserDataRoot::Instance().GetUserTempData().GetUser());
    view.UpdateUserGyroList();
    view.UpdateEnemyBaseInfo(*GameData::MatchPlayerInfo);
    view.UpdateEnemyGyroList();
    Guide::ReportStep(GuideStepName::Battle_StartGame);
}

void BuildMatchingResultsView(ui::Builder& screen) {
    auto& view = screen.Add<MatchingResultsView>();
    screen.Add<RewardedVideo>(EventCode::REWARDAD_REMATCHING, GetAward, RewardedVideo::Listening::WhileShown);
    AddVersusBackdrop(screen);
    const ui::Builder page = screen.Group("Page", ui::Sized(750, 1334));
    BuildEnemySide(view, ui::Builder(page.Box("Enemy", ui::TopBand(22, 632, 24), SideShape(kEnemyColor))));
    BuildPlayerSide(view,
                    ui::Builder(page.Box("Player", ui::BottomBand(132, 508, 24), SideShape(kPlayerColor))));
    // The enemy panel ends at 22 + 632 = 654 and the player's starts at 1334 - 132 - 508 = 694.
    // The label's middle, 630 + 44 = 674, is halfway between them.
    page.Label("Versus", "VS", ui::Top(0, 630, 160, 88), theme::kBanner.Sized(72).Spaced(0));
    page.Button("ReMatchingBtn", "换个对手", ui::BottomLeft(24, 22, 290, 92), ui::Tone::Secondary, "video");
    page.Button("ConfirmBtn", "开战", ui::BottomRight(24, 22, 396, 92), ui::Tone::Primary);
}

}  // namespace spinwright
