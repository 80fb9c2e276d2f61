#include "hub/register.h"

#include "engine/scene/scenes.h"
#include "framework/constants/names.h"
#include "framework/shell/scene_base.h"

namespace spinwright {

void RegisterHub() {
    Scenes::Register(SceneNameDefine::LoginScene, AddPersistentRoot);
}

}  // namespace spinwright
