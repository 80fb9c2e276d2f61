/*
 * Loads packaged resources and answers repeated requests from memory. GetPrefab keeps its
 * templates in resDic, while the typed getters share resTable, where a path holds one asset
 * together with its type. Failed loads are not stored, so a later request tries again.
 */
#include "framework/resources/res_manager.h"

namespace spinwright {

std::shared_ptr<Template> ResManager::GetPrefab(const std::string& path) {
    if (const auto cached = resDic.find(path); cached != resDic.end()) {
        Log::Info("从缓存中读取的:{0}", path);
        return cached->second;
    }
    auto loaded = Resources::Load<Template>(path);
    if (!loaded) {
        Log::Warning("从路径中加载失败:{0} ", path);
        return nullptr;
    }
    return resDic[path] = std::move(loaded);
}

std::shared_ptr<void> ResManager::Cached(const Resources::Kind& kind, const std::string& path) {
    const auto cached = resTable.find(path);
    if (cached == resTable.end()) return nullptr;
    // The public getters cast the untyped pointer to the type asked for, so an entry of another
    // type must not be returned. It is erased instead, and the caller loads the path afresh.
    if (cached->second.type == kind.type) {
        Log::Info("从缓存中读取的:{0}", path);
        return cached->second.value;
    }
    Log::Warning("移除无效路径资源:{0}", path);
    resTable.erase(cached);
    return nullptr;
}

std::shared_ptr<void> ResManager::GetRes(const Resources::Kind& kind, const std::string& path) {
    if (auto cached = Cached(kind, path)) return cached;
    auto loaded = Resources::Load(kind, path);
    if (loaded) {
        resTable.emplace(path, Asset{kind.type, loaded});
    } else {
        Log::Warning("从路径中读取的:{0} 失败", path);
    }
    return loaded;
}

std::shared_ptr<void> ResManager::GetReses(const Resources::Kind& kind, const std::string& folder,
                                           const std::string& name) {
    if (auto cached = Cached(kind, folder + "/" + name)) return cached;
    const auto names = Resources::Names(kind, folder);
    if (names.empty()) Log::Warning("从路径中读取的:{0} 失败", folder + "/" + name);
    std::shared_ptr<void> wanted;
    for (const std::string& member : names) {
        const auto loaded = Resources::Load(kind, folder + "/" + member);
        // A neighbour may be cached already, perhaps as another type, so this replaces the entry
        // where emplace would keep it. Asking for b in a folder of a, b and c stores all three and
        // returns b.
        if (loaded) resTable.insert_or_assign(folder + "/" + member, Asset{kind.type, loaded});
        if (member == name) wanted = loaded;
    }
    return wanted;
}

// Drops only the manager's shares; a resource that someone else still holds stays alive.
void ResManager::OnRelease() {
    resTable.clear();
    resDic.clear();
}

}  // namespace spinwright
