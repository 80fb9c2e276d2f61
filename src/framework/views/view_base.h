#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "framework/constants/all_enum.h"

namespace spinwright {

// Base of every screen. A simple screen derives from this and holds its own logic.
class ViewClass : public Component {
public:
    AllEnum::UILayerType m_UILayer = AllEnum::UILayerType::UI_Normal;

protected:
    // Hides this screen; it stays cached.
    void Close();
};

// Base of the interface through which a controller reaches its screen.
class IViewBase {
protected:
    ~IViewBase() = default;
};

// The logic of a screen with the interface T. Each hook runs after the view's hook of the same kind.
template <class T>
class ViewBaseControl : public Referable {
public:
    explicit ViewBaseControl(T& view) : m_viewInterface(&view) {}
    virtual ~ViewBaseControl() = default;

    T& GetInterface() const { return *m_viewInterface; }
    void SetViewInterface(T& view) { m_viewInterface = &view; }

    virtual void OnViewControlAwake() {}
    virtual void OnViewControlEnable() {}
    virtual void OnViewControlStart() {}
    virtual void OnViewControlUpdate() {}
    virtual void OnViewControlDisable() {}
    virtual void OnViewControlDestroy() {}

protected:
    // The view owns its controller, so this is always alive.
    T* m_viewInterface;
};

// A screen that implements the interface T, and creates its controller in OnViewAwake.
template <class T>
class ViewBase : public ViewClass, public T {
protected:
    void SetViewControl(std::unique_ptr<ViewBaseControl<T>> control) { mControl = std::move(control); }

    virtual void OnViewAwake() {}
    virtual void OnViewEnable() {}
    virtual void OnViewStart() {}
    virtual void OnViewUpdate() {}
    virtual void OnViewDisable() {}
    virtual void OnViewDestroy() {}

    std::unique_ptr<ViewBaseControl<T>> mControl;

private:
    using Control = ViewBaseControl<T>;

    void OnCreate() final { Forward(&ViewBase::OnViewAwake, &Control::OnViewControlAwake); }
    void OnEnable() final { Forward(&ViewBase::OnViewEnable, &Control::OnViewControlEnable); }
    void OnFirstFrame() final { Forward(&ViewBase::OnViewStart, &Control::OnViewControlStart); }
    void OnFrame() final { Forward(&ViewBase::OnViewUpdate, &Control::OnViewControlUpdate); }
    void OnDisable() final { Forward(&ViewBase::OnViewDisable, &Control::OnViewControlDisable); }
    void OnDestroy() final { Forward(&ViewBase::OnViewDestroy, &Control::OnViewControlDestroy); }

    void Forward(void (ViewBase::*view_hook)(), void (Control::*control_hook)()) {
        (this->*view_hook)();
        if (mControl) (*mControl.*control_hook)();
    }
};

}  // namespace spinwright
