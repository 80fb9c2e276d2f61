/*
 * Runs the row of tabs that leads from one collection screen to another, in two forms.
 * GoodsBarPanel belongs to one screen, which it closes before it opens the chosen one, while
 * GoodsTogsView is a view itself and closes the others around it. Both build their toggles with
 * AddBar and listen through OnTabChosen, and a tab's index picks its row in kTabs, so toggles,
 * table and GoodsBarType must keep the same order.
 */
#include "rewards/collections/goods_bar.h"

#include "framework/shell/audio_manager.h"

namespace spinwright {
namespace {

struct TabInfo {
    const char *name, *text, *icon, *view;
};

// In the order of GoodsBarType.
constexpr TabInfo kTabs[] = {{"GyroTog", "陀螺", "gyro", UIViewName::UI_COLLECT_GYRO_VIEW},
                             {"SkinTog", "材质", "material", UIViewName::UI_COLLECT_SKIN_VIEW},
                             {"DesignTog", "图纸", "blueprint", UIViewName::UI_COLLECT_DESIGN_VIEW},
                             {"PropTog", "道具", "glue", UIViewName::UI_COLLECT_PROP_VIEW}};

ui::Builder AddBar(const ui::Builder& screen, GoodsBarPanel::Tabs& tabs) {
    const ui::Builder bar =
        screen.BottomBar("GoodsBar", theme::kTabBarHeight).TabRow("GoodsBarPanel", ui::Inset(12));
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        tabs[tab] = bar.Tab(kTabs[tab].name, kTabs[tab].text, kTabs[tab].icon);
        // The current tab takes no taps, but is lit.
        tabs[tab]->dims = false;
    }
    return bar;
}

void OnTabChosen(const GoodsBarPanel::Tabs& tabs, std::function<void(std::size_t)> choose) {
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        tabs[tab]->changed.Add([choose, tab](bool on) {
            // A change of tab is also reported by the toggle that goes off; only the one that goes
            // on opens a screen.
            if (!on) return;
            PlayClick();
            choose(tab);
        });
    }
}

void OpenScreenOf(std::size_t tab) {
    UIManager::Instance().Open(ResPath::COLLECT_UI_RES, kTabs[tab].view);
}

}  // namespace

ui::Toggle* GoodsBarPanel::GetType(GoodsBarType type) const {
    const auto tab = static_cast<std::size_t>(type);
    return tab < tabs.size() ? tabs[tab].Get() : nullptr;
}

void GoodsBarPanel::OnCreate() {
    OnTabChosen(tabs, [this](std::size_t tab) {
        UIManager::Instance().CloseView(parentPanel.Get());
        OpenScreenOf(tab);
    });
}

void GoodsBarPanel::OnEnable() {
    for (const auto& tab : tabs) {
        const bool is_own = tab.Get() == GetType(barType);
        // Set silently, since a reported change would run the handler from OnCreate and close this
        // very screen. On the skin screen tab 1 is lit and locked, while 0, 2 and 3 are off and
        // free.
        tab->SetOnSilently(is_own);
        tab->SetInteractable(!is_own);
    }
}

void AddGoodsBar(const ui::Builder& screen, GoodsBarPanel::GoodsBarType own_tab) {
    GoodsBarPanel::Tabs tabs;
    auto& bar = AddBar(screen, tabs).Add<GoodsBarPanel>();
    bar.parentPanel = screen.Object();
    bar.barType = own_tab;
    // OnCreate attaches its handlers to these toggles, so they must be in place before it runs.
    bar.tabs = tabs;
}

void GoodsTogsView::OnCreate() {
    OnTabChosen(tabs, [this](std::size_t tab) { Switch(tab); });
}

void GoodsTogsView::Switch(std::size_t tab) {
    // Locks the chosen tab and frees the rest, so a second tap on it can't open its screen again.
    for (const auto& other : tabs) other->SetInteractable(other != tabs[tab]);
    // Must come before the new screen opens, or that one would be closed with the others.
    UIManager::Instance().CloseOtherView(&Object());
    OpenScreenOf(tab);
}

void BuildGoodsTogsView(ui::Builder& screen) {
    auto& view = screen.Add<GoodsTogsView>();
    view.m_UILayer = AllEnum::UILayerType::UI_OverView;
    AddBar(screen, view.tabs);
}

}  // namespace spinwright
