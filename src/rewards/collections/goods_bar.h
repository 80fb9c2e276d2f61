#pragma once

#include "framework/views/screen.h"

namespace spinwright {

// The tabs at the foot of each collection screen. One that is tapped swaps that screen for its own.
class GoodsBarPanel : public Component {
public:
    enum class GoodsBarType { gyro, skin, desing, prop };
    using Tabs = std::array<Ref<ui::Toggle>, 4>;

    // Null for a value that names no tab.
    ui::Toggle* GetType(GoodsBarType type) const;

    Ref<SceneObject> parentPanel;
    // The tab of the screen that this bar is on.
    GoodsBarType barType = GoodsBarType::gyro;
    Tabs tabs;

private:
    void OnCreate() override;
    void OnEnable() override;
};

void AddGoodsBar(const ui::Builder& screen, GoodsBarPanel::GoodsBarType own_tab);

// The same tabs as a screen of their own, which stays while the others come and go.
class GoodsTogsView : public ViewClass {
public:
    GoodsBarPanel::Tabs tabs;

private:
    void OnCreate() override;
    void OnEnable() override { tabs.front()->SetOn(true); }
    void Switch(std::size_t tab);
};

void BuildGoodsTogsView(ui::Builder& screen);

}  // namespace spinwright
