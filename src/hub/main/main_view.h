/*
 * Splits the hub's main screen into an interface that can add button actions, switch an effect and
 * close the screen, and the view that implements it and holds the widgets.
 */
#pragma once

#include "framework/views/screen.h"

namespace spinwright {

class IMainView : public IViewBase {
public:
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    virtual void ShowSignInEffect(bool shown) = 0;
    virtual void CloseView() = 0;

protected:
    // Protected and not virtual, so nobody can delete a view through this interface.
    ~IMainView() = default;
};

// The round buttons along the sides of the hub.
class MainView : public ViewBase<IMainView> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void ShowSignInEffect(bool shown) override { effectPrefab->SetActive(shown); }
    void CloseView() override { Close(); }

    Ref<SceneObject> effectPrefab;
    Ref<ui::Button> ShowSignInBtn, SettinBtn, RankBtn, NoticeBtn, SeasonAwardBtn;
    // For developers; both stay hidden.
    Ref<ui::Button> getRandomGyro, ExitBtn;

private:
    void OnViewAwake() override;
};

void BuildMainView(ui::Builder& screen);

}  // namespace spinwright
