/*
 * Creates grade models from their templates and caches pictures of designs by id. Textures and
 * sprites are kept in separate maps of one per-run store, so a design wanted in both forms is
 * drawn twice. Clearing the store drops the cache's references only; a picture that a caller still
 * holds lives on.
 */
#include "making/gyro/gyro_res_manager.h"

#include "data/tables/static_data_root.h"
#include "framework/resources/res_manager.h"
#include "making/gyro/gyro_templates.h"
#include "making/gyro/scoring.h"
#include "platform/log.h"

namespace spinwright {
namespace {

struct DesignPictures {
    std::map<int, std::shared_ptr<Texture>> t2dDict;
    std::map<int, std::shared_ptr<Sprite>> designSpriteDict;
};

}  // namespace

SceneObject* GyroResManager::GetSkinGradeModel(AllEnum::RarityType type) {
    const auto source = ResManager::Instance().GetPrefab(GradeModelPath(type));
    if (!source) return nullptr;
    SceneObject& model = Instantiate(*source);
    model.GetOrAdd<PrefabInfo>().rarityType = type;
    return &model;
}

void GyroResManager::RecycleSkinGradeModel(SceneObject& item) {
    // An object without the rarity mark is not one of these models, and one already in the list
    // would be stored twice, so both are left as they are.
    if (!item.Get<PrefabInfo>() || std::ranges::count(skinModelList, &item, &Ref<SceneObject>::Get) > 0)
        return;
    item.SetParent(&Object());
    item.SetLocalScale(1);
    item.SetActive(false);
    skinModelList.emplace_back(item);
}

std::shared_ptr<Texture> GyroResManager::GetDesign(int id) {
    const auto design = StaticDataRoot::Instance().GetGyroDesginData().GetInfoById(id);
    return design ? Utility::GyroUtility::CreateTexture2D(PartProfile::Parse(design->ComJson)) : nullptr;
}

std::shared_ptr<Texture> GyroResManager::GetDesginTexture(int id) {
    auto& pictures = PerRun<DesignPictures>().t2dDict;
    if (pictures.contains(id)) return pictures[id];
    const auto picture = GetDesign(id);
    // A failure is not stored, so the next request for this id tries again.
    if (!picture) {
        Log::Info("生成Texture2D失败,{}  ", id);
        return nullptr;
    }
    Log::Info("生成 :DesginTexture2D {} ", id);
    return pictures[id] = picture;
}

std::shared_ptr<Sprite> GyroResManager::GetDesginSprite(int id) {
    auto& sprites = PerRun<DesignPictures>().designSpriteDict;
    if (sprites.contains(id)) return sprites[id];
    const auto picture = GetDesign(id);
    if (!picture) {
        Log::Info("生成 sprite 失败,{}  ", id);
        return nullptr;
    }
    Log::Info("生成 : sprite {} ", id);
    // The sprite wraps a picture drawn for it here, not the one in the texture map.
    return sprites[id] = Sprite::Of(picture);
}

void GyroResManager::OnRelease() {
    PerRun<DesignPictures>() = {};
}

}  // namespace spinwright
