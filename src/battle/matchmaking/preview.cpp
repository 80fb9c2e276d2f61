/*
 * Introduces both sides for three seconds before the launch. StateStart copies the two line-ups
 * into GameData::BattleInfo and opens the view after a short wait; the view reads them when
 * enabled, shows the panel for the battle type and places spinning models on its anchors. A timer
 * then switches to LancherGyroState and closes the view. The build function creates the anchors
 * that the view later looks up by name and by child order.
 */
#include "battle/matchmaking/preview.h"

#include "art/models/motion.h"
#include "battle/battle_control.h"
#include "battle/battle_widgets.h"
#include "battle/launch/lancher_gyro_state.h"
#include "battle/lineup/line_up.h"
#include "engine/ui/animations.h"
#include "framework/core/wait_time_manager.h"
#include "making/gyro/generate_manager.h"

namespace spinwright {
namespace {

using AllEnum::BattleType;

constexpr float kShowSeconds = 3;
constexpr float kLadderScale = 350, kBrawlScale = 200;
// The two sides lean opposite ways.
constexpr float kLean = 15;
// These offsets serve twice: Show moves the model by them, and the build passes them to AddAnchor
// as the tip, so glow and name follow the gyro.
const Vec3 kPlayerOffset{-15, -225, 0}, kEnemyOffset{0, -60, -60};

// Rushes its widget in from one side each time it is shown.
class SlideIn final : public Component {
public:
    explicit SlideIn(float from_x) : from_x_(from_x) {}

private:
    void OnEnable() override {
        ui::Rect& rect = ui::Rect::Of(Object());
        // The start position is set on every showing, since the last run left the widget at 0.
        rect.SetAnchoredPosition({from_x_, 0});
        Animate::AnchoredMove(rect, {0, 0}, 0.45f).SetEase(Ease::OutBack);
    }

    float from_x_;
};

class PreviewPlayerAndEnemyView : public ViewClass {
public:
    Ref<SceneObject> singlePanel, multyPanel;

private:
    void OnEnable() override {
        const BattleTempInfo& battle = *GameData::BattleInfo;
        // Both panels are set each time, so one left on from an earlier battle of the other type
        // goes off.
        singlePanel->SetActive(battle.GameType == BattleType::SingleBattle);
        multyPanel->SetActive(battle.GameType == BattleType::MultiplayerBattle);
        if (singlePanel->IsActive()) {
            Show(battle.UserGyro_Main, singlePanel->Child("PlayerPos/GyroPos"), kPlayerOffset, kLean,
                 kLadderScale);
            Show(battle.EnemyGyro_Main, singlePanel->Child("EnemyPos/GyroPos"), kEnemyOffset, -kLean,
                 kLadderScale);
        } else if (multyPanel->IsActive()) {
            ShowThree({battle.UserGyro_Main, battle.UserGyro_Vice1, battle.UserGyro_Vice2}, "PlayerPos",
                      kLean);
            ShowThree({battle.EnemyGyro_Main, battle.EnemyGyro_Vice1, battle.EnemyGyro_Vice2}, "EnemyPos",
                      -kLean);
        } else {
            // For any other battle type no timer starts, so the view does not move on by itself.
            return;
        }
        WaitTimeManager::WaitTime(kShowSeconds, [self = Ref(this)] {
            BattleControl::Instance().SwitchState(
                std::make_shared<LancherGyroState>(GameData::BattleInfo->GameType));
            self->Close();
        });
    }

    void OnDisable() override {
        // Models are made anew on each showing, so those of this one go when the view is hidden.
        for (const auto& model : std::exchange(models_, {})) model->Destroy();
    }

    void ShowThree(const LineUp& gyros, const char* side, float lean) {
        // Anchors are taken by child index, so a side's children must be the three anchors alone,
        // in slot order.
        for (int slot = 0; slot < kLineUpSlots; ++slot)
            Show(gyros[slot], *multyPanel->Child(side).Children()[slot], Vec3(0), lean, kBrawlScale);
    }

    void Show(const std::shared_ptr<UserGyroInfo>& gyro, SceneObject& anchor, Vec3 offset, float lean,
              float scale) {
        // The text is written before the model is checked, so an empty slot loses the name from an
        // earlier showing.
        anchor.Child("Text").Require<ui::Text>().SetLiteral(gyro ? gyro->Name : "");
        SceneObject* model = GenerateManager::Instance().GetGyroModel(gyro);
        if (!model) return;
        models_.emplace_back(model);
        GenerateManager::Instance().SetGyroInUIShow(anchor, *model, scale);
        // Position and angles come after SetGyroInUIShow, so the values given here are the ones
        // that last.
        model->SetLocalPosition(offset);
        model->SetEuler({lean, 90, 0});
        model->Add<art::Spin>(300);
    }

