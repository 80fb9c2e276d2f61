#pragma once

#include "art/kit/builder.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_base.h"
#include "framework/views/widget_view.h"

// Everything that a screen's files need. framework/dialogs/ shows how one is put together.
namespace spinwright {

namespace ResPath = AssetsPath::ResPath;
namespace UIViewName = AssetsName::UIViewName;

// Makes the recipe the template that UIManager::GetView(folder, name) copies.
inline void RegisterView(const std::string& folder, const std::string& name, ui::Content recipe) {
    ui::RegisterScreen(folder + "/" + name, std::move(recipe));
}

}  // namespace spinwright
