/*
 * Opens and closes battle views, styles panels in a side's colour and looks after the gyros shown
 * inside widgets. SetTurning poses such a gyro, and TakeGyroOff later recycles it and empties its
 * holder.
 */
#include "battle/battle_widgets.h"

#include "art/models/motion.h"
#include "framework/widgets/scene_cover.h"
#include "making/gyro/generate_manager.h"

namespace spinwright {

void OpenBattleView(const char* name) {
    UIManager::Instance().Open(ResPath::BATTLE_UI_RES, name);
}

void CloseBattleView(const char* name) {
    UIManager::Instance().Close(ResPath::BATTLE_UI_RES, name);
}

ui::ShapeStyle SideShape(Color side, float radius) {
    ui::ShapeStyle style = theme::kPanelShape.Rounded(radius);
    style.edge = side;
    // Goes 14% of the way to the side's colour: a channel at 0.2 with a side at 1 becomes 0.312.
    style.top = Lerp(style.top, side, 0.14f);
    return style;
}

void AddVersusBackdrop(const ui::Builder& screen) {
    screen.Add<SceneCover>();
    screen.Backdrop().SetColor(theme::kInk);
    screen.Glow("EnemyGlow", ui::Top(160, -260, 1200, 1100), kEnemyColor.WithAlpha(0.34f));
    screen.Glow("PlayerGlow", ui::Bottom(-160, -260, 1200, 1100), kPlayerColor.WithAlpha(0.28f));
}

void SetTurning(SceneObject* gyro) {
    if (!gyro) return;
    gyro->SetLocalEuler({-16, 0, 0});
    // Repeated calls set the tilt again but must not stack a second spin on the first.
    if (!gyro->Get<art::Spin>()) gyro->Add<art::Spin>(90);
}

void TakeGyroOff(SceneObject& holder) {
    if (holder.Children().empty()) return;
    // Only the first child is taken, so the gyro has to come first in its holder.
    SceneObject* gyro = holder.Children().front();
    GenerateManager::Instance().RecycleGyro(gyro);
    gyro->SetParent(nullptr, Keep::LocalPlacement);
}

}  // namespace spinwright
