#pragma once

#include "engine/ui/widgets.h"
#include "framework/views/view_base.h"

namespace spinwright {

// What most screen interfaces offer their controller: handlers bound by widget name, and a way out.
// A name may be a path such as "Panel/CloseBtn"; one that the screen lacks binds nothing.
class IWidgetView : public IViewBase {
public:
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    virtual void ToggleAddAction(const std::string& name, std::function<void(bool)> action) = 0;
    virtual void SliderAddAction(const std::string& name, std::function<void(float)> action) = 0;
    virtual void CloseView() = 0;

protected:
    ~IWidgetView() = default;
};

// The base of a screen whose interface T derives from IWidgetView.
template <class T>
class WidgetView : public ViewBase<T> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override {
        if (auto* button = Named<ui::Button>(name)) button->clicked.Add(std::move(action));
    }
    void ToggleAddAction(const std::string& name, std::function<void(bool)> action) override {
        if (auto* toggle = Named<ui::Toggle>(name)) toggle->changed.Add(std::move(action));
    }
    void SliderAddAction(const std::string& name, std::function<void(float)> action) override {
        if (auto* slider = Named<ui::Slider>(name)) slider->changed.Add(std::move(action));
    }
    void CloseView() override { this->Close(); }

private:
    template <class Widget>
    Widget* Named(const std::string& name) const {
        const SceneObject* object = this->Object().FindDeep(name);
        return object ? object->template Get<Widget>() : nullptr;
    }
};

}  // namespace spinwright
