#pragma once

#include <map>
#include <string>

#include "framework/constants/assets_name.h"
#include "framework/constants/assets_path.h"
#include "framework/core/singleton.h"
#include "framework/views/layer_manager.h"

namespace spinwright {

enum class ScreenOrientation { Portrait, Landscape };

// Makes screens from their templates, caches them, and shows and hides them on their layers.
class UIManager : public MMOSingleton<UIManager> {
public:
    // The cached view of that path, else a new, hidden one; null when there is no such template.
    SceneObject* GetView(const std::string& folder, const std::string& name, bool cache = true);
    // False for null and for an object that is no screen.
    bool ShowView(SceneObject* view);
    bool CloseView(SceneObject* view);
    // Hides every cached view; with `clear` it also destroys them and empties the cache.
    bool CloseAllView(bool clear);
    void CloseOtherView(const SceneObject* spared);

    // GetView followed by ShowView.
    SceneObject* Open(const std::string& folder, const std::string& name);
    // Hides the view if it is cached.
    void Close(const std::string& folder, const std::string& name);
    // The cached view, or null; never makes one.
    SceneObject* FindView(const std::string& folder, const std::string& name) const;

    static SceneObject* FindTheChild(const SceneObject& parent, const std::string& name) {
        return parent.FindDeep(name);
    }
    void SwitchScreenOrientation(ScreenOrientation orientation);

    // The parent of every view.
    Ref<SceneObject> mainCanvas;

private:
    void OnDestroy() override;

    LayerManager m_LayerManager;
    std::map<std::string, Ref<SceneObject>> viewDict;
};

}  // namespace spinwright