    std::vector<Ref<SceneObject>> models_;
};

// `tip` is where the gyro's tip lies from the anchor.
void AddAnchor(const ui::Builder& side, Vec2 position, Vec2 tip, float scale, Color color) {
    // For the player's ladder gyro, with a tip at y -225 and a scale of 350, the glow's centre is
    // at -225 + 192.5 = -32.5 and the name at -269.
    const ui::Builder anchor = side.Group("GyroPos", ui::Center(position.x, position.y, 2, 2));
    anchor.Glow("Glow", ui::Center(tip.x, tip.y + scale * 0.55f, scale * 1.9f, scale * 1.9f),
                color.WithAlpha(0.55f));
    anchor.Label("Text", "", ui::Center(tip.x, tip.y - 44, scale * 1.15f, 64),
                 theme::kAction.Sized(scale > kBrawlScale ? 48 : 34).Outlined(theme::kInk));
}

ui::Builder AddSide(const ui::Builder& panel, const char* name, float from_x) {
    const ui::Builder side = panel.Group(name);
    // The slide moves the whole side, so its anchors, names and models travel together.
    side.Add<SlideIn>(from_x);
    return side;
}

}  // namespace

void PreviewPlayerAndEnemyState::StateStart() {
    BattleTempInfo& battle = *GameData::BattleInfo;
    battle.GameType = battleType;
    // tuple_cat turns the array of three into a tuple that tie can assign, in slot order: main,
    // then the two vices.
    std::tie(battle.UserGyro_Main, battle.UserGyro_Vice1, battle.UserGyro_Vice2) =
        std::tuple_cat(PlayerLineUp());
    std::tie(battle.EnemyGyro_Main, battle.EnemyGyro_Vice1, battle.EnemyGyro_Vice2) =
        std::tuple_cat(LineUpOf(*GameData::MatchPlayerInfo));
    // BattleInfo is filled by now, which the view relies on when it opens.
    WaitTimeManager::WaitTime(0.25f, [] { OpenBattleView(UIViewName::UI_PREVIEW_PLAYER_AND_ENEMY_VIEW); });
}

void BuildPreviewPlayerAndEnemyView(ui::Builder& screen) {
    auto& view = screen.Add<PreviewPlayerAndEnemyView>();
    AddVersusBackdrop(screen);
    const ui::Builder slash = screen.Group("Slash", ui::Sized(1000, 150));
    slash.Object().SetLocalEuler({0, 0, -9});
    slash.Box("Band", ui::Fill{}, ui::ShapeStyle::Flat(theme::kShade));
    slash.Divider("Line", ui::TopBand(0, 5)).SetColor(kEnemyColor);
    slash.Divider("Line", ui::BottomBand(0, 5)).SetColor(kPlayerColor);
    slash.Glow("Glow", ui::Sized(520, 220));
    slash.Label("Versus", "VS", ui::Center, theme::kBanner.Sized(150).Spaced(0)).Object().Add<ui::PopIn>();

    // The panel starts hidden, so its sides slide in when the view switches it on.
    const ui::Builder ladder = screen.Group("singlePanel").Hidden();
    view.singlePanel = ladder.Object();
    AddAnchor(AddSide(ladder, "PlayerPos", -750), {-110, -320}, kPlayerOffset, kLadderScale, kPlayerColor);
    AddAnchor(AddSide(ladder, "EnemyPos", 750), {150, 230}, kEnemyOffset, kLadderScale, kEnemyColor);

    const ui::Builder brawl = screen.Group("multyPanel").Hidden();
    view.multyPanel = brawl.Object();
    const ui::Builder mine = AddSide(brawl, "PlayerPos", -750), theirs = AddSide(brawl, "EnemyPos", 750);
    // The first place is slot 0, the main gyro. The player's row mirrors y, giving -400 for the
    // main and -490 for the others against 230 and 320 for the enemy, so both mains stand nearest
    // the middle.
    for (const Vec2 place : {Vec2(0, -40), Vec2(-240, 50), Vec2(240, 50)}) {
        AddAnchor(mine, {place.x - 12, -440 - place.y}, Vec2(0), kBrawlScale, kPlayerColor);
        AddAnchor(theirs, {place.x + 12, 270 + place.y}, Vec2(0), kBrawlScale, kEnemyColor);
    }
}

}  // namespace spinwright
