#pragma once

#include "framework/views/screen.h"

namespace spinwright {

class IBottomBarView : public IViewBase {
public:
    virtual void ButtonAddAction(const std::string& name, std::function<void(bool)> action) = 0;
    // Lights that tab alone, and makes it unusable.
    virtual void ShowLightBg(const std::string& name) = 0;
    // Puts every tab back to rest.
    virtual void HideAllTog() = 0;
    virtual void CloseView() = 0;

protected:
    ~IBottomBarView() = default;
};

// The five tabs that lead from the hub to the other scenes.
class BottomBarView : public ViewBase<IBottomBarView> {
public:
    void ButtonAddAction(const std::string& name, std::function<void(bool)> action) override;
    void ShowLightBg(const std::string& name) override;
    void HideAllTog() override;
    void CloseView() override { Close(); }
    // Turns that tab off and makes it unusable.
    void DisableTog(const std::string& name) { SetTab(name, false, false); }

private:
    void OnViewAwake() override;
    void OnViewDestroy() override;
    ui::Toggle* Tab(const std::string& name) const;
    void SetTab(const std::string& name, bool lit, bool usable) const;
};

void BuildBottomBarView(ui::Builder& screen);

}  // namespace spinwright
