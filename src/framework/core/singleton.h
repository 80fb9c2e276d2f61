#pragma once

#include <mutex>

#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace spinwright {

// Base of a service that is a component. It lives as long as its object: one that Instance had to
// create dies with the current scene.
template <class T>
class MMOSingleton : public Component {
public:
    // The live service: the cached one, else the first active one in the world, else a new one.
    static T& Instance() {
        Ref<T>& cached = PerRun<Cache>().instance;
        if (cached) return *cached;

        // Recursive, since a service's create hook may ask for the service.
        static std::recursive_mutex sync_object;
        const std::scoped_lock lock(sync_object);
        cached = World::Get().FindComponent<T>();
        if (!cached) cached = SceneObject::Create("(singleton)" + TypeName(typeid(T))).template Add<T>();
        return *cached;
    }

private:
    struct Cache {
        Ref<T> instance;
    };
};

// Base of a plain service, made on first use and kept for the whole run.
template <class T>
class Singleton {
public:
    static T& Instance() {
        std::unique_ptr<T>& instance = PerRun<Slot>().instance;
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (PerRun<Slot>().instance)
            Log::Error("This {}Singleton Instance is not null!!!", TypeName(typeid(T)));
    }
    ~Singleton() = default;

private:
    struct Slot {
        std::unique_ptr<T> instance;
    };
};

}  // namespace spinwright
