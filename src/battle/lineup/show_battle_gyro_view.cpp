/*
 * Builds the stands screen and keeps its gyros lined up with the scene's stands. Each of the three
 * toggles carries a card and a "ShowPos" object; the control puts a gyro under that object, and
 * OverStand moves and scales it to where the camera sees the stand. Slots 0 to 2 index GyroItems
 * here and StandArray in GyroStandManager, so both must keep the same order.
 */
#include "battle/lineup/show_battle_gyro_view.h"

#include "battle/battle_control.h"
#include "battle/lineup/battle_record_view.h"
#include "battle/lineup/gyro_stand_manager.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/guide.h"
#include "making/widgets/radar_controller.h"

namespace spinwright {
namespace {

// Keeps its object over a stand of the scene, so that a gyro under it seems to stand there.
class OverStand final : public Component {
public:
    explicit OverStand(int slot) : slot_(slot) {}

private:
    void OnLateFrame() override {
        const Camera& camera = *BattleControl::Instance().mCamera;
        const SceneObject& point = GyroStandManager::Instance().StandArray[slot_]->Child("Point");
        const Vec2 foot(camera.WorldToScreen(point.Position()));
        // One unit to the right of a gyro's centre, at the scale it has on the stand. Its distance
        // from foot is that unit's width in pixels.
        const Vec2 side(camera.WorldToScreen(point.ToWorld(kRight * GyroStandManager::kGyroScale)));
        const ui::Canvas& canvas = *ui::Canvas::RootOf(Object());
        // Takes the foot from screen pixels through the canvas's world space into the parent's
        // space, which is what a local position is measured in.
        const Vec3 local =
            Object().Parent()->ToLocal(TransformPoint(glm::inverse(canvas.WorldToScreen()), {foot, 0}));
        Object().SetLocalPosition({local.x, local.y, 0});
        // Pixels over the canvas scale give canvas units, and kStandGyroSize is the size the
        // control gives the model. At canvas scale 2, a width of 120 pixels is 60 units, so the
        // scale is 60 / kStandGyroSize.
        Object().SetLocalScale((side.x - foot.x) / canvas.Scale() / kStandGyroSize);
    }

    int slot_;
};

// The toggle reaches from the gyro on its stand down to the card with its name and radar.
ui::Toggle& BuildStandItem(const ui::Builder& stands, int slot) {
    // The main gyro is in the middle, vice 1 on the left and vice 2 on the right. Centres 238
    // apart leave 12 between items 226 wide.
    const float x = std::array{0.0f, -238.0f, 238.0f}[slot];
    const ui::Builder item =
        stands.Group(std::array{"main", "vice_1", "vice_2"}[slot], ui::Center(x, -64, 226, 712));
    // Invisible, but it spans the whole item, so that a press on the gyro counts as well as one on
    // the card.
    item.Add<ui::Graphic>().SetColor(kClear);
    auto& toggle = item.Add<ui::Toggle>();
    toggle.sinks = false;
    toggle.SetGroup(&stands.Object().Require<ui::ToggleGroup>());

    const ui::Place card = ui::BottomBand(0, 306);
    item.Box("Card", card, theme::kPanelShape.Rounded(22));
    toggle.ShowWhenOn(
        item.Glow("Chosen", ui::Bottom(0, 330, 340, 380), theme::kGold.WithAlpha(0.45f)).Object());
    toggle.ShowWhenOn(item.Box("bg", card, theme::kSelectionShape.Rounded(22)).Object());
    item.Tag("Slot", kSlotTitles[slot], ui::Bottom(0, 284, 132, 46),
             slot == 0 ? theme::kPrimaryShape.Rounded(ui::kRound) : theme::kPillShape);
    item.Label("GyroName", "", ui::BottomBand(238, 42, 10), theme::kBody.OneLine());
    BuildRadar(item, ui::Bottom(0, 10, 222, 226));

    // Hidden until UpdateBattleGyro finds no gyro for the slot. The main stand's sign sits 40
    // higher than the others.
    const ui::Builder vacant = item.Group("Vacant", ui::Bottom(0, slot == 0 ? 480 : 440, 96, 96)).Hidden();
    vacant.Box("Disc", ui::Fill{}, theme::kPillShape);
    vacant.Icon("Icon", "plus", ui::Inset(22));
    Animate::Scale(vacant.Object(), 1.1f, 0.8f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Animation::kForever, LoopKind::Yoyo);
    item.Object().AddChild("ShowPos").Add<OverStand>(slot);
    return toggle;
}

}  // namespace

void ShowBattleGyroView::OnViewAwake() {
    SetViewControl(std::make_unique<ShowBattleGyroControl>(*this));
}

SceneObject* ShowBattleGyroView::GetGyroItem(AllEnum::BattleGyroType stand) {
    const int slot = static_cast<int>(stand) - 1;
    // A value outside the three slots, such as one for no stand, gives null. The control
    // dereferences the result unchecked, so it must pass only the stands in kStands.
    return slot >= 0 && slot < kLineUpSlots ? &GyroItems[slot]->Object() : nullptr;
}

void ShowBattleGyroView::SetTogsActive(bool on) {
    for (const auto& toggle : GyroItems) toggle->SetOn(on);
}

void BuildShowBattleGyroView(ui::Builder& screen) {
    auto& view = screen.Add<ShowBattleGyroView>();
    screen.Button("ReturnBtn", "收起", ui::TopRight(24, 28, 140, 80), ui::Tone::Quiet);
    const ui::Builder card = screen.Panel("Card", ui::TopLeft(24, 136, 546, 112));
    view.UserBasePanel = BuildPlayerCard(card, "UserBasePanel", ui::Fill{});
    auto& record_button = screen.Button("RecordBtn", "战绩", ui::TopRight(24, 136, 140, 112));

    const ui::Builder stands = screen.Group("GyroItems");
    // Must come before the loop, because BuildStandItem requires the toggle group on this object.
    stands.Exclusive();
    for (int slot = 0; slot < kLineUpSlots; ++slot) view.GyroItems[slot] = BuildStandItem(stands, slot);

    // The pop-up is built once, as the handler is made; a click only shows it.
    record_button.clicked.Add([&records = BuildBattleRecordView(screen)] {
        PlayClick();
        if (Guide::RefuseFeature()) return;
        // Closes the picker first, so that it is not left open together with the records.
        UIManager::Instance().Close(ResPath::BATTLE_UI_RES, UIViewName::UI_BATTLE_SELECT_GYRO_VIEW);
        records.SetActive(true);
    });
}

}  // namespace spinwright
