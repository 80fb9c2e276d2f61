#include "app/wiring.h"

#include "art/resources.h"
#include "engine/scene/scenes.h"
#include "framework/ads/ad_manager.h"
#include "framework/core/seams.h"
#include "framework/register.h"
#include "framework/resources/res_manager.h"
#include "hub/register.h"

namespace spinwright {

void RegisterContent() {
    art::RegisterResources();
    RegisterFramework();
    RegisterHub();
    // Nothing but the persistent root: a quiet place to try a service out.
    Scenes::Register("Empty", [](SceneObject&) {});
}

void FillSeams() {
    Seams& seams = Seams::Get();
    seams.release_steps = {
        [] { AdManager::Instance().ClearAllAds(); },
        [] { ResManager::Instance().OnRelease(); },
    };
}

}  // namespace spinwright
