#include "framework/dialogs/busy_views.h"

#include "framework/widgets/sprite_animation.h"

namespace spinwright {
namespace {

void BuildBusyPanel(const ui::Builder& screen, const std::string& message) {
    screen.Backdrop().SetAlpha(0.4f);
    screen.Panel("Panel", ui::Sized(340, 300), [&](ui::Builder& panel) {
        AddSpinningTop(panel, ui::Top(0, 28, 180, 180));
        panel.Label("Text", message, ui::BottomBand(28, 44, 16));
    });
}

}  // namespace

void AddNightCurtain(const ui::Builder& screen) {
    screen.Box("Sky", ui::Fill{}, {.top = Color::Hex(0x0a141c), .bottom = Color::Hex(0x1d3a4c)})
        .SetHitTarget(true);
    screen.Icon("Lanterns", "Sprite/Loading/lanterns", ui::Top(0, 0, 750, 400));
    screen.Icon("Roofs", "Sprite/Loading/roofs", ui::Bottom(0, 0, 750, 360));
}

void AddSpinningTop(const ui::Builder& parent, const ui::Place& place) {
    const ui::Builder stage = parent.Group("Spinner", place);
    stage.Glow("Glow", ui::Inset(-place.size.x / 4));
    SceneObject& top = stage.Icon("Top", "", ui::Fill{}).Object();
    top.Add<SpriteRenderer>();
    top.Add<Flipbook>("Sprite/Loading/spinning_top", 24);
    top.Add<FrameCartoon>();
    top.SetLocalEuler({0, 0, -5});
    Animate::LocalRotate(top, FromEuler({0, 0, 5}), 0.7f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Animation::kForever, LoopKind::Yoyo);
}

void AsynLoadingView::OnCreate() {
    loadTween = Animate::TypeText(*LoadText, "...", speed).SetLoops(Animation::kForever).Pause();
}

void BuildAsynLoadingView(ui::Builder& screen) {
    auto& view = screen.Add<AsynLoadingView>();
    view.m_UILayer = AllEnum::UILayerType::UI_ToastView;
    AddNightCurtain(screen);
    AddSpinningTop(screen, ui::Center(0, 60, 280, 280));
    screen.Label("Caption", "加载中", ui::Center(-10, -150), theme::kAction);
    view.LoadText = screen.Label("LoadText", "", ui::Center(96, -150, 80, 60), theme::kAction.Left());
}

void BuildLoadingView(ui::Builder& screen) {
    screen.Add<LoadingView>().m_UILayer = AllEnum::UILayerType::UI_ToastView;
    BuildBusyPanel(screen, "正在同步数据");
}

void BuildReConnectNetworkView(ui::Builder& screen) {
    screen.Add<ReConnectNetworkView>().m_UILayer = AllEnum::UILayerType::UI_ToastView;
    BuildBusyPanel(screen, "正在重新连接网络");
}

}  // namespace spinwright
