#pragma once

#include "framework/constants/names.h"

namespace spinwright {

// A place that the hub leads to.
struct Destination {
    // The name of its model, and what WAIT_LOADING_SCENE carries.
    const char* key;
    // Null for the rank list, which opens over the hub.
    const char* scene;
    const char* name;
    // What its model says when its turn comes.
    const char* hint;
};

inline constexpr Destination kMaking{"Generage", SceneNameDefine::GenerateScene, "制作", "来旋一只陀螺"};
inline constexpr Destination kBattle{"Battle", SceneNameDefine::BattleScene, "对战", "谁能转到最后？"};
inline constexpr Destination kShop{"Shop", SceneNameDefine::ShopScene, "商店", "每天都有新货"};
inline constexpr Destination kCollection{"Collect", SceneNameDefine::CollectScene, "收藏", "保养陀螺"};
inline constexpr Destination kCatalogue{"illustrated", SceneNameDefine::illustratedScene, "图鉴", "集齐图纸"};
inline constexpr Destination kRanks{"Rank", nullptr, "排行", "看看高手"};

inline constexpr const Destination* kDestinations[] = {&kMaking,     &kBattle,    &kShop,
                                                       &kCollection, &kCatalogue, &kRanks};

}  // namespace spinwright
