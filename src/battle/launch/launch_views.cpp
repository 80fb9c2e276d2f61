/*
 * Runs the launch radar from the pointer and tells the player how to launch. AppendAttributeView
 * resets the battle's buff to even shares when enabled, then looks at IsOn in each frame: its
 * rising edge starts the radar, and while the hold lasts the buffs that Follow returns are stored
 * and drawn. The result passes to the battle through GameData::BattleInfo, so that must exist
 * before either view is enabled.
 */
#include "battle/launch/launch_views.h"

#include "battle/battle_temp_info.h"
#include "engine/input/input.h"

namespace spinwright {
namespace {

class LancherTipView : public ViewClass {
public:
    Ref<ui::Text> buff_line;

private:
    void OnEnable() override {
        const bool is_ladder = GameData::BattleInfo->GameType == AllEnum::BattleType::SingleBattle;
        buff_line->SetText(is_ladder ? "拖向哪一角，哪项属性就多得加成"
                                     : "乱斗没有发射加成，三只陀螺依次入场");
    }
};

}  // namespace

void AppendAttributeView::OnEnable() {
    canvasGroup->alpha = 0;
    wasOn = false;
    BattleTempInfo& battle = *GameData::BattleInfo;
    // Both pointers share one object here. A drag later puts a new object in LancherBuff, not new
    // values in the old one, so LancherDefualtBuff keeps the even shares.
    battle.LancherBuff = battle.LancherDefualtBuff = std::make_shared<GyroAttribute>(LaunchBuff::kEvenShare);
    Draw(*battle.LancherBuff);
}

void AppendAttributeView::OnFrame() {
    const Pointer& pointer = Input::GetPointer();
    // The launch state sets it earlier in the frame of the press, or of the first frame that takes a hold.
    if (IsOn && !wasOn) {
        radar.Begin();
        canvasGroup->alpha = 1;
    }
    wasOn = IsOn;
    // Follow advances its timer only when called, so no time counts toward a result outside a
    // hold. Frames between results keep the last buff.
    if (const auto buff = pointer.held && IsOn ? radar.Follow() : std::nullopt) {
        GameData::BattleInfo->LancherBuff = std::make_shared<GyroAttribute>(*buff);
        Draw(*buff);
    }
    // Only the widgets vanish on release; the last stored buff stays in BattleInfo.
    if (pointer.went_up) canvasGroup->alpha = 0;
}

void AppendAttributeView::Draw(const GyroAttribute& buff) const {
    radar.Radar->RadarAngleChange(buff, 1, 10);
    radar.Radar->RadarTextChange(buff);
}

void BuildAppendAttributeView(ui::Builder& screen) {
    auto& view = screen.Add<AppendAttributeView>();
    view.canvasGroup = screen.Add<ui::CanvasGroup>();
    view.radar.Build(screen);
}

void BuildLancherTipView(ui::Builder& screen) {
    auto& view = screen.Add<LancherTipView>();
    screen.Panel("Tip", ui::BottomBand(96, 210, theme::kMargin), [&](ui::Builder& panel) {
        SceneObject& hand = panel.Icon("Hand", "hand", ui::Left(36, 0, 110, 110)).Object();
        Animate::LocalRotate(hand, FromEuler({0, 0, -14}), 0.6f)
            .SetEase(Ease::InOutSine)
            .SetLoops(Animation::kForever, LoopKind::Yoyo);
        panel.Label("Heading", "按住战斗盘，拖动后松手", ui::TopLeft(170, 26, 500, 52),
                    theme::kHeading.Left());
        panel.Label("Landing", "陀螺会落在你松手的位置", ui::TopLeft(170, 88, 500, 42), theme::kBody.Left());
        view.buff_line = panel.Label("Buff", "", ui::TopLeft(170, 134, 500, 42), theme::kBody.Left());
    });
}

}  // namespace spinwright
