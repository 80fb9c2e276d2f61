/*
 * Builds the bar of five tabs and turns a tap into a WAIT_LOADING_SCENE broadcast that carries the
 * destination's key. The table kTabs drives the layout, the wiring and the reset alike, so a tab's
 * name there must match its object under "Groups". The control half handles taps and the closing
 * event, while the view half owns the look of the tabs and answers the reset event. Each half
 * removes its own listener when it is destroyed.
 */
#include "hub/main/bottom_bar_view.h"

#include "framework/core/event_center.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/guide.h"
#include "hub/main/destinations.h"

namespace spinwright {
namespace {

// One row of the bar. The step is set just for the tabs that the tutorial waits on.
struct TabInfo {
    const char* name;
    // A reference to the shared constant, not a copy: BuildBottomBarView recognises the battle tab
    // by its address.
    const Destination& destination;
    const char* icon;
    std::optional<GuideStepName> step = {};
};

// From left to right.
constexpr TabInfo kTabs[] = {
    {"CollectTog", kCollection, "chest"},
    {"illustratedTog", kCatalogue, "book"},
    {"BattleTog", kBattle, "gyro", GuideStepName::IntoBattle},
    {"GenerateTog", kMaking, "chisel", GuideStepName::StartGenerateGyro},
    {"ShopTog", kShop, "shop"},
};

class BottomBarControl : public ViewBaseControl<IBottomBarView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override {
        for (const TabInfo& tab : kTabs) {
            // Holding the row by reference is enough, since kTabs lives as long as the program.
            GetInterface().ButtonAddAction(tab.name, [&tab](bool on) {
                // A toggle also reports being turned off, as when SetTab resets it, and that must
                // not start a journey.
                if (!on) return;
                if (tab.step) Guide::ReportStep(*tab.step);
                PlayClick();
                EventCenter::Broadcast(EventCode::WAIT_LOADING_SCENE, std::string(tab.destination.key));
            });
        }
        EventCenter::AddListener(EventCode::CLOSE_BOTTOM_VIEW, this, &BottomBarControl::CloseBar);
    }

    void OnViewControlDestroy() override {
        EventCenter::RemoveListener(EventCode::CLOSE_BOTTOM_VIEW, this, &BottomBarControl::CloseBar);
    }

private:
    void CloseBar() {
        PlayClick();
        GetInterface().CloseView();
    }
};

}  // namespace

void BottomBarView::OnViewAwake() {
    SetViewControl(std::make_unique<BottomBarControl>(*this));
    EventCenter::AddListener(EventCode::RESET_BOTTOM_BAR_VIEW, this, &BottomBarView::HideAllTog);
}

void BottomBarView::OnViewDestroy() {
    EventCenter::RemoveListener(EventCode::RESET_BOTTOM_BAR_VIEW, this, &BottomBarView::HideAllTog);
}

// Null for an unknown name; SetTab and ButtonAddAction then do nothing.
ui::Toggle* BottomBarView::Tab(const std::string& name) const {
    const SceneObject* tab = Object().Find("Groups/" + name);
    return tab ? tab->Get<ui::Toggle>() : nullptr;
}

void BottomBarView::SetTab(const std::string& name, bool lit, bool usable) const {
    ui::Toggle* tab = Tab(name);
    if (!tab) return;
    tab->Object().Child("light_bg").SetActive(lit);
    // The glow is separate from the toggle's own state. Turning the toggle off even on a lit tab
    // lets the next tap count as a change to on.
    tab->SetOn(false);
    tab->SetInteractable(usable);
}

void BottomBarView::ButtonAddAction(const std::string& name, std::function<void(bool)> action) {
    if (ui::Toggle* tab = Tab(name)) tab->changed.Add(std::move(action));
}

void BottomBarView::HideAllTog() {
    for (const TabInfo& tab : kTabs) SetTab(tab.name, false, true);
}

void BottomBarView::ShowLightBg(const std::string& name) {
    // The reset makes all tabs usable, so it has to come before this tab is lit and locked.
    HideAllTog();
    SetTab(name, true, false);
}

void BuildBottomBarView(ui::Builder& screen) {
    screen.Add<BottomBarView>();
    screen.BottomBar("Bar", theme::kTabBarHeight);
    const ui::Builder row = screen.Group("Groups", ui::BottomBand(0, theme::kTabBarHeight));
    ui::ToggleGroup& group = row.Exclusive();
    // Five tabs at a pitch of 146, centred on the bar: x runs through -292, -146, 0, 146 and 292.
    for (float x = -2 * 146; const TabInfo& info : kTabs) {
        const bool is_main = &info.destination == &kBattle;
        const ui::Builder tab = row.Group(info.name, ui::Bottom(x, 6, 140, is_main ? 182 : 120));
        tab.Add<ui::Toggle>().SetGroup(&group);
        tab.Glow("light_bg", ui::Inset(-30)).SetActive(false);
        if (is_main) tab.Box("Disc", ui::Top(0, 0, 136, 136), theme::kPrimaryShape.Rounded(ui::kRound));
        tab.Icon("Icon", info.icon, is_main ? ui::Top(0, 16, 104, 104) : ui::Top(0, 8, 68, 68));
        tab.Label("Text", info.destination.name, ui::BottomBand(4, 40), theme::kAction.Sized(30));
        x += 146;
    }
}

}  // namespace spinwright
