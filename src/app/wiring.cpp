/*
 * Joins the folders of the game from above: one function runs their registrations, the other hands
 * the framework callbacks into code that it does not itself include. Game calls both before it
 * looks up its first scene, while listing the scenes needs the registrations alone.
 */
#include "app/wiring.h"

#include "art/resources.h"
#include "battle/register.h"
#include "data/register.h"
#include "data/sync/server_data_root.h"
#include "data/sync/user_temp_data.h"
#include "data/tables/static_data_root.h"
#include "devtools/cheats/modifier_test.h"
#include "devtools/register.h"
#include "framework/ads/ad_manager.h"
#include "framework/core/seams.h"
#include "framework/register.h"
#include "framework/resources/res_manager.h"
#include "hub/register.h"
#include "making/gyro/generate_manager.h"
#include "making/gyro/gyro_res_manager.h"
#include "making/register.h"
#include "rewards/register.h"

namespace spinwright {

void RegisterContent() {
    art::RegisterResources();
    RegisterFramework();
    RegisterData();
    RegisterMaking();
    RegisterBattle();
    RegisterRewards();
    RegisterHub();
    RegisterDevtools();
}

// The lambdas look up their instances when they are called, so filling the seams creates none of
// those managers.
void FillSeams() {
    Seams& seams = Seams::Get();
    seams.grant_cheats = [] { ModifierTest::Instance().CreateRandomUserGyroInfo(); };
    seams.release_steps = {
        [] { GyroResManager::OnRelease(); },
        [] { GenerateManager::Instance().OnReleaseUserGyro(); },
        [] { UserDataRoot::Instance().GetUserTempData().ClearInfos(); },
        [] { AdManager::Instance().ClearAllAds(); },
        [] { StaticDataRoot::Instance().ReleaseAll(); },
        [] { ResManager::Instance().OnRelease(); },
        [] { ServerDataRoot::Instance().CloseAllConnect(); },
    };
}

}  // namespace spinwright
