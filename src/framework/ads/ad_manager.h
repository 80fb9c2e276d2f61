#pragma once

#include <map>
#include <string>

#include "framework/ads/sdk_const_define.h"
#include "framework/core/singleton.h"

namespace spinwright {

class ZelvoSDK;

// The rewarded videos of the current scene, by slot id. A completed video broadcasts its slot's
// reward event; see RewardedVideo for the screen's side.
class AdManager : public MMOSingleton<AdManager> {
public:
    void LoadReward(const std::string& slot);
    void ShowReward(const std::string& slot);
    ZelvoSDK& GetZelvo(const std::string& slot);
    void ClearAllAds();

private:
    std::map<std::string, Ref<ZelvoSDK>> cacheDict;
};

}  // namespace spinwright
