#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "framework/constants/all_enum.h"
#include "framework/core/singleton.h"

namespace spinwright {

// Marks a grade model with its rarity.
class PrefabInfo : public Component {
public:
    AllEnum::RarityType rarityType = AllEnum::RarityType::Null;
};

// Makes the models that stand for skins, and keeps the silhouettes of designs.
class GyroResManager : public MMOSingleton<GyroResManager> {
public:
    // A new model, which the caller owns and gives a skin's material; null for a value that is no rarity.
    SceneObject* GetSkinGradeModel(AllEnum::RarityType type);
    void RecycleSkinGradeModel(SceneObject& item);

    // Null for an unknown design. The first draws a new picture each time; the others keep theirs.
    static std::shared_ptr<Texture> GetDesign(int id);
    static std::shared_ptr<Texture> GetDesginTexture(int id);
    static std::shared_ptr<Sprite> GetDesginSprite(int id);
    // Forgets the pictures. Each scene switch does this.
    static void OnRelease();

private:
    std::vector<Ref<SceneObject>> skinModelList;
};

namespace CommonTool {

inline SceneObject* GetSkinGradeModel(AllEnum::RarityType type) {
    return GyroResManager::Instance().GetSkinGradeModel(type);
}

inline std::shared_ptr<Texture> GetDesginIcon(int id) {
    return GyroResManager::GetDesginTexture(id);
}

}  // namespace CommonTool
}  // namespace spinwright
