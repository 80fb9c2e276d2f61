#pragma once

#include <map>

#include "engine/resources/resources.h"
#include "engine/scene/template.h"
#include "framework/core/singleton.h"

namespace spinwright {

// Keeps packaged resources loaded until the next scene switch. A missing one is logged and gives null.
class ResManager : public Singleton<ResManager> {
public:
    std::shared_ptr<Template> GetPrefab(const std::string& path);
    std::shared_ptr<Template> GetPrefab(const std::string& folder, const std::string& name) {
        return GetPrefab(folder + "/" + name);
    }

    template <class T>
    std::shared_ptr<T> GetRes(const std::string& path) {
        return std::static_pointer_cast<T>(GetRes(Resources::Kind::Of<T>(), path));
    }
    template <class T>
    std::shared_ptr<T> GetRes(const std::string& folder, const std::string& name) {
        return GetRes<T>(folder + "/" + name);
    }

    // Caches the whole folder on the way. A name that it lacks gives null with no message.
    template <class T>
    std::shared_ptr<T> GetReses(const std::string& folder, const std::string& name) {
        return std::static_pointer_cast<T>(GetReses(Resources::Kind::Of<T>(), folder, name));
    }

    void OnRelease();

private:
    struct Asset {
        std::type_index type;
        std::shared_ptr<void> value;
    };

    std::shared_ptr<void> Cached(const Resources::Kind& kind, const std::string& path);
    std::shared_ptr<void> GetRes(const Resources::Kind& kind, const std::string& path);
    std::shared_ptr<void> GetReses(const Resources::Kind& kind, const std::string& folder,
                                   const std::string& name);

    std::map<std::string, Asset> resTable;
    std::map<std::string, std::shared_ptr<Template>> resDic;
};

}  // namespace spinwright
